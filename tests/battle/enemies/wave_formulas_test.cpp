/*
 * Pins enemy waves, the stats of their units and the gold for kills to known numbers at chosen
 * levels. Waves are checked in two ways: expect_groups compares them group by group, where order
 * matters, and units_of reduces them to a head count per scale. Each test hands one generator with
 * a constant seed to its cases in turn. The expectations therefore leave room for chance: any kind
 * passes where the wave draws one, and hit points and gold need only stay within a range.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "battle/enemies/kill_gold.h"
#include "battle/enemies/wave_composition.h"
#include "battle/enemies/wave_stats.h"
#include "platform/scene/random.h"

namespace {

using enum Spawn_scale;
constexpr int drawn = -1;  // a kind that the wave draws at random

// Takes the expected groups by value because it fills in their drawn kinds before comparing. A
// failed size check leaves this helper at once, which keeps the indexing below in range, but the
// calling test goes on to its next wave.
void expect_groups(const WaveInfo& wave, std::vector<SpawnGroup> expected) {
    ASSERT_EQ(wave.groups.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Copying the kind from the wave makes that one field match, so a drawn group is still
        // held to its scale and its number. For {siege, drawn, 2}, two siege units of whatever
        // kind pass, while three do not.
        if (expected[i].Enemy_kind == drawn) expected[i].Enemy_kind = wave.groups[i].Enemy_kind;
        EXPECT_EQ(wave.groups[i], expected[i]) << "group " << i;
    }
}

// Adds up Enemy_num over the groups of one scale and counts the others as zero. In the level 25
// wave below, siege comes in three groups of 2, which gives 6; a scale that is absent gives 0.
int units_of(const WaveInfo& wave, Spawn_scale scale) {
    return std::accumulate(wave.groups.begin(), wave.groups.end(), 0, [&](int sum, const SpawnGroup& group) {
        return sum + (group.Enemy_scale == scale ? group.Enemy_num : 0);
    });
}

TEST(WaveComposition, GroupsComeInTheirOrder) {
    Random rand(1);
    expect_groups(waves::normal_wave(5, rand), {{small, 0, 3},
                                                {small, 3, 3},
                                                {small, 6, 3},
                                                {small, drawn, 1},
                                                {small, 1, 3},
                                                {small, 4, 3},
                                                {small, drawn, 1},
                                                {small, 7, 3},
                                                {small, 2, 3},
                                                {small, 8, 3},
                                                {small, drawn, 1},
                                                {small, 5, 3}});
    // The same nine kinds, 0 to 8, now come 9 at a time instead of 3, with siege, middle and kind
    // 36 groups placed between them. Moving a group fails the test even when the totals stay the
    // same.
    expect_groups(waves::normal_wave(25, rand),
                  {{small, 0, 9},      {small, 3, 9},      {small, 6, 9},     {small, 36, 2},    {siege, drawn, 2},
                   {small, drawn, 3},  {middle, drawn, 1}, {small, 36, 2},    {small, 1, 9},     {small, 4, 9},
                   {small, drawn, 3},  {small, 7, 9},      {siege, drawn, 2}, {small, 2, 9},     {siege, drawn, 2},
                   {middle, drawn, 1}, {small, 36, 2},     {small, 8, 9},     {small, drawn, 3}, {small, 5, 9}});
    expect_groups(waves::normal_wave(39, rand), {{middle, drawn, 1}, {middle, drawn, 1}, {large, 1, 1}});
    expect_groups(waves::getCrab_info(41, 3, rand), {{small, 9, 15},
                                                     {middle, drawn, 8},
                                                     {small, drawn, 13},
                                                     {small, 12, 14},
                                                     {small, 15, 14},
                                                     {siege, drawn, 6},
                                                     {small, drawn, 13},
                                                     {small, 13, 14},
                                                     {small, 16, 14},
                                                     {small, drawn, 13},
                                                     {small, 14, 14},
                                                     {small, 17, 14}});
}

// Checks totals only, so a regrouping that keeps the head count passes here and is caught by the
// test above.
TEST(WaveComposition, HeadCountsStepAtTheirLevels) {
    struct Case {
        int level, small_num, middle_num, large_num, siege_num, tower_num;
    };
    // Several levels sit on either side of a step. From 15 to 16 the small units fall from 84 to
    // 57 while 3 siege units appear; from 1475 to 1500 the large ones fall from 46 to 2. A changed
    // boundary or rate shows up as a wrong count in one of these rows.
    const Case cases[] = {{1, 9, 0, 0, 0, 0},       {10, 57, 0, 1, 0, 0},      {15, 84, 0, 0, 0, 0},
                          {16, 57, 0, 0, 3, 0},     {43, 159, 2, 0, 0, 0},     {301, 354, 0, 0, 96, 0},
                          {310, 363, 0, 0, 99, 0},  {510, 381, 30, 0, 123, 0}, {1475, 381, 0, 46, 144, 0},
                          {1500, 135, 10, 2, 8, 0}, {2000, 135, 10, 3, 8, 0},  {3000, 17, 10, 8, 0, 4},
                          {8000, 17, 10, 12, 0, 8}, {15000, 17, 10, 12, 0, 4}, {30001, 0, 10, 12, 0, 4}};
    Random rand(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const WaveInfo wave = waves::normal_wave(c.level, rand);
        EXPECT_EQ(units_of(wave, small), c.small_num);
        EXPECT_EQ(units_of(wave, middle), c.middle_num);
        EXPECT_EQ(units_of(wave, large), c.large_num);
        EXPECT_EQ(units_of(wave, siege), c.siege_num);
        // The last column is counted as tower up to level 30000 and as great_tower from 30001, so
        // the final row expects its 4 under the other scale.
        EXPECT_EQ(units_of(wave, c.level > 30000 ? great_tower : tower), c.tower_num);
    }
    EXPECT_EQ(waves::group_num(0, 18), 7) << "20 x 0.35 is exactly 7 in single precision";
    // One level apart, the count of middle units jumps from 6 to 90, which pins the step to
    // exactly 495.
    EXPECT_EQ(units_of(waves::boss_pary(494, rand), middle), 6);
    EXPECT_EQ(units_of(waves::boss_pary(495, rand), middle), 90);
}

TEST(WaveStats, GrowByTheBandOfTheLevel) {
    struct Case {
        int level;
        Spawn_scale scale;
        int kind;
        float least_hp, most_hp, damage, top_speed;
    };
    // Each row gives the lowest and highest hit points allowed, one damage figure and an upper
    // limit for speed. Levels 500 and 501 lie on either side of a band edge, though their rows
    // also differ in kind.
    const Case cases[] = {{16, small, 0, 133.6f, 156.1f, 10.1f, 1.302f},
                          {500, siege, 0, 26775, 32110, 58.5f, 1.7425f},
                          {501, siege, 1, 21515, 25804, 107.2f, 2.4f},
                          {1500, small, 0, 606820, 1010990, 975.25f, 2.7f},
                          {1500, middle, 0, 1456550, 2080700, 1272.25f, 2.7f}};
    const Unit base{100, 10, 0, 2, 0, 1};
    Random rand(3);
    for (const Case& c : cases) {
        // Hit points vary from draw to draw, so one unit would prove little about the range.
        // Damage has to come out the same, within 0.01, in all 50 draws.
        for (int draw = 0; draw < 50; ++draw) {
            // The strength comes from the full level, but the growth argument is counted from
            // level 15: level 16 passes 1 and level 1500 passes 1485.
            const Unit unit =
                WaveStrength::of_level(c.level).Round_unitIncle(base, c.level - 15, c.scale, c.kind, rand);
            ASSERT_GE(unit.HP, c.least_hp) << c.level;
            ASSERT_LE(unit.HP, c.most_hp) << c.level;
            ASSERT_NEAR(unit.Damage, c.damage, 0.01f) << c.level;
            // The small allowance absorbs float rounding for a unit that sits right at its top
            // speed.
            ASSERT_LE(unit.move_Speed, c.top_speed + 1e-4f) << c.level;
        }
    }
}

TEST(KillGold, BonusesMultiplyAndLateGoldPassesThirtyTwoBits) {
    struct Case {
        int level;
        GoldBonuses bonuses;
        double least, most;
    };
    // Bonuses that a row does not name keep their defaults. In the two middle rows the highest
    // gold is twice the lowest, 84 to 168 and 1136 to 2272, so bonuses scale both ends alike. The
    // last row starts at 3.09e9, beyond the 2,147,483,647 that a signed 32-bit integer can hold,
    // so a narrower type on the way would break it.
    const Case cases[] = {{1, {}, 3, 7},
                          {100, {.auto_start = true}, 84, 168},
                          {100, {.win_stack = 50, .Glod_up = 5, .alliance_skill = 5, .double_gold = true}, 1136, 2272},
                          {30000, {.win_stack = 200000, .double_gold = true}, 3.09e9, 4.28e9}};
    Random rand(4);
    for (const Case& c : cases) {
        for (int draw = 0; draw < 50; ++draw) {
            const double gold = wave_kill_gold(2, c.level, c.bonuses, rand);
            ASSERT_GE(gold, c.least) << c.level;
            ASSERT_LE(gold, c.most) << c.level;
            // Gold is carried as a double but must be a whole number, even after fractional
            // bonuses.
            ASSERT_EQ(gold, std::floor(gold));
        }
    }
}

}  // namespace
