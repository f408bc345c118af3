#pragma once

#include "platform/animation/model.h"
#include "platform/visuals/effect.h"

namespace models {

// The origin of each is the middle of its top. The islands' east side, towards the battle, is left open.
extern const Model fire_island, ice_island, stone_island;
/// A floating rock that carries one guard, whether or not the island around it has been raised.
extern const Model guard_rock;

extern const Model fire_elemental, ice_elemental;  ///< Their one clip fires "El_Attack2".
extern const Model stone_elemental;                ///< Its one clip fires "Roll_start".
extern const Model bunker;
extern const Model bunker_gun;    ///< Turns on the bunker, about the same origin; its barrel lies along -x.
extern const Model armed_bunker;  ///< Both in one, for portraits.
inline constexpr Vec3 bunker_muzzle{-1.05f, 0.88f, 0};

}  // namespace models

namespace effects {

extern const Effect fire_bolt, ice_bolt;

}  // namespace effects
