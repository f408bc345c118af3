#pragma once

#include <string>

#include "core/kinds.h"

/// What the alliance skills cost and how they are described, by `Alliance_skill_slot`. Their effects belong to the
/// rules that read `PlayerState::alliance_skill`.
namespace alliance_skills {

/// The later slots are only stored.
inline constexpr int on_offer = alliance_islands + 1;

constexpr bool is_on_offer(int slot) {
    return slot >= 0 && slot < on_offer;
}

constexpr int cap(int slot) {
    return slot == alliance_islands ? 3 : 10;
}

/// The points that the level after `level` costs.
constexpr int cost(int slot, int level) {
    if (slot == alliance_islands) return level < 2 ? 5 : 10;
    return level < 5 ? 1 : 2;
}

// For the slots on offer.

std::string name(int slot, bool korean);
std::string effect(int slot, int level, bool korean);
/// The price of the next level, and what it adds.
std::string offer(int slot, int level, bool korean);

}  // namespace alliance_skills
