/*
 * Rolls the materials of a won raid with the text that announces them, and names its ranking
 * board. The purses are indexed by boss and then by difficulty, so their rows must keep the order
 * of the boss constants.
 */
#include "battle/enemies/raid_rewards.h"

#include <fmt/format.h>

#include <array>

#include "platform/scene/random.h"

namespace {

template <class T>
using ByDifficulty = std::array<T, raid_difficulty_count>;

struct Loot {
    Material_slot material;
    ByDifficulty<int> least;
    const char* korean;
    const char* english;
};

struct Purse {
    Loot loot;  // one more than `least` half of the time
    ByDifficulty<const char*> english_difficulty;
};

constexpr ByDifficulty<const char*> korean_difficulty{"쉬움 난이도", "보통 난이도", "어려움 난이도",
                                                      "매우 어려움 난이도"};

constexpr Purse purses[boss_count] = {
    {{material_crab_shell, {6, 7, 9, 16}, "크라서스의 껍질조각", "The bark of Krasus"},
     {"Easy", "Nomal", "difficult", "Very difficult"}},
    {{material_turtle_shell, {3, 5, 7, 13}, "거북들의 껍질조각", "The shell of a turtle"},
     {"Easy", "Nomal", "difficulty", "Very difficulty"}},
    {{material_lich_bone, {3, 5, 7, 13}, "리치의 뼛조각", "Lich's bone"},
     {"Easy", "Nomal", "Difficult", "Very Difficult"}},
    {{material_shin_bone, {3, 5, 7, 13}, "정강이 뼈", "shine bone"}, {"Easy", "Nomal", "Difficult", "Very Difficult"}},
};

constexpr Loot black_shell{material_big_turtle_shell, {3, 5, 7, 12}, "검은거북 껍질조각", "shell of a Black turtle"};
constexpr Loot head_bone{material_head_bone, {1, 2, 3, 5}, "거대 머리 뼈", "Big Head bone"};

}  // namespace

RaidReward roll_raid_reward(int raid, bool big_turtle, int bonus, bool korean, Random& rand) {
    // Difficulties count from 1, the table columns from 0.
    const int boss = boss_of_raid(raid), difficulty = difficulty_of_raid(raid) - 1;
    RaidReward reward{.text = korean ? korean_difficulty[difficulty] : purses[boss].english_difficulty[difficulty]};
    // Adds the item and its line of text together, so the announced amount is the one paid.
    const auto add = [&](const Loot& loot, int extra) {
        const int amount = loot.least[difficulty] + extra;
        reward.items.push_back({loot.material, amount});
        reward.text += fmt::format("\n{} X{}", korean ? loot.korean : loot.english, amount);
    };
    // The hardest crab raid pays 16, plus 0 or 1 from the draw, plus the bonus: 16 to 18 pieces.
    add(purses[boss].loot, rand.range(0, 2) + bonus);
    if (boss == boss_turtles && big_turtle) add(black_shell, bonus);
    // The head bone is a fixed amount, without draw or bonus.
    if (boss == boss_bone_dragon) add(head_bone, 0);
    return reward;
}

std::string Boss_rank_key(int raid) {
    // The boss number picks the letter, so the letters must follow the order of the boss
    // constants.
    return fmt::format("{}{}", "ctrb"[boss_of_raid(raid)], difficulty_of_raid(raid));
}
