/*
 * Works out a boss's health and damage. Raids use a table for each boss, a grade for each
 * difficulty, the round and the player's upgrade power; the infinity mode grows in a straight line
 * and uses no table.
 */
#include "battle/bosses/boss_strength.h"

#include <algorithm>
#include <numeric>

#include "core/player_state.h"

namespace {

/// Health is round x power x `health_factor` + `base_health`; damage is round x `damage_factor` + `base_damage`.
struct Grade {
    float health_factor, base_health, damage_factor, base_damage;
};

struct Table {
    // Rounds and power above the two caps count as the caps, so a boss stops growing there.
    int round_cap;
    float power_cap;
    Grade grades[raid_difficulty_count];
    float multiple = 1;
};

constexpr Table crab{
    4000,
    4e6f,
    {{0.01f, 1.2e6f, 0.1f, 80}, {0.02f, 3e6f, 0.2f, 200}, {0.03f, 1.5e8f, 0.3f, 400}, {0.04f, 2e9f, 0.6f, 6000}}};
constexpr Table turtle{
    2000,
    2e6f,
    {{0.03f, 3e5f, 0.2f, 80}, {0.05f, 1.2e6f, 0.4f, 200}, {0.1f, 6e6f, 1.2f, 700}, {0.25f, 4.2e7f, 1.8f, 1800}}};
constexpr Table big_turtle{
    2500,
    2.5e6f,
    {{0.025f, 3e5f, 0.2f, 80}, {0.05f, 1.2e6f, 0.4f, 200}, {0.1f, 6e6f, 1.2f, 700}, {0.2f, 4.2e7f, 1.5f, 1800}},
    2};
constexpr Table lich{
    6000,
    6e6f,
    {{0.03f, 2.5e7f, 0.2f, 350}, {0.05f, 5e7f, 0.4f, 950}, {0.1f, 1.5e9f, 1.2f, 2000}, {0.25f, 2e10f, 1.8f, 19000}}};
constexpr Table bone_dragon{
    9000,
    9e6f,
    {{0.03f, 5e7f, 0.2f, 950}, {0.05f, 1e8f, 0.4f, 2000}, {0.1f, 7.5e9f, 1.2f, 7500}, {0.25f, 1.5e11f, 1.8f, 52000}}};

/// In the order of `Boss_kind`.
constexpr const Table* tables[]{&turtle, &crab, &lich, &big_turtle, &bone_dragon};

// `levels` is taken by value, so the sort leaves the player's own order alone. It must hold at
// least `count` entries.
float add_lowest(float sum, auto levels, int count) {
    std::ranges::sort(levels);
    return std::accumulate(levels.begin(), levels.begin() + count, sum);
}

}  // namespace

float upgrade_power(const PlayerState& player) {
    const float towers = add_lowest(0, player.tower_damage_up, 5);
    return add_lowest(add_lowest(towers, player.unit_damage_up, 2), player.hero_damage_up, 2);
}

std::optional<BossStrength> raid_strength(Boss_kind boss, int difficulty, int round, float power) {
    if (difficulty < 1 || difficulty > raid_difficulty_count) return {};
    // Boss_kind starts at 1, hence the step back by one. A new kind needs its table at the
    // matching place.
    const Table& table = *tables[int(boss) - 1];
    const Grade& grade = table.grades[difficulty - 1];
    const float r = float(std::min(round, table.round_cap)), p = std::min(power, table.power_cap);
    // For the big turtle at difficulty 1, round 100 and power 1000, health is (2500 + 300000) x 2
    // = 605000 and damage (20 + 80) x 2 = 200.
    return BossStrength{(r * p * grade.health_factor + grade.base_health) * table.multiple,
                        (r * grade.damage_factor + grade.base_damage) * table.multiple};
}

BossStrength infinity_strength(Boss_kind boss, int infinity) {
    // Only the plain turtle is halved: at infinity 10 it has 50000 health and 25 damage, the
    // others 100000 and 50.
    const float share = boss == Boss_kind::turtle ? 0.5f : 1;
    return {float(infinity) * 0.01f * 1e6f * share, float(infinity) * 5 * share};
}
