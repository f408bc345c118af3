#pragma once

#include "core/player_state.h"

/// The round from which each special battle is open.
namespace raids {

/// By `Boss_index` and difficulty.
inline constexpr int opening_rounds[boss_count][raid_difficulty_count]{
    {20, 60, 150, 300},
    {35, 90, 200, 400},
    {50, 120, 260, 500},
    {80, 160, 330, 650},
};
inline constexpr int gold_wave_round = 10;
inline constexpr int infinity_round = 50;
inline constexpr int offence_round = 30;
inline constexpr int arena_round = 100;

/// The offence mode closes once this many of its rounds are won.
inline constexpr int offence_stages = 5;
inline constexpr int offence_gems = 20;

constexpr int opening_round(int raid) {
    return opening_rounds[boss_of_raid(raid)][difficulty_of_raid(raid) - 1];
}

inline bool beaten_today(const PlayerState& state, int boss) {
    return state.BossKill[boss] == Rules::boss_beaten_today;
}

inline bool is_open(const PlayerState& state, int raid) {
    return is_raid(raid) && state.round >= opening_round(raid) && !beaten_today(state, boss_of_raid(raid));
}

}  // namespace raids
