#pragma once

#include <array>

#include "battle/enemies/level_bands.h"
#include "battle/enemies/wave_composition.h"
#include "core/unit.h"

/// How strong the enemies of one wave are: turns a stat template into the record of one spawn.
///
/// `level` picks the bands of the rules. The `round_num` of each call is what the stats grow by: it trails the level in
/// normal waves and runs far ahead of it in infinity mode.
struct WaveStrength {
    int level = 0;
    std::array<float, 4> scale_damage{};  ///< HP gained per round by small, middle, large and siege units

    static WaveStrength of_level(int level);
    static WaveStrength of_infinity(int infinity, int level);

    Unit Round_unitIncle(const Unit& unit, int round_num, Spawn_scale scale, int kind, Random& rand) const;
    /// A stump of the pack.
    Unit Round_unitIncle3(const Unit& unit, int round_num, Random& rand) const;
    Unit Round_sigeTower(const Unit& unit, Spawn_scale variant, Random& rand) const;
};

/// One band of the growth of the enemies that arrive through the air.
struct AirborneBand {
    int from;
    float hp_per_round;
    Spread<float> hp_roll;
    float damage_per_round;

    Unit applied_to(Unit unit, int round_num, Random& rand) const;
};
