#pragma once

#include "platform/visuals/effect.h"

// The effects of the castle and its towers, each at its size in the world.
namespace effects {

// The heads of shots.
extern const Effect fire_orb;
extern const Effect ice_orb;
extern const Effect poison_orb;
extern const Effect dark_orb;
extern const Effect laser_orb;

// Awakenings.
extern const Effect fire_explosion;
extern const Effect burning_ground;
extern const Effect slowing_burst;
extern const Effect frost_burst;
extern const Effect poison_cloud;
extern const Effect lightning_strike;
extern const Effect electric_bead;
extern const Effect bead_blast;
extern const Effect laser_burst;
extern const Effect healing_blast;
extern const Effect stone_pull;
extern const Effect arrow_blast;
extern const Effect stone_swing;
extern const Effect ice_swing;

// Beams.
extern const Effect laser_hit;
extern const Effect heal_hit;

extern const Effect drake_fire;  ///< along +z
extern const Effect wall_hit;
extern const Effect stone_landing;

}  // namespace effects
