#pragma once

#include <string_view>

/// The slot of the battle statistics under which an attacker books its damage. Slots convert to and from `int`,
/// because templates carry them as numbers and some attackers book under the unnamed slots 11 to 21.
struct Damage_source {
    enum Slot : int {
        sword_hero = 0,
        shield_hero,
        magic_hero,
        horse_hero,
        gun_hero,
        sword_mini,
        shield_mini,
        magic_mini,
        horse_mini,
        gun_mini,
        archer_mini,
        unnamed,
        cannon = 22,
        rock_tower,
        fire_tower,
        ice_tower,
        laser_tower,
        poison_tower,
        electric_tower,
        balista,
        catapult,
        undead_tower,
        stone_golem,
        ice_golem,
        fire_golem,
        dragon,
        undead_unit,
        bunker,
        fire_elemental,
        ice_elemental,
        rock_elemental,
    };
    static constexpr int count = rock_elemental + 1;
};

/// A slot's label in the statistics panel, in Korean and in English.
std::string_view Damage_string(int slot);
std::string_view Damage_string_EN(int slot);
