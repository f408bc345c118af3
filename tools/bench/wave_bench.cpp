/*
 * Measures the real time of a battle step with 0, 60 and 571 enemies, and fails the benchmark if
 * the full wave runs too slowly or if an enemy costs much more in a large crowd than in a small
 * one. The measurements share one battlefield, so each starts its own round and gives it up at the
 * end.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/enemies/slime_gongsung.h"
#include "support/battlefield.h"

namespace {

constexpr int largest_wave = 1475;
constexpr int whole_wave = 571;
constexpr int small_crowd = 60;
constexpr int timed_steps = 400;  // ends before the quickest enemy reaches the wall
constexpr double least_speed = 40;
constexpr double most_cost_growth = 1.5;

/// The real seconds of one step with that many of the largest wave's units on the march.
double step_time(Battlefield& game, int units) {
    game.start_round();
    game.send_whole_wave();
    game.wait(0.2f);
    for (Slime_Gongsung* catapult : game.gate().islance_veh) catapult->Round_reset();
    // Thinned evenly, so that each crowd has the same mix of kinds.
    for (int seen = 0; EnemyUnit * enemy : game.gate().Enemy_wave)
        if (++seen * units % whole_wave >= units) enemy->leave_field();

    const auto start = std::chrono::steady_clock::now();
    game.step(timed_steps);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    if (int(game.enemies().size()) != units) throw PlayerError("the crowd changed while it was timed");
    game.gate().giveup_yes(true);
    game.wait(1);
    return taken.count() / timed_steps;
}

void largest_wave_step(benchmark::State& state) {
    Battlefield game(fmt::format(R"("Sround": {})", largest_wave));
    double empty = 1, few = 1, all = 1;
    for (auto _ : state) {
        // The least of the repeated timings is kept, as the one least disturbed by other work on
        // the machine.
        empty = std::min(empty, step_time(game, 0));
        few = std::min(few, step_time(game, small_crowd));
        all = std::min(all, step_time(game, whole_wave));
        state.SetIterationTime(all);
    }
    const double speed = 1 / (all * SceneTime::steps_per_second);
    // The empty step is taken off first, leaving the cost of the units alone. With 10, 16 and
    // 124.2 µs a unit costs 0.1 µs in the small crowd and 0.2 in the full one: a growth of 2,
    // which fails.
    const double growth = ((all - empty) / whole_wave) / ((few - empty) / small_crowd);
    state.counters["times_real_time"] = speed;
    state.counters["unit_cost_growth"] = growth;
    if (speed < least_speed) state.SkipWithError("slower than 40 times real time");
    if (growth > most_cost_growth) state.SkipWithError("a unit costs over 1.5 times as much in the full wave");
}

BENCHMARK(largest_wave_step)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace
