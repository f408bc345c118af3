#include <benchmark/benchmark.h>

#include <thread>

#include "core/save_record.h"
#include "core/scene_names.h"
#include "platform/animation/preload.h"
#include "platform/services/database.h"
#include "platform/services/settings.h"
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
        database.get<size_t>({"Userss"}, count, game.state().lifetime(),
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

BENCHMARK(launch_to_first_playable_frame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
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

}  // namespace
