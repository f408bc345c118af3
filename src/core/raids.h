#pragma once

#include "core/player_state.h"

/// The round from which each special battle is open.
namespace raids {

/// By `Boss_index` and difficulty: where a player who pays for nothing can beat each within about an hour of play, or,
/// for those that such a player had not beaten by wave 1100, from that wave on. docs/balance.md gives the figures.
inline constexpr int opening_rounds[boss_count][raid_difficulty_count]{
    {340, 540, 1100, 1110},
    {345, 440, 840, 1100},
    {680, 1100, 1110, 1120},
    {1100, 1110, 1120, 1130},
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
