#pragma once

#include <vector>

#include "platform/animation/model.h"

namespace models {

/// The tower of a `Tower_kind` at grade 1 to 3. It stands on its origin and is about two units across.
const Model& tower(int kind, int grade);

/// Where a magic tower's shots and beams come from: its head, and one lesser focus for each further grade.
std::vector<Vec3> tower_muzzles(int grade);

/// Where a ballista's bolt and a catapult's stone lie when loaded.
inline constexpr Vec3 ballista_muzzle{0, 1.05f, 0.3f};
inline constexpr Vec3 catapult_cup{0, 1.02f, -0.82f};

}  // namespace models
