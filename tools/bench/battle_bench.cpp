#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>

#include <unistd.h>

#include "bench/allocations.h"
#include "core/game_manger.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "platform/window/surface.h"
#include "support/battlefield.h"

namespace {

/// Wave 1475 against four awakened towers, three squads (the third, from the cup, comes without a hero), the dragon,
/// the islands' guards and a kingdom with everything bought: the heaviest battle that the game can hold. Every tower
/// and the wall are awakened to the top.
constexpr const char* heaviest_army = R"("Sround": 1475, "Stower_damage_up": [900, 900, 900, 900, 900, 900, 900],
    "Stower_util_up": [5, 3, 3, 3, 3, 3, 3], "Stowerinfo": [1, 2, 3, 5], "STower_wakeup": [6, 6, 6, 6, 6, 6, 6],
    "Sunit_population_up": [3, 3, 3, 3, 3, 3], "Sunit_damage_up": [900, 900, 900, 900, 900, 900],
    "Shero_damage_up": [900, 900, 900, 900, 900, 900], "Shero_util_up": [3, 3, 3, 3, 3, 3],
    "Sfarminfo": [0, 2], "SBonus_farminfo": 4, "SNewiteminfo": [0, 0, 0, 3], "Sselect_item": [3, -1],
    "SMock_num": [3, 3, 4, 4], "Stown_int": [100, 3, 5, 2, 2, 5], "SShip": [4, 3, 2, 1],
    "SMountien": [1, 1, 1, 1, 1], "SSea": [1, 1, 1, 1], "Sisland_": [1, 1, 1],
    "Sisland_tower": [2, 2, 2, 4], "Sisland_tower_up": [50, 50, 50, 50])";

constexpr double least_speed = 25;
constexpr double longest_step_p99 = 0.002;  // seconds
constexpr int most_battle_calls = 250;
constexpr int timed_steps = 600;
/// The wave is counted to its last death, which comes after about 70 seconds; one that lasts longer than this fails.
constexpr int longest_wave_steps = 600 * SceneTime::steps_per_second;
constexpr int settling_frames = 30;         // more than the renderer needs to take what stands still for scenery
constexpr double longest_frame = 1.0 / 30;  // seconds

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The resident memory of this process, in megabytes.
double resident_megabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double peak_megabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// Sends the whole wave, and steps until the fighting has begun.
void begin_the_fight(Battlefield& game) {
    game.start_round();
    game.send_whole_wave();
    game.wait(2);
}

/// Steps the whole wave on the march, timing each step, and then draws it to count the calls. A first round, given up
/// after as long as the timed stretch, draws every pool and list up to its high-water mark: the steps of the second
/// round are the steady ones. The first frame also draws the still scenery's shadows, which the frames after it keep,
/// so it is the dearest; `steady_calls` are those of a frame once the scenery has settled. Allocations are counted in
/// every step of the second round, from the first after the wave is set up to the one of its last death, and in
/// nothing else: the wave on its way out, the timed steps, the steps between the frames and the thinning wave.
void heaviest_battle_step(benchmark::State& state) {
    Battlefield game(heaviest_army);
    begin_the_fight(game);
    game.wait(float(timed_steps) / SceneTime::steps_per_second);
    game.gate().giveup_yes(true);
    game.wait(2);

    std::uint64_t allocations = 0;
    int counted = 0;
    const auto counted_step = [&] {
        const std::uint64_t before = allocations_so_far();
        game.step();
        allocations += allocations_so_far() - before;
        ++counted;
    };
    game.start_round();
    std::ranges::fill(game.gate().Wait_second, 0);
    while (!game.gate().wave_done && counted < longest_wave_steps) counted_step();
    for (int step = 0; step < 2 * SceneTime::steps_per_second; ++step) counted_step();
    const std::uint64_t allocations_on_the_way = allocations;

    std::vector<double> steps;
    steps.reserve(timed_steps);
    std::uint64_t timed_allocations = 0;
    for (auto _ : state) {
        steps.clear();
        const std::uint64_t before = allocations_so_far();
        for (int step = 0; step < timed_steps; ++step) {
            const auto start = std::chrono::steady_clock::now();
            game.step();
            steps.push_back(seconds_since(start));
        }
        timed_allocations = allocations_so_far() - before;
        counted += timed_steps;
        state.SetIterationTime(std::accumulate(steps.begin(), steps.end(), 0.0));
    }
    const int enemies = int(game.enemies().size());
    allocations += timed_allocations;

    const Surface surface(Surface::Kind::offscreen, {16, 16});
    const RenderTarget target({1280, 720}, 1);
    Renderer renderer(RenderQuality::for_this_driver());
    renderer.draw(game.scene(), target.framebuffer(), target.size());
    const int first_calls = renderer.cost().calls;
    for (int frame = 0; frame < settling_frames; ++frame) {
        counted_step();
        renderer.draw(game.scene(), target.framebuffer(), target.size());
    }
    // Untimed: by the end the wave has thinned, and the steps are no longer the heaviest. Its last death clears the
    // wave and counts the round as won; what follows is the round's end, not the battle.
    const int wins = game.state().win_stack;
    while (game.state().win_stack == wins && counted < longest_wave_steps) counted_step();
    const bool wave_cleared = game.state().win_stack != wins;

    std::ranges::sort(steps);
    const double mean = std::accumulate(steps.begin(), steps.end(), 0.0) / double(steps.size());
    const double p99 = steps[steps.size() * 99 / 100];
    state.counters["times_real_time"] = 1 / (mean * SceneTime::steps_per_second);
    state.counters["p99_ms"] = p99 * 1000;
    state.counters["allocations_timed"] = double(timed_allocations);
    state.counters["allocations_on_the_way"] = double(allocations_on_the_way);
    state.counters["allocations_counted"] = double(allocations);
    state.counters["counted_steps"] = counted;
    state.counters["enemies"] = enemies;
    state.counters["calls"] = first_calls;
    state.counters["steady_calls"] = renderer.cost().calls;
    // Marked in the label rather than skipped, so that the figures are shown either way.
    std::string misses;
    if (1 / (mean * SceneTime::steps_per_second) < least_speed) misses += " slower than 25 times real time;";
    if (p99 > longest_step_p99) misses += " the 99th percentile step is over 2 ms;";
    if (allocations > 0) misses += " a step of the wave allocates;";
    if (!wave_cleared) misses += " the wave outlasted the counted steps;";
    if (std::max(first_calls, renderer.cost().calls) > most_battle_calls) misses += " over 250 draw calls;";
    state.SetLabel(misses.empty() ? "meets its marks" : "MISSES:" + misses);
}

/// Wave 50 as drawn on the screen, at 1280x720 with the camera's own view. The argument is the number of samples: the
/// window opens with the driver's, and gives up multisampling by itself while frames run late.
void draw_wave_50(benchmark::State& state) {
    Battlefield game(R"("Sround": 50, "Stower_damage_up": [60, 60, 60, 60, 60], "Stowerinfo": [0, 1, 2, 3],
        "Sunit_population_up": [2, 2, 0, 1, 0, 0], "Sfarminfo": [0, 1], "Stown_int": [30])");
    game.start_round();
    game.wait(12);

    const Surface surface(Surface::Kind::offscreen, {16, 16});
    RenderQuality quality = RenderQuality::for_this_driver();
    quality.samples = int(state.range(0));
    const RenderTarget target({1280, 720}, quality.samples);
    Renderer renderer(quality);
    const auto frame = [&] {
        game.step();
        renderer.draw(game.scene(), target.framebuffer(), target.size());
        glFinish();
    };
    for (int warming = 0; warming < 10; ++warming) frame();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const double mean = seconds_since(start) / double(state.iterations());
    state.counters["fps"] = 1 / mean;
    state.counters["calls"] = renderer.cost().calls;
    state.counters["triangles"] = renderer.cost().triangles;
    state.SetLabel(mean > longest_frame ? "MISSES: under 30 frames a second" : "meets its mark");
}

/// 200 short rounds with a frame drawn every few steps: the memory after the tenth and after the last.
void memory_over_200_rounds(benchmark::State& state) {
    Battlefield game(R"("Sround": 300, "Stowerinfo": [0, 1, 2, 3], "Sunit_population_up": [3, 3, 3, 1, 0, 0],
        "Sfarminfo": [0, 1], "SMountien": [1, 1, 1, 1, 1], "SSea": [1, 1, 1, 1], "Stown_int": [100])");
    const Surface surface(Surface::Kind::offscreen, {16, 16});
    const RenderTarget target({1280, 720}, 1);
    Renderer renderer(RenderQuality::for_this_driver());

    double after_ten = 0, after_all = 0;
    for (auto _ : state) {
        for (int round = 1; round <= 200; ++round) {
            game.start_round();
            for (int step = 0; step < 240; ++step) {
                game.step();
                if (step % 20 == 0) renderer.draw(game.scene(), target.framebuffer(), target.size());
            }
            game.gate().giveup_yes(true);
            game.wait(2);
            if (round == 10) after_ten = resident_megabytes();
        }
        after_all = resident_megabytes();
    }
    state.counters["after_10_rounds_mb"] = after_ten;
    state.counters["after_200_rounds_mb"] = after_all;
    state.counters["peak_mb"] = peak_megabytes();
    state.SetLabel(peak_megabytes() > 400 ? "MISSES: over 400 MB at its peak" : "meets its mark");
}

BENCHMARK(heaviest_battle_step)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(draw_wave_50)
    ->Arg(RenderQuality{}.samples)
    ->Arg(1)
    ->Iterations(60)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(memory_over_200_rounds)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
