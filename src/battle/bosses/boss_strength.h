#pragma once

#include <optional>

struct PlayerState;

enum class Boss_kind { turtle = 1, crab, lich, big_turtle, bone_dragon };

/// What a boss brings to a fight. It is worked out in single precision.
struct BossStrength {
    float HP = 0;
    float Damage = 0;
};

/// The sum of the player's weakest gold levels: five of the castle and towers, two of the squads, two of the heroes.
float upgrade_power(const PlayerState& player);

/// Nothing for a difficulty outside 1 to 4.
std::optional<BossStrength> raid_strength(Boss_kind boss, int difficulty, int round, float power);
BossStrength infinity_strength(Boss_kind boss, int infinity);
