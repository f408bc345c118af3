#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <sstream>
#include <thread>

#include "core/row_limits.h"
#include "core/save_record.h"
#include "core/scene_names.h"
#include "delay_proxy.h"
#include "online/account/cloud_record.h"
#include "online/alliance/aliance.h"
#include "online/alliance/alliance_game.h"
#include "online/alliance/alliance_nodes.h"
#include "online/alliance/rows.h"
#include "online/alliance/stored_records.h"
#include "online/once.h"
#include "platform/animation/preload.h"
#include "platform/services/clock.h"
#include "platform/services/database.h"
#include "platform/services/database/connection.h"
#include "platform/services/database/node_store.h"
#include "platform/services/database/watch.h"
#include "platform/services/settings.h"
#include "platform/widgets/text.h"
#include "platform/window/screenshot.h"
#include "support/counted_connection.h"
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

/// The processor time of this process so far, but for this thread's, which only waits for answers: in milliseconds.
double processor_ms_off_this_thread() {
    const auto ms = [](clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return double(time.tv_sec) * 1000 + double(time.tv_nsec) / 1e6;
    };
    return ms(CLOCK_PROCESS_CPUTIME_ID) - ms(CLOCK_THREAD_CPUTIME_ID);
}

/// The alliance "Oaks" of `members`, written by `game`, and its chat of `chat_lines` lines, written by an operator
/// once the game has set its database up (and before anything of it is dropped).
void plant_the_writers_alliance(Database& game, const std::string& location, int members, int chat_lines) {
    std::string roll;
    for (int i = 0; i < members; ++i) roll += fmt::format(R"({}"m{:02}":{{"Rank":{}}})", i ? "," : "", i, i ? 1 : 5);
    game.set({"Aliance", "Oaks"}, DbValue::json(R"({"Name":"Oaks","Level":1,"Members":{)" + roll + "}}"));
    game.finish(std::chrono::seconds(10));
    std::string chat = "INSERT INTO nodes VALUES ";
    for (int line = 1; line <= chat_lines; ++line)
        chat += fmt::format(R"({}('Aliance/Oaks/Chat/-{:016x}', '{{"user_name":"m01","Message":"line {}"}}'))",
                            line > 1 ? "," : "", line, line);
    run_as_operator(location, chat);
}

/// The writes of the member "m01" of "Oaks", each asked for once the one before is answered.
struct WritesOfM01 {
    using Write = void (WritesOfM01::*)(int, Answer<bool>);

    Database& game;
    Owner owner;
    int asked = 0, done = 0, failed = 0;

    /// Points under an id of their own.
    void award(int i, Answer<bool> answer) {
        AllianceNodes::transact(
            game, "Oaks", "m01",
            [id = fmt::format("award {}", i)](AllianceNodes& alliance) { return alliance.award(5, {id}); }, owner,
            [answer](const Result<std::optional<AllianceTally>>& result) {
                answer({result.outcome, result.error, result.ok() && result.value.has_value()});
            });
    }
    /// A chat line.
    void line(int i, Answer<bool> answer) {
        AllianceNodes::transact(
            game, "Oaks", "m01",
            [i](AllianceNodes& alliance) {
                return alliance.post({"m01", fmt::format("said {}", i)}, {fmt::format("line {}", i)});
            },
            owner,
            [answer](const Result<Verdict>& result) {
                answer({result.outcome, result.error, result.ok() && result.value == Verdict::done});
            });
    }
    /// `count` writes of a kind, one after another.
    void one_by_one(int count, Write write) {
        for (int i = 0; i < count; ++i, ++asked) {
            bool answered = false;
            (this->*write)(asked, [&](const Result<bool>& result) {
                result.ok() && result.value ? ++done : ++failed;
                answered = true;
            });
            while (!answered) {
                game.deliver(false);
                std::this_thread::yield();
            }
        }
    }
};

/// One member's game on a shared SQLite file of an alliance of twenty with a chat of 500 lines, awarding points 300
/// times and then posting 300 chat lines, each as soon as the one before is answered, as the game writes them (commits
/// synced). It counts the processor time of the game's database thread, its SQLite's included, a write, and the
/// writes a second. The argument 1 drops the counting triggers from the file first, to give the cost of a write without
/// them.
void writes_on_a_shared_file(benchmark::State& state) {
    constexpr int members = 20, chat_lines = 500, writes = 300;
    const TemporaryFolder folder;
    const std::string location = (folder.path() / "shared.db").string();
    const Clock clock(std::nullopt);
    Database game(DatabaseAddress{.location = location}, clock);
    plant_the_writers_alliance(game, location, members, chat_lines);
    if (state.range(0) == 1) {
        // On one connection, since each that opens the file sets the counts up again.
        const std::unique_ptr<Connection> operator_connection = connect_sqlite(location);
        for (const char* trigger : {"count_inserted", "count_deleted", "count_updated"})
            operator_connection->run(fmt::format("DROP TRIGGER IF EXISTS {}", trigger));
    }
    game.get({"Aliance", "Oaks", "Level"}, row_limits::alliance, {}, {});
    game.finish(std::chrono::seconds(10));

    const auto owner = std::make_shared<int>();
    WritesOfM01 member{game, owner};
    const auto write_all = [&](const WritesOfM01::Write& write) {
        const double start_cpu = processor_ms_off_this_thread();
        const auto start = steady_clock::now();
        member.one_by_one(writes, write);
        return std::pair{(processor_ms_off_this_thread() - start_cpu) / writes,
                         writes / Seconds(steady_clock::now() - start).count()};
    };
    for (auto _ : state) {
        const auto [award_ms, awards_per_s] = write_all(&WritesOfM01::award);
        const auto [line_ms, lines_per_s] = write_all(&WritesOfM01::line);
        state.counters["award_cpu_ms"] = award_ms;
        state.counters["awards_per_s"] = awards_per_s;
        state.counters["line_cpu_ms"] = line_ms;
        state.counters["lines_per_s"] = lines_per_s;
    }
    // Read behind the game's back, by a handle that sets nothing up.
    sqlite3* file = nullptr;
    sqlite3_open_v2(location.c_str(), &file, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* triggers = nullptr;
    sqlite3_prepare_v2(file, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'", -1, &triggers, nullptr);
    if (sqlite3_step(triggers) == SQLITE_ROW) state.counters["triggers"] = sqlite3_column_int(triggers, 0);
    sqlite3_finalize(triggers);
    sqlite3_close(file);
    state.counters["failed"] = member.failed;
    if (member.failed > 0 || member.done != 2 * writes)
        state.SkipWithError(fmt::format("{} writes failed", member.failed).c_str());
}

/// The peak of the resident memory since the last `restart_peak`, in megabytes.
/// The time on a processor of the process `pid` so far, in milliseconds, to the nanosecond as the scheduler counts it.
double processor_ms_of(int pid) {
    std::ifstream stat(fmt::format("/proc/{}/schedstat", pid));
    long long on_cpu_ns = 0;
    stat >> on_cpu_ns;
    return double(on_cpu_ns) / 1e6;
}

/// `writes_on_a_shared_file` on a PostgreSQL server of its own: one member's game of an alliance of twenty with a chat
/// of 500 lines, awarding points 600 times and then posting 600 chat lines, each as soon as the one before is
/// answered. It counts the processor time of the server process that serves the game for each write, and the writes a
/// second. The argument 1 drops the counts' triggers from `nodes` first, to give the cost of a write without them; the
/// argument 2 takes 48 turns, 25 awards and 25 lines at a time, 24 with the triggers and 24 without them (with,
/// without, without, with, and so again), and gives what a write with them cost against one without, both under the
/// same load of the machine and beside as many rows left behind by earlier writes; the first 20 writes of each kind,
/// and the first of each kind after the triggers are dropped or made again, are not counted.
void writes_on_a_server(benchmark::State& state) {
    constexpr int members = 20, chat_lines = 500, writes = 600, turns = 24, warming = 20;
    const std::string location = PostgresqlServer::shared().new_database();
    const Clock clock(std::nullopt);
    Database game(DatabaseAddress{.location = location}, clock);
    plant_the_writers_alliance(game, location, members, chat_lines);
    // By a session that sets nothing up, as another game's connection would make the triggers again; the game keeps
    // its own.
    SessionByHand looker(location);
    const std::vector<std::string> made = looker.run(
        "SELECT pg_get_triggerdef(oid) FROM pg_trigger WHERE tgrelid = 'nodes'::regclass AND NOT tgisinternal");
    const auto drop_the_triggers = [&] {
        looker.run(
            "DROP TRIGGER count_inserted ON nodes; DROP TRIGGER count_deleted ON nodes; "
            "DROP TRIGGER count_updated_from ON nodes; DROP TRIGGER count_updated_to ON nodes; "
            "DROP TRIGGER count_truncated ON nodes");
    };
    if (state.range(0) == 1) drop_the_triggers();
    game.get({"Aliance", "Oaks", "Level"}, row_limits::alliance, {}, {});
    game.finish(std::chrono::seconds(10));
    const std::string database = location.substr(location.rfind('/') + 1);
    const std::string serving = looker
                                    .run(fmt::format("SELECT coalesce(string_agg(pid::text, ','), '') FROM "
                                                     "pg_stat_activity WHERE datname = '{}' AND backend_type = "
                                                     "'client backend' AND pid <> pg_backend_pid()",
                                                     database))
                                    .at(0);
    if (serving.empty() || serving.find(',') != std::string::npos) {
        state.SkipWithError(fmt::format("the game is served by '{}', not one process", serving).c_str());
        return;
    }
    const int server = std::stoi(serving);

    const auto owner = std::make_shared<int>();
    WritesOfM01 member{game, owner};
    int not_counted = 0;
    /// The server's processor time in milliseconds and the real seconds that `count` writes took.
    const auto write_all = [&](int count, const WritesOfM01::Write& write) {
        const double start_cpu = processor_ms_of(server);
        const auto start = steady_clock::now();
        member.one_by_one(count, write);
        return std::pair{processor_ms_of(server) - start_cpu, Seconds(steady_clock::now() - start).count()};
    };
    constexpr WritesOfM01::Write award = &WritesOfM01::award, line = &WritesOfM01::line;
    for (auto _ : state) {
        if (state.range(0) == 2) {
            // [with the triggers, without them] of each kind of write, in turns with, without, without, with, ...,
            // so that what the rows left behind grows alike under both. The first writes, and the first of each kind
            // after the triggers are dropped or made again, which plan the game's statements and the triggers' anew,
            // are not counted.
            std::array<double, 2> award_ms{}, line_ms{};
            const auto unmeasured = [&](int count) {
                write_all(count, award);
                write_all(count, line);
                not_counted += 2 * count;
            };
            unmeasured(warming);
            bool triggers_on = true;
            for (int turn = 0; turn < 2 * turns; ++turn) {
                const bool with = (turn % 4 == 0 || turn % 4 == 3);
                if (with != triggers_on) {
                    if (with)
                        for (const std::string& trigger : made) looker.run(trigger);
                    else
                        drop_the_triggers();
                    triggers_on = with;
                    unmeasured(1);
                }
                award_ms[with ? 0 : 1] += write_all(writes / turns, award).first;
                line_ms[with ? 0 : 1] += write_all(writes / turns, line).first;
            }
            state.counters["award_server_ms"] = award_ms[0] / writes;
            state.counters["award_server_ms_without"] = award_ms[1] / writes;
            state.counters["award_times_without"] = award_ms[0] / award_ms[1];
            state.counters["line_server_ms"] = line_ms[0] / writes;
            state.counters["line_server_ms_without"] = line_ms[1] / writes;
            state.counters["line_times_without"] = line_ms[0] / line_ms[1];
            continue;
        }
        const auto [award_ms, award_s] = write_all(writes, award);
        const auto [line_ms, line_s] = write_all(writes, line);
        state.counters["award_server_ms"] = award_ms / writes;
        state.counters["awards_per_s"] = writes / award_s;
        state.counters["line_server_ms"] = line_ms / writes;
        state.counters["lines_per_s"] = writes / line_s;
    }
    state.counters["triggers"] = std::stoi(
        looker.run("SELECT count(*) FROM pg_trigger WHERE tgrelid = 'nodes'::regclass AND NOT tgisinternal").at(0));
    state.counters["failed"] = member.failed;
    const int expected = (state.range(0) == 2 ? 4 * writes : 2 * writes) + not_counted;
    if (member.failed > 0 || member.done != expected)
        state.SkipWithError(fmt::format("{} writes failed", member.failed).c_str());
}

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
    const PlayerOptions ann = player_of("ann", location);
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

/// Ann's game on a shared database, launched with the save's fields.
struct PlayedGameSetUp {
    std::string save;
    std::string location;
};

/// Times `open`, which is done when it answers true, in a game launched outside the timing: the seconds from its first
/// tap, and the memory gained.
void time_an_opening(benchmark::State& state, const PlayedGameSetUp& set_up,
                     const std::function<bool(PlayedGame&)>& open, const char* never_shown) {
    const PlayerOptions ann = player_of("ann", set_up.location);
    for (auto _ : state) {
        state.PauseTiming();
        PlayedGame game(set_up.save, ann);
        game.step(3);
        state.ResumeTiming();
        const double resident_before = resident_mb();
        restart_peak();
        const auto start = steady_clock::now();
        if (!open(game)) state.SkipWithError(never_shown);
        state.counters["open_s"] = Seconds(steady_clock::now() - start).count();
        state.counters["memory_gained_mb"] = peak_mb() - resident_before;
    }
}

/// Opens the alliance's chat in a game whose alliance has a chat of as many lines as the argument, until the window
/// shows the newest: the time from the tap on the alliance and the memory gained, with the game launched before.
void open_a_chat_of(benchmark::State& state, BackEnd back_end) {
    const int lines = int(state.range(0));
    const TemporaryFolder folder;
    const std::string location = new_database(back_end, folder.path());
    run_as_operator(location, R"(INSERT INTO nodes VALUES ('Aliance/Oaks/Name', '"Oaks"'),
        ('Aliance/Oaks/Members_num', '2'),
        ('Aliance/Oaks/Members/ann@example', '{"user_name": "Ann", "user_mail": "ann@example", "Rank": 5}'),
        ('Aliance/Oaks/Notice', '{"Title": "Oaks", "Content": "Welcome"}'),
        ('Userss/ann/ann@example/SAliance_me', '"Oaks"'))");
    std::vector<std::string> rows;
    for (int line = 0; line < lines; ++line) {
        const Aliance_chat said{fmt::format("Player{}", line % 20),
                                fmt::format("Line {} of the chat, on the walls and the gate", line)};
        rows.push_back(
            fmt::format("('Aliance/Oaks/Chat/-{:016x}', '{}')", (line + 1LL) << 20, stored::value_of(said).as_json()));
        if (rows.size() == 2000 || line + 1 == lines) {
            run_as_operator(location, fmt::format("INSERT INTO nodes VALUES {}", fmt::join(rows, ", ")));
            rows.clear();
        }
    }
    const std::string newest = fmt::format("Line {} of the chat", lines - 1);
    time_an_opening(
        state, PlayedGameSetUp{R"("Sround": 150, "SSave_nick": "Ann", "SAliance_me": "Oaks")", location},
        [&](PlayedGame& game) {
            game.tap("alliance");
            game.tap("chat");
            const Text& chat = *game.sole<Aliance>().show_chat;
            return game.wait_for([&] { return chat.text().find(newest) != std::string::npos; }, 120);
        },
        "the chat never showed its newest line");
}

/// The address of the same database through `port`.
std::string through_port(const std::string& location, int port) {
    const size_t database = location.rfind('/');
    const size_t old_port = location.rfind(':', database);
    return location.substr(0, old_port + 1) + std::to_string(port) + location.substr(database);
}

int port_of(const std::string& location) {
    const size_t database = location.rfind('/');
    const size_t old_port = location.rfind(':', database);
    return std::stoi(location.substr(old_port + 1, database - old_port - 1));
}

std::string operator_reads(const std::string& location, const std::string& sql) {
    const auto rows = connect_postgresql({location}, [] { return false; })->run(sql);
    return rows.empty() || rows[0].empty() ? "" : rows[0][0];
}

/// An alliance as the server holds it, read by `reader`.
Snapshot stored_alliance(Database& reader, const std::string& name) {
    const auto owner = std::make_shared<int>();
    std::optional<Snapshot> alliance;
    reader.get(stored::alliances.child(name), row_limits::alliance, owner,
               [&](const Result<Snapshot>& read) { alliance = read.value; });
    while (!alliance) {
        reader.deliver(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *alliance;
}

/// A community of games on one PostgreSQL server: the arguments are the games, the alliances they are shared among
/// and the delay each way between a game and the server, in milliseconds. Each game steps 60 times a second, listens
/// as a member does (its alliance marker and device lock, the alliance's skills and chat) and ends a round as soon as
/// the last one's award is counted, so a round here is one award. An award that fails is asked for again with the
/// same id, as owed points are. Every point must arrive once: each alliance's score is its members' sum.
void games_on_one_server(benchmark::State& state) {
    const int games = int(state.range(0)), alliances = int(state.range(1));
    const auto delay = std::chrono::milliseconds(state.range(2));
    constexpr Seconds playing{10};
    constexpr int points = 5;
    const std::string direct = PostgresqlServer::shared().new_database();
    std::optional<DelayProxy> proxy;
    if (delay.count() > 0) proxy.emplace(port_of(direct), delay);
    const std::string location = proxy ? through_port(direct, proxy->port()) : direct;

    const auto key_of = [](int game) { return fmt::format("g{:03}@example", game); };
    const auto alliance_of = [&](int game) { return fmt::format("Band{}", game % alliances); };
    const Clock clock(std::nullopt);
    {
        Database setup(DatabaseAddress{.location = direct}, clock);
        setup.transact([&](Transaction& nodes) {
            for (int a = 0; a < alliances; ++a) {
                std::string roll;
                for (int i = a; i < games; i += alliances)
                    roll += fmt::format(R"({}"{}":{{"Rank":{},"user_mail":"{}"}})", roll.empty() ? "" : ",", key_of(i),
                                        i == a ? 5 : 1, key_of(i));
                const std::string name = alliance_of(a);
                nodes.set(stored::alliances.child(name),
                          DbValue::json(fmt::format(R"({{"Name":"{}","Level":1,"Members":{{{}}}}})", name, roll)));
            }
            for (int i = 0; i < games; ++i) nodes.set(cloud::marker_path(key_of(i)), alliance_of(i));
            return true;
        });
        setup.finish(std::chrono::seconds(30));
    }

    const auto owner = std::make_shared<int>();
    std::vector<std::unique_ptr<Database>> members;
    std::vector<Listener> listeners;
    const auto ignore = [](const Result<Snapshot>&) {};
    for (int i = 0; i < games; ++i) {
        Database& member =
            *members.emplace_back(std::make_unique<Database>(DatabaseAddress{.location = location}, clock));
        const DbPath alliance = stored::alliances.child(alliance_of(i));
        listeners.push_back(member.on_value(cloud::marker_path(key_of(i)), row_limits::cloud_save, owner, ignore));
        listeners.push_back(member.on_value(cloud::owner_path(key_of(i)), row_limits::cloud_save, owner, ignore));
        listeners.push_back(member.on_value(alliance.child("Skill"), row_limits::alliance, owner, ignore));
        listeners.push_back(member.on_child_added(alliance.child("Chat"), row_limits::alliance, owner, ignore));
    }
    // Each game is connected and has heard the first values before the rounds begin.
    for (int step = 0; step < Clock::steps_per_second; ++step) {
        for (auto& member : members) member->deliver(false);
        std::this_thread::sleep_for(step_length);
    }
    const std::string commits_before = operator_reads(direct,
                                                      "SELECT xact_commit FROM pg_stat_database "
                                                      "WHERE datname = current_database()");

    std::vector<int> given(games), failed(games);
    std::vector<bool> waiting(games);
    std::vector<std::string> owed(games);
    std::vector<steady_clock::time_point> asked(games);
    Seconds longest_wait{};
    const auto award = [&](int i) {
        waiting[i] = true;
        asked[i] = steady_clock::now();
        if (owed[i].empty()) owed[i] = once::new_id();
        AllianceNodes::transact(
            *members[i], alliance_of(i), key_of(i),
            [ask = once::Ask{owed[i], {}}](AllianceNodes& alliance) { return alliance.award(points, ask); }, owner,
            [&, i](const Result<std::optional<AllianceTally>>& result) {
                longest_wait = std::max<Seconds>(longest_wait, steady_clock::now() - asked[i]);
                if (!result.ok()) spdlog::warn("an award waits for the database: {}", result.error);
                if (result.ok() && result.value) {
                    ++given[i];
                    owed[i].clear();
                } else {
                    ++failed[i];
                }
                waiting[i] = false;
            });
    };
    const auto start = steady_clock::now();
    for (auto _ : state) {
        const auto tick_length = std::chrono::duration_cast<steady_clock::duration>(step_length);
        for (auto tick = start; tick - start < playing || std::ranges::count(waiting, true) > 0; tick += tick_length) {
            std::this_thread::sleep_until(tick);
            for (int i = 0; i < games; ++i) {
                members[i]->deliver(false);
                if (!waiting[i] && steady_clock::now() - start < playing) award(i);
            }
        }
    }
    const double taken = Seconds(steady_clock::now() - start).count();
    const std::string connections = operator_reads(
        direct, "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()");
    listeners.clear();
    members.clear();
    // A server counts a connection's commits when it closes, at the latest.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const double commits = std::stod(operator_reads(
                               direct, "SELECT xact_commit FROM pg_stat_database WHERE datname = current_database()")) -
                           std::stod(commits_before);

    Database reader(DatabaseAddress{.location = direct}, clock);
    int wrong = 0;
    for (int a = 0; a < alliances; ++a) {
        const std::optional<Snapshot> alliance = stored_alliance(reader, alliance_of(a));
        int members_sum = 0, owed = 0;
        for (int i = a; i < games; i += alliances) {
            const int score = alliance->child("Members").child(key_of(i)).child("Score").as_int();
            members_sum += score;
            owed += std::abs(given[i] * points - score);
        }
        wrong += owed + std::abs(alliance->child("Rating_Score").as_int() - members_sum);
    }
    const int awards = std::accumulate(given.begin(), given.end(), 0);
    state.counters["awards_per_s"] = awards / taken;
    state.counters["rounds_per_s_per_game"] = awards / taken / games;
    state.counters["longest_write_ms"] = longest_wait.count() * 1000;
    state.counters["connections"] = std::stod(connections);
    state.counters["commits_per_write"] = commits / awards;
    state.counters["failed"] = double(std::accumulate(failed.begin(), failed.end(), 0));
    state.counters["points_wrong"] = wrong;
    if (wrong != 0) state.SkipWithError(fmt::format("{} points lost or counted twice", wrong).c_str());
}

/// A community's alliances as their members wrote them: 200 of 20 members, 500 chat lines and an application each.
void plant_alliances(const std::string& location) {
    constexpr int alliances = 200, members = 20, lines = 500;
    std::vector<std::string> rows;
    const auto flush = [&] {
        if (!rows.empty()) run_as_operator(location, fmt::format("INSERT INTO nodes VALUES {}", fmt::join(rows, ", ")));
        rows.clear();
    };
    for (int at = 0; at < alliances; ++at) {
        const std::string root = fmt::format("Aliance/Guild {:03}", at);
        const My_Aliance record{.Members_num = members,
                                .Name = fmt::format("Guild {:03}", at),
                                .Rating_Score = at * 37,
                                .Level = 1 + at % 9};
        rows.push_back(fmt::format("('{}', '{}')", root, stored::value_of(record).as_json()));
        rows.push_back(fmt::format("('{}/Notice', '{}')", root,
                                   stored::value_of(Al_Notice{.Intro = fmt::format("We hold gate {}", at)}).as_json()));
        for (int member = 0; member < members; ++member) {
            const Al_User user{fmt::format("Player{}", member), fmt::format("p{}-{}", at, member), rank_baron, 300};
            rows.push_back(
                fmt::format("('{}/Members/{}', '{}')", root, user.user_mail, stored::value_of(user).as_json()));
        }
        rows.push_back(fmt::format("('{}/not_Member/eve{}', '{}')", root, at,
                                   stored::value_of(Al_User{"Eve", fmt::format("eve{}", at)}).as_json()));
        for (int line = 0; line < lines; ++line) {
            const Aliance_chat said{fmt::format("Player{}", line % members),
                                    fmt::format("Line {} of the chat, on the walls and the gate", line)};
            rows.push_back(
                fmt::format("('{}/Chat/-{:016x}', '{}')", root, (line + 1) << 20, stored::value_of(said).as_json()));
        }
        if (rows.size() > 4000) flush();
    }
    flush();
}

/// A player with no alliance opens the alliance window, which opens on the search of every alliance, until the list
/// shows the one with the highest score.
void open_the_alliance_search_of_200(benchmark::State& state, BackEnd back_end) {
    const TemporaryFolder folder;
    const std::string location = new_database(back_end, folder.path());
    plant_alliances(location);
    time_an_opening(
        state, PlayedGameSetUp{R"("Sround": 150, "SSave_nick": "Ann")", location},
        [](PlayedGame& game) {
            game.tap("alliance");
            const Object& window = game.sole<Aliance>().object();
            return game.wait_for(
                [&] {
                    return row_in<Search_info>(
                               window, [](const Search_info& row) { return row.Al_name == "Guild 199"; }) != nullptr;
                },
                120);
        },
        "the search never showed");
}

/// A member's chat listener in an alliance of 500 lines: what it reads from the database for each new line.
void chat_listener_per_new_line(benchmark::State& state, BackEnd back_end) {
    const TemporaryFolder folder;
    const std::string location = new_database(back_end, folder.path());
    plant_alliances(location);
    const DbPath chat{"Aliance", "Guild 007", "Chat"};
    NodeStore writer(connect_to(location));
    Traffic traffic;
    NodeStore reader(std::make_unique<CountedConnection>(connect_to(location), traffic));
    Watch watch(Watch::Kind::child_added, chat, row_limits::alliance);
    watch.check(reader, {DbPath()});
    DateTime now{std::chrono::seconds(1'800'000'000)};
    constexpr int new_lines = 20;
    size_t heard = 0;
    traffic = {};
    const auto start = steady_clock::now();
    for (auto _ : state) {
        for (int line = 0; line < new_lines; ++line) {
            writer.atomically([&] {
                now += std::chrono::seconds(1);
                writer.push(chat, stored::value_of(Aliance_chat{"Bob", "one more"}), now);
                return true;
            });
            heard += watch.check(reader, {DbPath()}).size();
        }
    }
    if (heard != size_t(new_lines * state.iterations())) state.SkipWithError("a line was not heard once");
    const double lines = double(new_lines * state.iterations());
    state.counters["rows_per_line"] = double(traffic.rows) / lines;
    state.counters["bytes_per_line"] = double(traffic.bytes) / lines;
    state.counters["ms_per_line"] = Seconds(steady_clock::now() - start).count() * 1000 / lines;
}

/// A game that a process of the scripted player plays, and what its output told so far.
struct PlayingGame {
    pid_t process = 0;
    int commands = -1, output = -1;
    std::string partial;
    std::vector<std::chrono::system_clock::time_point> rounds;
    int won = 0;
    int silent_server = 0;  ///< lines that say the server did not answer
    int next_round = 2;
    bool stopping = false;  ///< asked for no more rounds
    int states_asked = 0;
    std::optional<PlayerState> record;
    std::string last_lines;
    double cpu_s = 0;  ///< the process's own, once it has ended
};

/// The scripted player of this build, or of the build that `HEARTHWALL_DRIVE` names, to measure another version.
std::filesystem::path drive_program() {
    if (const char* chosen = std::getenv("HEARTHWALL_DRIVE")) return chosen;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hearthwall-drive";
}

/// Launches the scripted player on `folder` at a lower priority, its output a line at a time.
PlayingGame launch_drive(const std::filesystem::path& folder) {
    int commands[2], output[2];
    // Not left open in the games launched after it, so that each game sees the end of its own commands.
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    const std::string program = drive_program().string(), data = folder.string(),
                      state = (folder / "state.json").string();
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(commands[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        for (const int end : {commands[0], commands[1], output[0], output[1]}) close(end);
        execlp("nice", "nice", "-n", "5", "stdbuf", "-oL", program.c_str(), "--data", data.c_str(), "--state",
               state.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(commands[0]);
    close(output[1]);
    fcntl(output[0], F_SETFL, O_NONBLOCK);
    return {.process = child, .commands = commands[1], .output = output[0]};
}

/// A game that has ended reads no more; its missing save tells of it.
void tell(PlayingGame& game, const std::string& lines) {
    if (game.commands >= 0 && write(game.commands, lines.data(), lines.size()) != ssize_t(lines.size()))
        close(std::exchange(game.commands, -1));
}

/// Reads what the game wrote since; false once it has ended. It plays a wave at a time up to `last_round`, or until
/// it is stopping, and is then asked for its save until it owes the alliance nothing, or twenty times.
bool follow(PlayingGame& game, int last_round) {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(game.output, buffer, sizeof buffer)) > 0) game.partial.append(buffer, size_t(got));
    for (size_t end; (end = game.partial.find('\n')) != std::string::npos; game.partial.erase(0, end + 1)) {
        const std::string line = game.partial.substr(0, end);
        game.last_lines = (game.last_lines + line + "\n").substr(game.last_lines.size() > 2000 ? 1000 : 0);
        if (line.find("the server does not answer") != std::string::npos) ++game.silent_server;
        if (line.starts_with("wave ") || line.starts_with("raid ")) {
            game.rounds.push_back(std::chrono::system_clock::now());
            game.won += line.find(" won ") != std::string::npos;
        } else if (line.starts_with("played ")) {
            game.stopping = game.stopping || game.next_round > last_round;
            tell(game, game.stopping ? "wait 5\nstate\n" : fmt::format("autoplay {}\n", game.next_round++));
        } else if (line.starts_with("{")) {
            game.record = read_record(line);
            const bool owes = !game.record || !game.record->owed_points.empty();
            if (owes && ++game.states_asked < 20) {
                tell(game, "wait 5\nstate\n");
            } else {
                close(std::exchange(game.commands, -1));
            }
        }
    }
    if (got == 0) {
        int status = 0;
        rusage used{};
        wait4(game.process, &status, 0, &used);
        game.cpu_s = double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                     double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
        close(std::exchange(game.output, -1));
        if (game.commands >= 0) close(std::exchange(game.commands, -1));
        return false;
    }
    return true;
}

/// The processor time of a PostgreSQL server or a pooler, from its main process down, as the system counts it: the
/// main process's own, what it reaped of the processes that ended, and what each process still running used so far.
class ServerTime {
public:
    explicit ServerTime(pid_t main) : main(main) {
        first = total();
        look();
    }

    void look() {
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            const Stat stat = stat_of(entry.path() / "stat");
            if (std::stoi(name) != main && stat.parent != main) continue;
            auto [at, fresh] =
                seen.try_emplace(std::stoi(name), Times{.first = looks == 0 ? stat.ticks : 0, .last = 0});
            at->second.last = stat.ticks;
            if (fresh) at->second.kind = kind_of(entry.path() / "cmdline");
        }
        ++looks;
        last = total();
    }
    double seconds() const { return double(last - first) / double(sysconf(_SC_CLK_TCK)); }
    /// The seconds of each kind of process: those that serve a game, and each of the server's own; a process that
    /// ended between two looks keeps what it had at the last, and what it used after is counted in "(ended)".
    std::map<std::string, double> seconds_by_kind() const {
        std::map<std::string, double> kinds;
        long long ticks = 0;
        for (const auto& [pid, times] : seen) {
            kinds[times.kind] += double(times.last - times.first) / double(sysconf(_SC_CLK_TCK));
            ticks += times.last - times.first;
        }
        kinds[""] += double(last - first - ticks) / double(sysconf(_SC_CLK_TCK));
        return kinds;
    }
    /// The server's main process, the parent of the process that serves `connection`.
    static pid_t main_of(Connection& connection) {
        const int serving = std::stoi(connection.run("SELECT pg_backend_pid()").at(0).at(0));
        return stat_of(fmt::format("/proc/{}/stat", serving)).parent;
    }

private:
    struct Times {
        long long first = 0, last = 0;
        std::string kind;
    };
    struct Stat {
        pid_t parent = 0;
        long long ticks = 0;         ///< user and system
        long long reaped_ticks = 0;  ///< of the children that it waited for
    };
    /// The main process's and its children's ticks now. A child reaped between the two reads is missed at this look
    /// alone.
    long long total() const {
        const Stat own = stat_of(fmt::format("/proc/{}/stat", main));
        if (own.parent == 0) throw std::runtime_error(fmt::format("the process {} has ended", main));
        long long ticks = own.ticks + own.reaped_ticks;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            const Stat stat = stat_of(entry.path() / "stat");
            if (stat.parent == main) ticks += stat.ticks;
        }
        return ticks;
    }
    /// What a file of a process holds, or nothing once the process has ended.
    static std::string text_of(const std::filesystem::path& file) {
        try {
            std::ifstream in(file);
            return {std::istreambuf_iterator<char>(in), {}};
        } catch (const std::exception&) {
            return {};
        }
    }
    /// The title that the server gives a process, less what names a client: "postgres: checkpointer", "postgres:
    /// tester test3 127.0.0.1(5432) idle" as "client".
    static std::string kind_of(const std::filesystem::path& file) {
        const std::string title = text_of(file);
        if (title.find("127.0.0.1(") != std::string::npos) return "client";
        return title.substr(0, title.find('\0'));
    }
    static Stat stat_of(const std::filesystem::path& file) {
        const std::string text = text_of(file);
        const size_t name_end = text.rfind(')');
        if (name_end == std::string::npos) return {};
        std::istringstream fields(text.substr(name_end + 2));
        std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
        if (field.size() < 15) return {};
        // After the name: state, parent, ..., user and system ticks at 11 and 12, those of reaped children at 13, 14.
        return {std::stoi(field[1]), std::stoll(field[11]) + std::stoll(field[12]),
                std::stoll(field[13]) + std::stoll(field[14])};
    }

    pid_t main;
    int looks = 0;
    long long first = 0, last = 0;
    std::map<int, Times> seen;
};

/// What the server shows of its clients at one moment.
struct ServerSample {
    int connections = 0;
    double longest_transaction_s = 0;
    int waiting_for_a_lock = 0;
};

/// A community of real games on one PostgreSQL server: N processes of the scripted player, each with its own data
/// folder and settings, autoplay a new game from its first wave to wave 40, as members of alliances of equal size,
/// directly or through a relay that holds every byte back by the delay each way, a wave at a time and for a minute at
/// most. A won round awards its alliance 5 points, as in play. The rounds are counted from the games' own lines, the
/// awards and commits at the server, and the longest transaction and the connections from the server's list of clients,
/// looked at 20 times a second. The figures are those of the stretch in which every game was playing. At the end each
/// member's score must be its game's won rounds' points less what its save still owes, and each alliance's score its
/// members' sum; what the saves still owe is counted.
/// The key of scripted game number `game`.
std::string key_of(int game) {
    return fmt::format("g{:03}@example", game);
}

/// The data folder of scripted game number `game` below `folder`: a player of `alliance` past the tutorial, on the
/// database at `location`, with `more_settings` in its `[online]` table.
std::filesystem::path lay_out_game(const std::filesystem::path& folder, int game, const std::string& location,
                                   const std::string& alliance, const std::string& more_settings = {}) {
    const std::filesystem::path data = folder / fmt::format("g{:03}", game);
    std::filesystem::create_directories(data);
    std::ofstream(data / "settings.toml")
        << fmt::format("[online]\naccount = \"{}.com\"\ndatabase = \"{}\"\n{}", key_of(game), location, more_settings);
    std::ofstream(data / "state.json") << fmt::format(
        R"({{"STutoSkip": true, "SSave_nick": "G{:03}", "SAliance_me": "{}"}})", game, alliance);
    return data;
}

/// Lets one game launch on `data` and end, which makes the table as a player's first launch would.
void make_the_table(const std::filesystem::path& data) {
    PlayingGame first = launch_drive(data);
    close(std::exchange(first.commands, -1));
    while (follow(first, 0)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void play_games_on_one_server(benchmark::State& state, int chat_lines, int last_round) {
    const int games = int(state.range(0)), alliances = int(state.range(1));
    const auto delay = std::chrono::milliseconds(state.range(2));
    std::signal(SIGPIPE, SIG_IGN);
    constexpr int points_per_win = 5;
    constexpr Seconds longest_play{60};
    const std::string direct = PostgresqlServer::shared().new_database();
    std::optional<DelayProxy> proxy;
    if (delay.count() > 0) proxy.emplace(port_of(direct), delay);
    const std::string location = proxy ? through_port(direct, proxy->port()) : direct;
    const TemporaryFolder folder;
    const auto alliance_of = [&](int game) { return fmt::format("Band{}", game % alliances); };
    const auto lay_out = [&](int game) { return lay_out_game(folder.path(), game, location, alliance_of(game)); };

    // The game makes its own table, as a player's first launch would; then an operator lays out the alliances and
    // counts each award as it commits, by the one row of the alliance's score that every award writes.
    make_the_table(lay_out(games));
    std::string rows;
    for (int a = 0; a < alliances; ++a) {
        std::string roll;
        int members = 0;
        for (int i = a; i < games; i += alliances, ++members)
            roll +=
                fmt::format(R"({}"{}":{{"user_name":"G{:03}","user_mail":"{}","Rank":{},"Score":0,"Week_Score":0}})",
                            roll.empty() ? "" : ",", key_of(i), i, key_of(i), i == a ? 5 : 1);
        rows += fmt::format(R"({}('Aliance/{}', '{{"Name":"{}","Level":1,"Members_num":{},"Members":{{{}}}}}'))",
                            rows.empty() ? "" : ",", alliance_of(a), alliance_of(a), members, roll);
    }
    for (int i = 0; i < games; ++i)
        rows += fmt::format(R"(,('{}', '"{}"'))", cloud::marker_path(key_of(i)).text(), alliance_of(i));
    run_as_operator(direct, "INSERT INTO nodes VALUES " + rows);
    // Each alliance's chat as its members wrote it, a line at a time.
    for (int a = 0; a < alliances && chat_lines > 0; ++a) {
        std::vector<std::string> lines;
        for (int line = 0; line < chat_lines; ++line) {
            const Aliance_chat said{fmt::format("G{:03}", line % 10),
                                    fmt::format("Line {} of the chat, on the walls and the gate", line)};
            lines.push_back(fmt::format("('Aliance/{}/Chat/-{:016x}', '{}')", alliance_of(a), (line + 1LL) << 20,
                                        stored::value_of(said).as_json()));
            if (lines.size() == 2000 || line + 1 == chat_lines) {
                run_as_operator(direct, fmt::format("INSERT INTO nodes VALUES {}", fmt::join(lines, ", ")));
                lines.clear();
            }
        }
    }
    run_as_operator(direct, "VACUUM ANALYZE nodes");
    run_as_operator(direct, "CREATE TABLE awards_counted (at timestamptz NOT NULL DEFAULT clock_timestamp())");
    run_as_operator(direct, R"(CREATE FUNCTION count_award() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN
            INSERT INTO awards_counted DEFAULT VALUES; RETURN NULL; END $$)");
    run_as_operator(direct, R"(CREATE TRIGGER count_award AFTER INSERT OR UPDATE ON nodes FOR EACH ROW
            WHEN (NEW.path LIKE 'Aliance/%/Rating_Score') EXECUTE FUNCTION count_award())");
    const double commits_before = std::stod(
        operator_reads(direct, "SELECT xact_commit FROM pg_stat_database WHERE datname = current_database()"));
    // The rows that the server read from the game's tables, from the tables one after another and from their indexes.
    const std::string rows_read =
        "SELECT (SELECT coalesce(sum(seq_tup_read), 0) FROM pg_stat_user_tables) + "
        "(SELECT coalesce(sum(idx_tup_read), 0) FROM pg_stat_user_indexes)";
    const double rows_read_before = std::stod(operator_reads(direct, rows_read));

    // Where the server was started with the statements' statistics, they are shown per statement at the end.
    const bool statements_counted =
        operator_reads(direct,
                       "SELECT count(*) FROM pg_settings WHERE name = 'shared_preload_libraries' AND "
                       "setting LIKE '%pg_stat_statements%'") == "1";
    if (statements_counted) {
        run_as_operator(direct, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
        run_as_operator(direct, "SELECT pg_stat_statements_reset()");
    }

    std::vector<PlayingGame> played;
    for (int i = 0; i < games; ++i) {
        played.push_back(launch_drive(lay_out(i)));
        tell(played.back(), "autoplay 1\n");
    }
    const auto looker = connect_postgresql({direct}, [] { return false; });
    ServerTime server_time(ServerTime::main_of(*looker));
    double server_s_while_playing = -1, server_s_from = 0;
    std::vector<std::pair<std::chrono::system_clock::time_point, ServerSample>> samples;
    const auto started = std::chrono::system_clock::now();
    for (auto _ : state) {
        for (int running = games; running > 0;) {
            const bool late = std::chrono::system_clock::now() - started > longest_play;
            running = 0;
            for (PlayingGame& game : played) {
                game.stopping = game.stopping || late;
                running += game.output >= 0 && follow(game, last_round);
            }
            const auto rows = looker->run(
                "SELECT count(*), coalesce(max(extract(epoch FROM clock_timestamp() - xact_start)), 0), "
                "count(*) FILTER (WHERE wait_event_type = 'Lock') FROM pg_stat_activity "
                "WHERE datname = current_database() AND pid <> pg_backend_pid() AND backend_type = 'client backend'");
            samples.emplace_back(std::chrono::system_clock::now(),
                                 ServerSample{std::stoi(rows[0][0]), std::stod(rows[0][1]), std::stoi(rows[0][2])});
            server_time.look();
            // The server's time over the stretch in which every game plays: from each game's first round to the
            // first game that stops.
            const bool all_began =
                std::ranges::all_of(played, [](const PlayingGame& game) { return !game.rounds.empty(); });
            const bool one_stopped = std::ranges::any_of(played, [](const PlayingGame& game) { return game.stopping; });
            if (all_began && server_s_from == 0) server_s_from = server_time.seconds();
            if (one_stopped && server_s_while_playing < 0)
                server_s_while_playing = server_time.seconds() - server_s_from;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    // The stretch in which every game was playing: from the last game's first round to the first game's last.
    auto from = std::chrono::system_clock::time_point::min(), to = std::chrono::system_clock::time_point::max();
    int rounds = 0, silent = 0, unplayed = 0;
    for (const PlayingGame& game : played) {
        silent += game.silent_server;
        if (game.rounds.size() < 2 || !game.record) {
            ++unplayed;
            spdlog::warn("a game did not play: {}", game.last_lines);
            continue;
        }
        from = std::max(from, game.rounds.front());
        to = std::min(to, game.rounds.back());
    }
    if (unplayed > 0 || to <= from) return state.SkipWithError(fmt::format("{} games did not play", unplayed).c_str());
    for (const PlayingGame& game : played)
        rounds += int(std::ranges::count_if(game.rounds, [&](auto at) { return at > from && at <= to; }));
    const double span = Seconds(to - from).count();
    const auto epoch = [](auto at) { return fmt::format("{:.6f}", Seconds(at.time_since_epoch()).count()); };
    const double awards = std::stod(operator_reads(
        direct,
        fmt::format("SELECT count(*) FROM awards_counted WHERE at > to_timestamp({}) AND at <= to_timestamp({})",
                    epoch(from), epoch(to))));
    const double all_awards = std::stod(operator_reads(direct, "SELECT count(*) FROM awards_counted"));
    ServerSample most;
    for (const auto& [at, sample] : samples) {
        most.connections = std::max(most.connections, sample.connections);
        most.waiting_for_a_lock = std::max(most.waiting_for_a_lock, sample.waiting_for_a_lock);
        if (at > from && at <= to)
            most.longest_transaction_s = std::max(most.longest_transaction_s, sample.longest_transaction_s);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const double commits = std::stod(operator_reads(
                               direct, "SELECT xact_commit FROM pg_stat_database WHERE datname = current_database()")) -
                           commits_before;

    Database reader(DatabaseAddress{.location = direct}, Clock(std::nullopt));
    int wrong = 0, owed = 0;
    const auto owner = std::make_shared<int>();
    for (int a = 0; a < alliances; ++a) {
        const std::optional<Snapshot> alliance = stored_alliance(reader, alliance_of(a));
        int members_sum = 0;
        for (int i = a; i < games; i += alliances) {
            const int score = alliance->child("Members").child(key_of(i)).child("Score").as_int();
            int still_owed = 0;
            for (const OwedPoints& award : played[size_t(i)].record->owed_points) still_owed += award.points;
            owed += still_owed;
            members_sum += score;
            wrong += std::abs(played[size_t(i)].won * points_per_win - still_owed - score);
        }
        wrong += std::abs(alliance->child("Rating_Score").as_int() - members_sum);
    }
    state.counters["playing_s"] = span;
    state.counters["awards_per_s"] = awards / span;
    state.counters["rounds_per_s_per_game"] = rounds / span / games;
    state.counters["longest_transaction_ms"] = most.longest_transaction_s * 1000;
    state.counters["most_waiting_for_a_lock"] = most.waiting_for_a_lock;
    state.counters["connections"] = most.connections;
    state.counters["commits_per_award"] = commits / all_awards;
    state.counters["server_silent"] = silent;
    state.counters["points_owed"] = owed;
    state.counters["points_wrong"] = wrong;
    // Rounds and the processor time of the server and of the games, over the whole run.
    double games_s = 0;
    int all_rounds = 0;
    for (const PlayingGame& game : played) games_s += game.cpu_s, all_rounds += int(game.rounds.size());
    state.counters["all_rounds"] = all_rounds;
    state.counters["server_cpu_s"] = server_time.seconds();
    state.counters["games_cpu_s"] = games_s;
    state.counters["server_per_games"] = server_time.seconds() / games_s;
    state.counters["server_cpu_ms_per_round"] = server_time.seconds() * 1000 / all_rounds;
    state.counters["server_cpu_s_while_all_play"] = server_s_while_playing;
    // The games' server processes count their reads as they end, which they have.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    state.counters["server_rows_read_per_round"] =
        (std::stod(operator_reads(direct, rows_read)) - rows_read_before) / all_rounds;
    for (const auto& [kind, seconds] : server_time.seconds_by_kind())
        fmt::print(stderr, "{:>8.2f} s of the server's time in {}\n", seconds, kind.empty() ? "(ended)" : kind);
    if (statements_counted) {
        const auto looked = connect_postgresql({direct}, [] { return false; });
        const auto statements = looked->run(
            "SELECT calls, round(total_plan_time), round(total_exec_time), rows, shared_blks_hit + shared_blks_read, "
            "left(regexp_replace(query, '\\s+', ' ', 'g'), 150) FROM pg_stat_statements "
            "WHERE dbid = (SELECT oid FROM pg_database WHERE datname = current_database()) "
            "ORDER BY total_plan_time + total_exec_time DESC LIMIT 14");
        fmt::print(stderr, "calls, ms planned, ms run, rows, blocks: statement\n");
        for (const auto& row : statements)
            fmt::print(stderr, "{:>8} {:>7} {:>7} {:>8} {:>9}: {}\n", row[0], row[1], row[2], row[3], row[4], row[5]);
    }
    if (wrong != 0) state.SkipWithError(fmt::format("{} points lost or counted twice", wrong).c_str());
}

void played_games_on_one_server(benchmark::State& state) {
    play_games_on_one_server(state, 0, 40);
}

/// The same beside a chat of as many lines in each alliance, for as many rounds: the fourth and fifth arguments.
void played_games_beside_a_chat(benchmark::State& state) {
    play_games_on_one_server(state, int(state.range(3)), int(state.range(4)));
}

/// What an idle player costs a PostgreSQL server: N processes of the scripted player, members of alliances of ten
/// beside a chat of 100 lines each, stand in the main scene at a player's pace, 60 steps a real second, fed a few
/// steps at a time. The server's processor time, from the system's counts, is taken from 15 s to 45 s after the last
/// game launched, and given per player-second; where the server keeps the statements' statistics, they are taken over
/// the same stretch and shown per player-second, statement by statement.
void idle_games_on_one_server(benchmark::State& state) {
    const int games = int(state.range(0)), pooled_connections = int(state.range(1));
    constexpr int members = 10, chat_lines = 100;
    constexpr Seconds settling{15}, measured{30};
    constexpr auto feed = std::chrono::milliseconds(50);
    std::signal(SIGPIPE, SIG_IGN);
    const std::string direct = PostgresqlServer::shared().new_database();
    // Behind a pooler the operator sets for the login what each game sets for its own connection otherwise.
    const std::string database = direct.substr(direct.rfind('/') + 1);
    if (pooled_connections > 0)
        for (const char* setting :
             {"idle_in_transaction_session_timeout = '5s'", "lock_timeout = '6s'", "enable_seqscan = off"})
            run_as_operator(direct, fmt::format("ALTER DATABASE {} SET {}", database, setting));
    const std::string location =
        pooled_connections > 0 ? PostgresqlServer::shared().through_pooler(direct, pooled_connections) : direct;
    const TemporaryFolder folder;
    const auto alliance_of = [&](int game) { return fmt::format("Band{}", game / members); };
    const auto lay_out = [&](int game) {
        return lay_out_game(folder.path(), game, location, alliance_of(game),
                            pooled_connections > 0 ? "database_pooled = true\n" : "");
    };
    // The game makes its own table, as a player's first launch would; then an operator lays out the alliances.
    make_the_table(lay_out(games));
    std::string rows;
    for (int a = 0; a * members < games; ++a) {
        std::string roll;
        for (int i = a * members; i < std::min(games, (a + 1) * members); ++i)
            roll +=
                fmt::format(R"({}"{}":{{"user_name":"G{:03}","user_mail":"{}","Rank":{},"Score":0,"Week_Score":0}})",
                            roll.empty() ? "" : ",", key_of(i), i, key_of(i), i % members == 0 ? 5 : 1);
        rows += fmt::format(R"({}('Aliance/{}', '{{"Name":"{}","Level":1,"Members_num":{},"Members":{{{}}}}}'))",
                            rows.empty() ? "" : ",", alliance_of(a * members), alliance_of(a * members),
                            std::min(members, games - a * members), roll);
        for (int line = 0; line < chat_lines; ++line) {
            const Aliance_chat said{fmt::format("G{:03}", a * members + line % members),
                                    fmt::format("Line {} of the chat, on the walls and the gate", line)};
            rows += fmt::format(",('Aliance/{}/Chat/-{:016x}', '{}')", alliance_of(a * members), (line + 1LL) << 20,
                                stored::value_of(said).as_json());
        }
    }
    for (int i = 0; i < games; ++i)
        rows += fmt::format(R"(,('{}', '"{}"'))", cloud::marker_path(key_of(i)).text(), alliance_of(i));
    run_as_operator(direct, "INSERT INTO nodes VALUES " + rows);
    run_as_operator(direct, "VACUUM ANALYZE nodes");
    const bool statements_counted =
        operator_reads(direct,
                       "SELECT count(*) FROM pg_settings WHERE name = 'shared_preload_libraries' AND "
                       "setting LIKE '%pg_stat_statements%'") == "1";
    if (statements_counted) {
        run_as_operator(direct, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
        run_as_operator(direct, "SELECT pg_stat_statements_reset()");
    }
    const std::string statements_asked =
        "SELECT calls, total_plan_time + total_exec_time, left(regexp_replace(query, '\\s+', ' ', 'g'), 150) "
        "FROM pg_stat_statements WHERE dbid = (SELECT oid FROM pg_database WHERE datname = current_database()) "
        "ORDER BY {} DESC LIMIT 20";

    const auto looker = connect_postgresql({direct}, [] { return false; });
    // The pooler that this run started, and not another that runs beside it on the machine.
    const pid_t pooler = pooled_connections > 0 ? PostgresqlServer::shared().pooler_of(location) : 0;
    // From before the first launch to after the last game's exit, for what a launch costs beyond the steady rate.
    const pid_t server = ServerTime::main_of(*looker);
    ServerTime whole_run(server);
    std::optional<ServerTime> whole_run_of_the_pooler;
    if (pooler != 0) whole_run_of_the_pooler.emplace(pooler);
    std::vector<PlayingGame> idle;
    std::vector<steady_clock::time_point> launched_at, ended_at(static_cast<size_t>(games));
    for (int i = 0; i < games; ++i) {
        launched_at.push_back(steady_clock::now());
        idle.push_back(launch_drive(lay_out(i)));
    }
    const auto launched = steady_clock::now();
    std::optional<ServerTime> server_time, pooler_time;
    std::vector<std::vector<std::string>> launch_statements, statements;
    // A game that ended, as one that refused its settings does at once, is told with its last lines, and nothing is
    // measured without it.
    std::string ended;
    const auto read_on = [&](PlayingGame& game) {
        char buffer[4096];
        ssize_t got = 0;
        while (game.output >= 0 && (got = read(game.output, buffer, sizeof buffer)) > 0)
            game.last_lines =
                (game.last_lines + std::string(buffer, size_t(got))).substr(game.last_lines.size() > 2000 ? 1000 : 0);
        if (got == 0 && ended.empty())
            ended = fmt::format("game {} ended early: {}", &game - idle.data(), game.last_lines);
    };
    // Each game is given the steps of the time that has passed, so that it steps 60 times a real second.
    // The whole run is looked at once a second too, so that its processes' time is told by kind.
    int ticks = 0;
    const auto pace = [&](steady_clock::time_point until) {
        for (auto tick = steady_clock::now(); tick < until && ended.empty(); tick += feed) {
            std::this_thread::sleep_until(tick);
            if (++ticks % 20 == 0) whole_run.look();
            for (PlayingGame& game : idle) {
                tell(game, fmt::format("wait {}\n", Seconds(feed).count()));
                read_on(game);
            }
        }
    };
    // Each game on the server: its own connection, or one of the pooler's clients.
    const auto connected = [&] {
        if (pooler == 0)
            return std::stoi(operator_reads(direct,
                                            "SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                            "current_database() AND pid <> pg_backend_pid() AND "
                                            "backend_type = 'client backend'")) -
                   1;
        SessionByHand console(location.substr(0, location.rfind('/') + 1) + "pgbouncer");
        return int(console.run("SHOW CLIENTS").size()) - 1;
    };
    for (auto _ : state) {
        pace(launched + std::chrono::duration_cast<steady_clock::duration>(settling));
        if (const int on = connected(); on < games && ended.empty())
            ended = fmt::format("{} of the {} games are on the server", on, games);
        server_time.emplace(server);
        if (pooler != 0) pooler_time.emplace(pooler);
        if (statements_counted) {
            launch_statements =
                looker->run(fmt::format(fmt::runtime(statements_asked), "total_plan_time + total_exec_time"));
            run_as_operator(direct, "SELECT pg_stat_statements_reset()");
        }
        pace(launched + std::chrono::duration_cast<steady_clock::duration>(settling + measured));
        server_time->look();
        if (pooler_time) pooler_time->look();
    }
    if (statements_counted) {
        statements = looker->run(fmt::format(fmt::runtime(statements_asked), "calls"));
        run_as_operator(direct, "SELECT pg_stat_statements_reset()");
    }
    // The games' exits alone, from here to 2 s after the last.
    ServerTime exits(server);
    for (PlayingGame& game : idle) {
        read_on(game);
        if (game.commands >= 0) close(std::exchange(game.commands, -1));
    }
    for (PlayingGame& game : idle) {
        fcntl(game.output, F_SETFL, 0);
        while (follow(game, 0)) {
        }
        ended_at[size_t(&game - idle.data())] = steady_clock::now();
    }
    // The server processes of the games that left end a little after them.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    whole_run.look();
    exits.look();
    if (whole_run_of_the_pooler) whole_run_of_the_pooler->look();
    std::vector<std::vector<std::string>> exit_statements;
    if (statements_counted)
        exit_statements = looker->run(fmt::format(fmt::runtime(statements_asked), "total_plan_time + total_exec_time"));
    if (!ended.empty()) return state.SkipWithError(ended.c_str());

    const double player_seconds = games * measured.count();
    double server_s = server_time->seconds(), whole_s = whole_run.seconds();
    std::map<std::string, double> by_kind = server_time->seconds_by_kind();
    if (pooler_time) {
        by_kind["pooler"] = pooler_time->seconds();
        server_s += pooler_time->seconds();
        whole_s += whole_run_of_the_pooler->seconds();
    }
    double alive_s = 0;
    for (int i = 0; i < games; ++i) alive_s += Seconds(ended_at[size_t(i)] - launched_at[size_t(i)]).count();
    state.counters["server_cpu_ms_per_player_s"] = server_s * 1000 / player_seconds;
    // What the server and the pooler spent beyond the steady rate of every second that a game was up: its launch,
    // connect and exit.
    state.counters["launch_server_cpu_ms_per_game"] = (whole_s - server_s / player_seconds * alive_s) * 1000 / games;
    for (const auto& [kind, seconds] : by_kind)
        fmt::print(stderr, "{:>8.3f} ms a player-second in {}\n", seconds * 1000 / player_seconds,
                   kind.empty() ? "(ended)" : kind);
    for (const auto& [kind, seconds] : whole_run.seconds_by_kind())
        fmt::print(stderr, "{:>8.3f} ms a game in the whole run in {}\n", seconds * 1000 / games,
                   kind.empty() ? "(ended)" : kind);
    if (!launch_statements.empty())
        fmt::print(stderr, "calls and ms of the server a game, to 15 s after the launches\n");
    for (const auto& row : launch_statements)
        fmt::print(stderr, "{:>8.3f} {:>8.4f}: {}\n", std::stod(row[0]) / games, std::stod(row[1]) / games, row[2]);
    fmt::print(stderr, "{:>8.3f} ms of the server a game from the end of the measured stretch to 2 s after the exits\n",
               exits.seconds() * 1000 / games);
    if (!exit_statements.empty()) fmt::print(stderr, "calls and ms of the server a game, at the exits\n");
    for (const auto& row : exit_statements)
        fmt::print(stderr, "{:>8.3f} {:>8.4f}: {}\n", std::stod(row[0]) / games, std::stod(row[1]) / games, row[2]);
    if (!statements.empty()) fmt::print(stderr, "calls and ms of the server a player-second: statement\n");
    for (const auto& row : statements)
        fmt::print(stderr, "{:>8.3f} {:>8.4f}: {}\n", std::stod(row[0]) / player_seconds,
                   std::stod(row[1]) / player_seconds, row[2]);
}

/// The games, the alliances they are shared among and the delay each way, in milliseconds, of the runs on one server.
void communities(benchmark::internal::Benchmark* runs) {
    runs->ArgNames({"games", "alliances", "delay_ms"});
    for (const int delay : {0, 10})
        for (const auto& [games, alliances] : {std::pair{1, 1}, {10, 1}, {20, 2}, {50, 5}, {100, 10}})
            if (delay > 0 || games != 20) runs->Args({games, alliances, delay});
}

BENCHMARK(launch_to_first_playable_frame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(twenty_writers_on_one_file)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(writes_on_a_shared_file)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(writes_on_a_server)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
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
BENCHMARK(games_on_one_server)->Apply(communities)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(played_games_on_one_server)->Apply(communities)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
/// Ten games of one alliance play 25 rounds at once beside a chat of 100, 2,000 and 20,000 lines.
BENCHMARK(played_games_beside_a_chat)
    ->ArgNames({"games", "alliances", "delay_ms", "chat_lines", "rounds"})
    ->Args({10, 1, 0, 100, 25})
    ->Args({10, 1, 0, 2000, 25})
    ->Args({10, 1, 0, 20000, 25})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
/// 200 idle games, each on its own connection or through a pooler of 20 connections, and 400 through the pooler.
BENCHMARK(idle_games_on_one_server)
    ->ArgNames({"games", "pooled_connections"})
    ->Args({200, 0})
    ->Args({200, 20})
    ->Args({400, 20})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_5000_saves, postgresql, BackEnd::postgresql)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(open_the_alliance_search_of_200, sqlite, BackEnd::sqlite)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(open_the_alliance_search_of_200, postgresql, BackEnd::postgresql)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(chat_listener_per_new_line, sqlite, BackEnd::sqlite)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(chat_listener_per_new_line, postgresql, BackEnd::postgresql)->Iterations(1)->UseRealTime();

BENCHMARK_CAPTURE(open_a_chat_of, sqlite, BackEnd::sqlite)->Arg(100)->Arg(20000)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(open_a_chat_of, postgresql, BackEnd::postgresql)->Arg(100)->Arg(20000)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(launch_into_the_chat_past_rows_of_100_mb, sqlite, BackEnd::sqlite)->DenseRange(0, 2)->Iterations(1);
BENCHMARK_CAPTURE(launch_into_the_chat_past_rows_of_100_mb, postgresql, BackEnd::postgresql)
    ->DenseRange(0, 2)
    ->Iterations(1);

}  // namespace
