#pragma once

#include "platform/physics/physics.h"

/// The physics layers by which objects are found: `object.set_layer(Battle_layer::ally)`.
struct Battle_layer {
    enum Layer : int {
        untargeted = 0,  ///< the default; also boss parts at rest and slimes in mid-throw
        enemy = 8,
        ally = 9,
        magic_shot = 11,
        enemy_building = 14,
        ally_building = 15,
        wall = 16,
        flyer = 17,  ///< the second enemy layer, out of reach of whatever fights along the ground
        ally_ship = 18,
        enemy_ship = 19,
        arena_first = 23,
        arena_second = 24,
        arena_third = 25,
        touchable = 31,
    };
};

namespace masks {

inline constexpr LayerMask ground_enemies = mask_of(Battle_layer::enemy);
inline constexpr LayerMask all_enemies = mask_of(Battle_layer::enemy, Battle_layer::flyer);
inline constexpr LayerMask allies = mask_of(Battle_layer::ally);
inline constexpr LayerMask wall = mask_of(Battle_layer::wall);

}  // namespace masks

/// The values of `Object::tag` that the battle tests.
struct Battle_tag {
    enum Tag : int {
        untagged,
        // Enemies: walkers, slimes and siege engines.
        Orc,
        Slime,
        veh,
        // The magic towers' shots, and the laser and heal beams.
        Fire,
        ice,
        stone,
        Poison,
        dark,
        Laser,
        // These wreck an enemy catapult at a touch.
        Bolt,
        ohamma,
        Herose,
    };
};
