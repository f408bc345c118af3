#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <numeric>
#include <thread>

#include "core/row_limits.h"
#include "core/save_record.h"
#include "core/scene_names.h"
#include "online/alliance/aliance.h"
#include "online/alliance/alliance_nodes.h"
#include "platform/animation/preload.h"
#include "platform/services/clock.h"
#include "platform/services/database.h"
#include "platform/services/database/connection.h"
#include "platform/services/settings.h"
#include "platform/widgets/text.h"
#include "platform/window/screenshot.h"
#include "support/played_game.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

constexpr Seconds step_length{1. / 60};
constexpr Seconds longest_launch{3};
constexpr Seconds longest_step{0.05};

/// From a first launch to the main scene's first drawn frame, at a player's pace: 60 steps a second, drawn as often as
/// there is time for. Models are built once in a process, so run it alone for a true figure.
void launch_to_first_playable_frame(benchmark::State& state) {
    constexpr int most_steps_a_frame = 6;
    for (auto _ : state) {
        const auto start = steady_clock::now();
        Player player({.from_launch = true});
        player.services().wait_for_answers(false);
        player.scene().preload = build_models_ahead;
        Screenshots screen;
        const auto is_loaded = [&] { return player.scene().name() == scene_names::main; };
        for (int steps = 0; !is_loaded(); screen.take(player.scene())) {
            std::this_thread::sleep_until(start + (steps + 1) * step_length);
            const int due = int((steady_clock::now() - start) / step_length);
            for (int i = 0; i < std::min(due - steps, most_steps_a_frame) && !is_loaded(); ++i) player.step();
            steps = due;
        }
        const Seconds taken = steady_clock::now() - start;
        if (taken > longest_launch) state.SkipWithError(fmt::format("the launch took {:.2f} s", taken.count()).c_str());
    }
}

void add_saves(Database& database, int count) {
    database.transact([count](Transaction& nodes) {
        const DbValue record = DbValue::json(write_record({}));
        for (int i = 0; i < count; ++i) {
            const std::string key = fmt::format("p{:04x}@example", i);
            nodes.set({"Userss", key.substr(0, 3), key}, record);
        }
        return true;
    });
}

/// The largest read that the game makes, while it goes on stepping.
void read_5000_saves(benchmark::State& state, BackEnd back_end) {
    constexpr size_t saves = 5000;
    const TemporaryFolder folder;
    const std::string location = new_database(back_end, folder.path());
    PlayedGame game("", {.adjust_settings = [&](Settings& settings) { settings.database = location; }});
    Database& database = game.services().database();
    add_saves(database, saves);
    game.step();
    game.services().wait_for_answers(false);

    const auto count = [](const Snapshot& buckets) {
        size_t records = 0;
        for (const Snapshot& bucket : buckets.children()) records += bucket.children().size();
        return records;
    };
    Seconds slowest{};
    for (auto _ : state) {
        std::optional<size_t> read;
        database.get<size_t>({"Userss"}, row_limits::cloud_save, count, game.state().lifetime(),
                             [&](const auto& result) { read = result.value; });
        while (!read) {
            const auto start = steady_clock::now();
            game.step();
            slowest = std::max<Seconds>(slowest, steady_clock::now() - start);
            std::this_thread::sleep_until(start + step_length);
        }
        if (*read < saves) state.SkipWithError("saves are missing");
    }
    state.counters["slowest_step_ms"] = slowest.count() * 1000;
    if (slowest > longest_step) state.SkipWithError("a step took over 50 ms");
}

/// The wave board with 10,000 players on it, from the tap that opens it until its rows are laid out. A step counts with
/// the layout of what it shows, which the widgets make when they are looked at. The drawing is measured beside it,
/// against that of the window before the board opened, since with no graphics card it is the renderer's own speed.
void open_a_ranking_of_10000(benchmark::State& state, BackEnd back_end) {
    constexpr int players = 10000;
    const TemporaryFolder folder;
    const std::string location = new_database(back_end, folder.path());
    PlayedGame game(R"("SSave_nick": "Ann")", {.adjust_settings = [&](Settings& settings) {
                        settings.account = "ann@example.com";
                        settings.database = location;
                    }});
    game.services().database().transact([](Transaction& nodes) {
        for (int i = 0; i < players; ++i)
            nodes.set({"WaveRank", fmt::format("p{:05}@example", i)},
                      DbValue::record({{"id", fmt::format("Player {}", i)}, {"wave", (i * 7919) % 5000}}));
        return true;
    });
    game.step();
    game.services().wait_for_answers(false);
    game.tap("ranking");
    Screenshots screen;
    const auto draw = [&] {
        const auto start = steady_clock::now();
        screen.take(game.scene());
        return Seconds(steady_clock::now() - start);
    };
    draw();
    const Seconds empty_draw = draw();

    Seconds slowest{}, slowest_draw{};
    for (auto _ : state) {
        game.tap("boards/wave");
        bool listed = false;
        for (int steps = 0; !listed || steps < 2; ++steps) {
            const auto start = steady_clock::now();
            game.step();
            listed = game.sees("board/rows/place");
            slowest = std::max<Seconds>(slowest, steady_clock::now() - start);
            slowest_draw = std::max(slowest_draw, draw());
            std::this_thread::sleep_until(start + step_length);
            if (steps > 600) return state.SkipWithError("the board never showed");
        }
    }
    state.counters["slowest_step_ms"] = slowest.count() * 1000;
    state.counters["slowest_draw_ms"] = slowest_draw.count() * 1000;
    state.counters["draw_before_ms"] = empty_draw.count() * 1000;
    if (slowest > longest_step) state.SkipWithError("a step took over 50 ms");
}

/// Twenty members' games on one SQLite file, each awarding its alliance points as fast as the file lets it, one award
/// after another, while the first also uploads a cloud save as long as a record may be after each of its awards. The
/// argument is whether commits are synced (1, the game's way) or not (0). Every award must arrive, and none may fail.
void twenty_writers_on_one_file(benchmark::State& state) {
    constexpr int games = 20, awards_each = 40, points = 5;
    const bool synced = state.range(0) == 1;
    const TemporaryFolder folder;
    const Clock clock(std::nullopt);
    std::vector<std::unique_ptr<Database>> members;
    for (int i = 0; i < games; ++i)
        members.push_back(std::make_unique<Database>(
            DatabaseAddress{.location = (folder.path() / "shared.db").string(), .synced_commits = synced}, clock));
    std::string roll;
    for (int i = 0; i < games; ++i) roll += fmt::format(R"({}"m{:02}":{{"Rank":{}}})", i ? "," : "", i, i ? 1 : 5);
    members[0]->set({"Aliance", "Oaks"}, DbValue::json(R"({"Name":"Oaks","Level":1,"Members":{)" + roll + "}}"));
    std::string capped = write_record({.round = 9, .save_email = "cap@example"});
    capped.insert(capped.size() - 1, R"(,"SPadding":"")");
    capped.insert(capped.size() - 2, std::string(longest_record - capped.size(), 'p'));
    // Each game opens the file first, as it would have long before it wins a round.
    for (auto& member : members) member->get({"Aliance", "Oaks", "Level"}, row_limits::alliance, {}, {});
    for (auto& member : members) member->finish(std::chrono::seconds(10));

    const auto owner = std::make_shared<int>();
    std::vector<int> given(games), failed(games);
    std::vector<double> latencies;
    std::vector<bool> waiting(games);
    std::vector<steady_clock::time_point> asked(games);
    const auto award = [&](int i) {
        waiting[i] = true;
        asked[i] = steady_clock::now();
        AllianceNodes::transact(
            *members[i], "Oaks", fmt::format("m{:02}", i),
            [id = fmt::format("{}", given[i] + failed[i])](AllianceNodes& alliance) { return alliance.award(5, {id}); },
            owner,
            [&, i](const Result<std::optional<AllianceTally>>& result) {
                latencies.push_back(Seconds(steady_clock::now() - asked[i]).count() * 1000);
                if (!result.ok()) spdlog::warn("an award failed: {}", result.error);
                result.ok() && result.value ? ++given[i] : ++failed[i];
                waiting[i] = false;
            });
        if (i == 0) members[0]->set({"Userss", "cap", "cap@example"}, DbValue::json(capped), owner);
    };
    const auto start = steady_clock::now();
    for (auto _ : state) {
        for (bool busy = true; busy;) {
            busy = false;
            for (int i = 0; i < games; ++i) {
                members[i]->deliver(false);
                if (!waiting[i] && given[i] + failed[i] < awards_each) award(i);
                busy = busy || waiting[i] || given[i] + failed[i] < awards_each;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    const double taken = Seconds(steady_clock::now() - start).count();

    std::optional<Snapshot> oaks;
    members[1]->get({"Aliance", "Oaks"}, row_limits::alliance, owner,
                    [&](const Result<Snapshot>& read) { oaks = read.value; });
    while (!oaks) {
        members[1]->deliver(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int lost = games * awards_each * points - oaks->child("Rating_Score").as_int();
    for (int i = 0; i < games; ++i)
        lost += std::abs(awards_each * points -
                         oaks->child("Members").child(fmt::format("m{:02}", i)).child("Score").as_int());
    std::ranges::sort(latencies);
    const auto percentile = [&](double share) { return latencies[std::size_t(share * double(latencies.size() - 1))]; };
    state.counters["awards_per_s"] = double(games * awards_each) / taken;
    state.counters["commit_p50_ms"] = percentile(0.5);
    state.counters["commit_p99_ms"] = percentile(0.99);
    state.counters["commit_max_ms"] = latencies.back();
    state.counters["failed"] = double(std::accumulate(failed.begin(), failed.end(), 0));
    state.counters["points_lost"] = lost;
    if (lost != 0 || state.counters["failed"] > 0)
        state.SkipWithError(
            fmt::format("{} points lost, {} awards failed", lost, double(state.counters["failed"])).c_str());
}

/// The peak of the resident memory since the last `restart_peak`, in megabytes.
double peak_mb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

double resident_mb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

void restart_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Ann of Oaks on a shared database where others wrote rows of 100 MB, as only an operator or a hand at the SQL can:
/// from the launch until the chat window shows Bob's line. The argument is what was planted: 0 nothing, 1 a row each
/// in the version check, a ranking, a member's name, the chat and the notice, 2 ten chat lines. The rows are made by
/// the database itself, so that this process holds none of them.
void launch_into_the_chat_past_rows_of_100_mb(benchmark::State& state, BackEnd back_end) {
    constexpr long long length = 100'000'000;
    const TemporaryFolder folder;
    const std::string location = new_database(back_end, folder.path());
    const std::string text = back_end == BackEnd::sqlite ? fmt::format("hex(zeroblob({}))", length / 2)
                                                         : fmt::format("repeat('0', {})", length);
    run_as_operator(location, R"(INSERT INTO nodes VALUES ('Aliance/Oaks/Name', '"Oaks"'),
        ('Aliance/Oaks/Members_num', '2'),
        ('Aliance/Oaks/Members/ann@example', '{"user_name": "Ann", "user_mail": "ann@example", "Rank": 5}'),
        ('Aliance/Oaks/Notice', '{"Title": "Oaks", "Content": "Welcome"}'),
        ('Aliance/Oaks/Chat/-0000000000000001', '{"user_name": "Bob", "Message": "hello"}'),
        ('Userss/ann/ann@example/SAliance_me', '"Oaks"'))");
    const auto plant = [&](const std::string& path, const std::string& before, const std::string& after) {
        run_as_operator(location,
                        fmt::format("INSERT INTO nodes VALUES ('{}', '{}' || {} || '{}')", path, before, text, after));
    };
    if (state.range(0) == 1) {
        plant("VersionCheck", "\"", "\"");
        plant("WaveRank/eve@example", R"({"id": ")", R"(", "wave": 5})");
        plant("Aliance/Oaks/Members/eve@example", R"({"user_name": ")", R"(", "Rank": 1})");
        plant("Aliance/Oaks/Chat/-0000000000000002", R"({"user_name": "Eve", "Message": ")", R"("})");
        plant("Aliance/Oaks/Notice/Intro", "\"", "\"");
    } else if (state.range(0) == 2) {
        for (int line = 2; line < 12; ++line)
            plant(fmt::format("Aliance/Oaks/Chat/-{:016x}", line), R"({"user_name": "Eve", "Message": ")", R"("})");
    }
    const PlayerOptions ann{.device_id = "ann-phone", .adjust_settings = [&](Settings& settings) {
                                settings.account = "ann@example.com";
                                settings.database = location;
                            }};
    for (auto _ : state) {
        const double resident_before = resident_mb();
        restart_peak();
        const auto start = steady_clock::now();
        PlayedGame game(R"("Sround": 150, "SSave_nick": "Ann", "SAliance_me": "Oaks")", ann);
        game.tap("alliance");
        game.tap("chat");
        const Text& chat = *game.sole<Aliance>().show_chat;
        if (!game.wait_for([&] { return chat.text().find("Bob : hello") != std::string::npos; }, 120))
            state.SkipWithError("the chat never showed");
        state.counters["launch_to_chat_s"] = Seconds(steady_clock::now() - start).count();
        state.counters["memory_gained_mb"] = peak_mb() - resident_before;
    }
}

BENCHMARK(launch_to_first_playable_frame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(twenty_writers_on_one_file)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_5000_saves, sqlite, BackEnd::sqlite)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_a_ranking_of_10000, sqlite, BackEnd::sqlite)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_a_ranking_of_10000, postgresql, BackEnd::postgresql)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_5000_saves, postgresql, BackEnd::postgresql)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(launch_into_the_chat_past_rows_of_100_mb, sqlite, BackEnd::sqlite)->DenseRange(0, 2)->Iterations(1);
BENCHMARK_CAPTURE(launch_into_the_chat_past_rows_of_100_mb, postgresql, BackEnd::postgresql)
    ->DenseRange(0, 2)
    ->Iterations(1);

}  // namespace
