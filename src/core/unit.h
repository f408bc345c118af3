#pragma once

#include <cstdint>

/// The stats of one battle unit. Spawners fill a record from a template, and every unit keeps its own copy.
struct Unit {
    /// The values of `scale_type`.
    enum Scale : std::uint8_t { small = 1, middle, large, boss_part };

    float HP = 0;
    float Damage = 0;
    float move_Speed = 0;
    float Damage_Range = 0;
    std::uint8_t Weapons_type = 0;
    std::uint8_t scale_type = 0;

    /// Turns a splitting stump's record into its child's, in place: weaker and quicker.
    static constexpr Unit& stump_Unit(Unit& unit) {
        unit.HP *= 0.7f;
        unit.Damage *= 0.7f;
        unit.move_Speed *= 1.2f;
        return unit;
    }
};
