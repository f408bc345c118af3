#pragma once

#include "platform/animation/model.h"

// Who and what fights from the wall, and what they and the towers throw.
namespace models {

extern const Model wall_cannon;
extern const Model wall_turret;  ///< its origin is in its barrel, `turret_height` above its foot
inline constexpr float turret_height = 0.75f;
extern const Model griffin;
extern const Model wall_drake;

extern const Model catapult_stage;  ///< `stage_height` tall
inline constexpr float stage_height = 2.3f;
extern const Model spike_trap;
extern const Model bolt_trap;
extern const Model rock_crane;  ///< stands on the wall and lets its rock go at `crane_hook`
inline constexpr Vec3 crane_hook{0, 0.9f, 1.6f};
extern const Model golem_menhir;  ///< dyed

extern const Model wall_arrow;
extern const Model heavy_bolt;
extern const Model cannon_ball;
extern const Model thrown_stone;
extern const Model ice_dart;

}  // namespace models
