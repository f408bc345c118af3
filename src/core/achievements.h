#pragma once

#include "core/player_state.h"

/// A reward of gems that is claimed once: for clearing a wave, or for beating a boss.
struct Achievement {
    int wave = 0;
    std::optional<Boss_index> boss = {};
    int gems = 0;

    int goal() const { return boss ? 1 : wave; }
    int progress(const PlayerState& state) const;
};

/// By `Upjoock_slot`.
inline constexpr std::array<Achievement, upjoock_count> achievements{{
    {.wave = 10, .gems = 60},
    {.wave = 30, .gems = 100},
    {.wave = 50, .gems = 160},
    {.wave = 100, .gems = 120},
    {.wave = 200, .gems = 200},
    {.wave = 500, .gems = 300},
    {.wave = 1000, .gems = 500},
    {.boss = boss_turtles, .gems = 60},
    {.boss = boss_crab, .gems = 50},
    {.boss = boss_lich, .gems = 80},
    {.boss = boss_bone_dragon, .gems = 120},
}};

bool can_claim_achievement(const PlayerState& state, int slot);
bool has_achievement_to_claim(const PlayerState& state);
/// False when it is not earned, or was claimed before.
bool claim_achievement(PlayerState& state, int slot);
