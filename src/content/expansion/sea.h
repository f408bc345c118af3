#pragma once

#include "platform/animation/model.h"
#include "platform/visuals/effect.h"

// All face +z; what floats has its waterline at y 0.
namespace models {

inline constexpr float raider_length = 4, great_raider_length = 5.4f;
extern const Model raider, great_raider;
extern const Model deck_cannon, raider_cannon, cannonball;
extern const Model raider_archer;  ///< The clip "Shoot" begins as the arrow leaves.
extern const Model fleet_arrow;
extern const Model fisherman;  ///< Angles, or looks ahead while "Sail" is set.
extern const Model fish;       ///< Dyed. It swims at the surface and leaps now and then.

}  // namespace models

namespace effects {

extern const Effect shipwreck;  ///< It plays 3.5 above the water.
extern const Effect cannonball_splash, netted_catch;

}  // namespace effects
