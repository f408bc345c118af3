#pragma once

#include <algorithm>
#include <span>

#include "core/player_state.h"

/// So many pieces of one raid material.
struct MaterialCount {
    Material_slot material = material_turtle_shell;
    int count = 0;
};

/// Whether the player holds `gems` and all of `materials`.
inline bool holds(const PlayerState& state, int gems, std::span<const MaterialCount> materials) {
    const auto is_held = [&](MaterialCount need) { return state.item_material[need.material] >= need.count; };
    return state.gem >= gems && std::ranges::all_of(materials, is_held);
}

/// Takes `gems` and `materials` from the player, or gives them back for `times` -1.
inline void take(PlayerState& state, int gems, std::span<const MaterialCount> materials, int times = 1) {
    state.gem -= times * gems;
    for (const MaterialCount need : materials) state.item_material[need.material] -= times * need.count;
}

/// Takes all of the price, or nothing.
inline bool pay(PlayerState& state, int gems, std::span<const MaterialCount> materials) {
    if (!holds(state, gems, materials)) return false;
    take(state, gems, materials);
    return true;
}
