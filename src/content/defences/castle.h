#pragma once

#include <array>

#include "platform/animation/model.h"

namespace models {

/// The keep at grade 1 to 5, six units square. It is also the castle's portrait.
const Model& castle(int grade);

/// The wall across the field, with its gate and bastions. Its origin is on the ground under the middle of the parapet.
const Model& castle_wall(int grade);

}  // namespace models

/// The measures of `models::castle_wall` that hold at every grade. What has an x stands on both sides of the gate.
namespace wall_plan {

inline constexpr float walk_y = 2.2f;
inline constexpr std::array bastion_x{2.7f, 7.5f};
inline constexpr float bastion_y = 2.4f, bastion_z = -0.65f;
inline constexpr Vec3 rear_bastion{5.1f, 2.7f, -2.85f};  ///< the left from grade 2, the right from grade 3
inline constexpr Vec3 corner_tower{10.75f, 2.9f, -0.75f};
inline constexpr std::array cannon_x{5.1f, 9.3f};  ///< from grade 4, and from grade 5
inline constexpr float cannon_y = 1.3f;

}  // namespace wall_plan
