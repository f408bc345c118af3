/*
 * Times single steps of a game begun from a far advanced save, after a wait of 30 seconds outside
 * the timed loop.
 */
#include <benchmark/benchmark.h>

#include "player/player.h"

namespace {

/// Between rounds, with everything bought and developed.
void step_a_full_kingdom(benchmark::State& state) {
    Player player(
        {.state = R"({"STutoSkip": true, "Sround": 40, "Stown_int": [100, 3, 5, 2, 2, 5], "SMock_num": [3, 3, 4, 0],
                                "SShip": [4, 3, 2, 1], "SMountien": [1, 1, 1, 1, 1], "SSea": [1, 1, 1, 1]})"});
    player.wait(30);
    for (auto _ : state) player.step();
    // The steps divided by steps_per_second are game seconds; kIsRate divides those by the
    // measured seconds.
    state.counters["times_real_time"] =
        benchmark::Counter(double(state.iterations()) / SceneTime::steps_per_second, benchmark::Counter::kIsRate);
}

BENCHMARK(step_a_full_kingdom)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
