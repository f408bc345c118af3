/*
 * Prices one awakening attempt from the weapon's level alone: level 5 pays 200 gems and first-tier
 * materials, level 6 pays 300 and second-tier ones.
 */
#pragma once

#include "core/material_price.h"

/// What one attempt at awakening a weapon costs.
struct AwakeningCost {
    static constexpr int top_level = 10;
    static constexpr int level_step = 2;
    static constexpr int first_level_of_second_tier = 6;

    int tier;
    int gems;
    std::array<MaterialCount, 3> materials;

    // Gives a price even at level 10, so the caller checks `top_level` itself.
    static constexpr AwakeningCost at_level(int level) {
        if (level < first_level_of_second_tier) {
            return {1, 200, {{{material_turtle_shell, 7}, {material_lich_bone, 7}, {material_crab_shell, 7}}}};
        }
        return {2, 300, {{{material_big_turtle_shell, 7}, {material_shin_bone, 7}, {material_head_bone, 3}}}};
    }

    bool is_within_means_of(const PlayerState& state) const { return holds(state, gems, materials); }
};
