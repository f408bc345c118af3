#pragma once

#include <array>

#include "core/kinds.h"

/// What it takes to found an alliance.
namespace founding {

inline constexpr int first_round = 100;  ///< Also for applying.
inline constexpr int shortest_name = 3;
inline constexpr int gems = 250;
inline constexpr std::array materials{material_turtle_shell, material_crab_shell, material_lich_bone};
inline constexpr int of_each_material = 10;

}  // namespace founding
