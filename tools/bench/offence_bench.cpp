#include <benchmark/benchmark.h>

#include "core/scene_names.h"
#include "offence/offence_manager.h"
#include "player/player.h"

namespace {

/// A full army of every kind on guard, with all the miners at work.
void step_a_full_lane(benchmark::State& state) {
    Player player({.from_launch = true});
    player.scene().load_now(scene_names::offence);
    player.step();
    auto& offence = player.sole<Offence_Manager>();
    for (; offence.unit_pop < Offence_Manager::MAX_unit_pop; ++offence.unit_pop)
        offence.unit_Potal(offence.unit_pop % Offence_unit_kind::types);
    for (; offence.Miner < Offence_Manager::MAX_Miner; ++offence.Miner) offence.miner_Potal();
    for (auto _ : state) player.step();
}

BENCHMARK(step_a_full_lane)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
