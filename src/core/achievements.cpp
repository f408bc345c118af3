/*
 * Measures achievements against the player state and pays the gems of each once, guarded by its
 * `Upjoock` flag.
 */
#include "core/achievements.h"

#include <ranges>
#include <span>

#include "core/raids.h"

int Achievement::progress(const PlayerState& state) const {
    // The current round is not cleared yet: round 11 gives 10. Without the cap, later rounds would
    // overshoot the goal and fail the equality test in `can_claim_achievement`.
    if (!boss) return std::min(state.round - 1, wave);
    const auto best_times = std::span(state.Boss_Time).subspan(raid_code(*boss, 1) - 1, raid_difficulty_count);
    return raids::beaten_today(state, *boss) || std::ranges::max(best_times) > 0;
}

bool can_claim_achievement(const PlayerState& state, int slot) {
    return !state.Upjoock[slot] && achievements[slot].progress(state) == achievements[slot].goal();
}

bool has_achievement_to_claim(const PlayerState& state) {
    return std::ranges::any_of(std::views::iota(0, int(upjoock_count)),
                               [&](int slot) { return can_claim_achievement(state, slot); });
}

bool claim_achievement(PlayerState& state, int slot) {
    if (!can_claim_achievement(state, slot)) return false;
    state.Upjoock[slot] = true;
    state.gem += achievements[slot].gems;
    return true;
}
