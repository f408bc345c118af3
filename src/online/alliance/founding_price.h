#pragma once

#include <array>

#include "core/material_price.h"

/// What it takes to found an alliance.
namespace founding {

inline constexpr int first_round = 100;  ///< Also for applying.
inline constexpr int shortest_name = 3;
inline constexpr int gems = 250;
inline constexpr std::array<MaterialCount, 3> materials{
    {{material_turtle_shell, 10}, {material_crab_shell, 10}, {material_lich_bone, 10}}};

}  // namespace founding
