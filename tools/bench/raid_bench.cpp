#include <benchmark/benchmark.h>

#include "battle/bosses/crab_tornado.h"
#include "battle/bosses/raid_field.h"
#include "bench/allocations.h"

namespace {

constexpr int timed_steps = 600;

/// The busiest moments of the hardest raids: the lich and the dragon with all their minions and bats out, the
/// dragon also with its drakes aloft, and the crab with its lasers and four tornadoes. The timed steps are also counted
/// for allocations. The raid is the first of its game, so the steps that bring it to its busiest moment are not: they
/// are the first to meet each of its pools and lists.
void step_a_raid(benchmark::State& state) {
    const int boss = int(state.range(0));
    RaidField game;
    Shell_crab& driver = game.meet(boss, 4);
    for (CharAlly* ally : game.army()) ally->unit.HP = ally->ori_HP = 1e12f;
    game.wait(9);
    if (boss == boss_bone_dragon) {
        game.kill_all();
        if (!game.run_until([&] { return driver.Fase == 2; }, 60)) throw PlayerError("the dragon never landed");
        game.wait(9);
    }
    if (boss == boss_crab) {
        game.wound(driver, 0.4);
        game.run_until([&] { return std::ranges::all_of(game.crab().Crab_Toarnado, &Component::shown); }, 60);
    }
    game.scene().time.scale = 1;
    const std::uint64_t before = allocations_so_far();
    for (auto _ : state) game.step();
    const std::uint64_t allocations = allocations_so_far() - before;
    state.counters["allocations"] = double(allocations);
    state.counters["times_real_time"] =
        benchmark::Counter(double(state.iterations()) / SceneTime::steps_per_second, benchmark::Counter::kIsRate);
    state.counters["enemies"] = double(game.enemies().size());
    state.SetLabel(allocations > 0 ? "MISSES: a step allocates" : "meets its mark");
}

BENCHMARK(step_a_raid)
    ->ArgName("boss")
    ->Arg(boss_crab)
    ->Arg(boss_lich)
    ->Arg(boss_bone_dragon)
    ->Iterations(timed_steps)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
