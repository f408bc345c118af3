/*
 * Checks how strong the raid bosses are, what moves them from one phase to the next and what must
 * not carry over into a later raid. Most tests meet a boss, cut its health with wound or take it
 * to phase 3 with provoke, and then read its phase, damage, bar colour or whether it can be hit.
 * Where a test gives up a raid and meets a boss again, it lets some time pass in between for the
 * old round to end.
 */
#include "battle/bosses/lasor_crab.h"
#include "battle/bosses/lava_attack.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "raid_field.h"

namespace {

int count_shown(const auto& pool) {
    return int(std::ranges::count_if(pool, &Component::shown));
}

// A boss may be on show and still be out of reach, so this asks whether its first part is active
// and on the layer of the enemies.
bool can_be_hit(const Shell_crab& boss) {
    return boss.Fase2[0]->active() && boss.Fase2[0]->object().layer() == Battle_layer::enemy;
}

TEST(BossStrength, FollowsTheRoundAndTheWeakestUpgradesUpToTheirCaps) {
    // The crab's row runs into a cap. Its base is 1,200,000, and a hundredth of round times power
    // would add 5000 x 9,000,000 x 0.01 = 450 million, but the health expected is just 160 million
    // over the base.
    const struct {
        Boss_kind boss;
        int difficulty, round;
        float power, health, damage;
    } cases[]{
        {Boss_kind::turtle, 3, 1500, 100, 6'015'000, 2500},    {Boss_kind::lich, 1, 100, 50, 25'000'150, 370},
        {Boss_kind::crab, 1, 5000, 9e6f, 161'200'000, 480},    {Boss_kind::big_turtle, 4, 1000, 1000, 84'400'000, 6600},
        {Boss_kind::bone_dragon, 4, 1000, 0, 1.5e11f, 53'800},
    };
    for (const auto& [boss, difficulty, round, power, health, damage] : cases) {
        const BossStrength strength = raid_strength(boss, difficulty, round, power).value();
        EXPECT_FLOAT_EQ(strength.HP, health);
        EXPECT_FLOAT_EQ(strength.Damage, damage);
    }
    // There is no fifth difficulty, so the result is empty.
    EXPECT_FALSE(raid_strength(Boss_kind::crab, 5, 1, 1));

    // The low levels are scattered among the 90s to show that the weakest count wherever they
    // stand: five towers give 1+2+3+4+5 = 15, two units 10+20 = 30 and two heroes 0+40 = 40, which
    // makes 85. With everything at level 1 the same sum is 9.
    PlayerState player;
    player.tower_damage_up = {90, 1, 90, 2, 90, 3, 90, 4, 90, 5, 90, 90, 90, 90};
    player.unit_damage_up = {90, 10, 20, 90, 90, 90};
    player.hero_damage_up = {90, 90, 90, 0, 90, 40};
    EXPECT_EQ(upgrade_power(player), 85);
}

TEST(Crab, HardensBelowHalfAndOnlyRagesOnTheHardDifficulties) {
    for (const int difficulty : {1, 3}) {
        RaidField game;
        Shell_crab& crab = game.meet(boss_crab, difficulty);
        EXPECT_EQ(count_shown(crab.Fase2), difficulty == 1 ? 2 : 3);
        const float damage = crab.Damage;
        game.wound(crab, 0.6);
        game.step();
        EXPECT_EQ(crab.Fase, 2);
        game.provoke(crab);
        // The damage must be unchanged 29 seconds into the last phase. By 64 seconds it has
        // doubled on difficulty 3 and stayed the same on difficulty 1.
        game.run(29);
        EXPECT_EQ(crab.Damage, damage);
        game.run(35);
        EXPECT_EQ(crab.Damage, difficulty == 1 ? damage : 2 * damage);
        EXPECT_EQ(crab.Fase2[0]->LCrab->Damage, crab.Damage);
    }
}

TEST(Crab, IsNotStillExposedFromTheRaidBefore) {
    RaidField game;
    Shell_crab& crab = game.meet(boss_crab, 1);
    // An exposed crab loses 150 to 200 from a blow of 100. In the next raid the same blow must
    // take exactly 100, which the text on the bar shows.
    crab.Attack_time = true;
    const double full = crab.Boss_HP;
    crab.Damage_boss(100);
    EXPECT_NEAR(full - crab.Boss_HP, 175, 25);
    game.gate().giveup_yes(true);
    game.run(1);
    game.meet(boss_crab, 1).Damage_boss(100);
    EXPECT_EQ(crab.HP__text->text(), "1,200,008/1,200,108");  // 1200 x 9 x 0.01 over the base
}

constexpr Colour white{1, 1, 1}, black{0, 0, 0};

TEST(BossBar, EveryBossComesOnWhite) {
    RaidField game;
    for (int boss = 0; boss < boss_count; ++boss) {
        Shell_crab& met = game.meet(boss, 1);
        // Black stands in for a colour left by a late phase, so a bar that is not reset would be
        // noticed.
        met.HP_->colour = black;
        game.gate().giveup_yes(true);
        game.run(1);
        EXPECT_EQ(game.meet(boss, 1).HP_->colour, white) << "boss " << boss;
        game.gate().giveup_yes(true);
        game.run(1);
    }
}

TEST(Turtles, HardenTwiceAndTheFirstToFallLiesStill) {
    RaidField game;
    Shell_crab& first = game.meet(boss_turtles, 2);
    // The shares lie on either side of the two turning points: 0.75 is still phase 1, 0.65 is
    // phase 2 and 0.45 is phase 3.
    const std::tuple<double, int, Colour> phases[]{{0.75, 1, white}, {0.65, 2, rgb(0x4aa0ff)}, {0.45, 3, black}};
    for (const auto& [share, phase, colour] : phases) {
        game.wound(first, share);
        game.step();
        EXPECT_EQ(first.Fase, phase);
        EXPECT_EQ(first.HP_->colour, colour) << "phase " << phase;
    }
    first.Damage_boss(1e30f);
    const Vec3 grave = first.position();
    // The second turtle goes through its phases while the first lies dead, so anything that wakes
    // both would move the first or make it hittable again.
    game.provoke(game.turtle(1));
    game.run(21);
    EXPECT_TRUE(game.turtle(1).Busset);
    EXPECT_TRUE(first.shown() && game.state().round_running());
    EXPECT_FALSE(first.Busset || can_be_hit(first));
    EXPECT_EQ(first.position(), grave);
}

TEST(Turtles, AreFollowedByTheBigOneMoreOftenTheHarderTheRaid) {
    RaidField game;
    // Forty raids should bring the big turtle about 8 times (a fifth) on difficulty 1 and 32 times
    // (four fifths) on difficulty 4. The margin of 7 keeps the two ranges, 1 to 15 and 25 to 39,
    // apart.
    for (const auto& [difficulty, expected] : {std::pair{1, 8}, {4, 32}}) {
        int risen = 0;
        for (int raid = 0; raid < 40; ++raid) {
            game.meet(boss_turtles, difficulty).Damage_boss(1e30f);
            game.turtle(1).Damage_boss(1e30f);
            ASSERT_EQ(game.turtle(2).shown(), game.state().round_running());
            ASSERT_EQ(game.turtle(2).shown(), game.gate().Big_totue);
            risen += game.turtle(2).shown();
            // This blow ends the round if the big turtle rose, so the next raid can start either
            // way.
            game.turtle(2).Damage_boss(1e30f);
            ASSERT_FALSE(game.state().round_running());
        }
        EXPECT_NEAR(risen, expected, 7);
    }
}

TEST(Lich, CannotBeHitUntilItsLastWarriorAndItsLastGiantHaveFallen) {
    RaidField game;
    LichBoss& lich = game.lich();
    game.meet(boss_lich, 4);
    game.wait(9);
    EXPECT_EQ(count_shown(lich.Rich_Skel_Magic), 33);
    EXPECT_EQ(count_shown(lich.Rich_Skel_warrior), 16);
    EXPECT_EQ(lich.Fase, 1);
    // The test strikes down just the last warrior in the list, and the lich must move on to its
    // giants within three seconds.
    lich.Rich_Skel_warrior.back()->DDeath();
    game.wait(3);
    EXPECT_EQ(count_shown(lich.Rich_buha), 8);
    EXPECT_EQ(lich.Fase, 2);
    EXPECT_FALSE(can_be_hit(lich));
    lich.Rich_buha.back()->DDeath();
    EXPECT_TRUE(game.wait_for([&] { return lich.Fase == 3; }, 1));
    EXPECT_TRUE(can_be_hit(lich));
}

TEST(Lich, LaunchesItsBatsFromTheSamePlacesInEveryRaid) {
    RaidField game;
    game.meet(boss_lich, 1);
    const Vec3 first = game.lich().Rich_magic[0]->position();
    game.wait(1);
    game.gate().giveup_yes(true);
    game.wait(0.5f);
    game.meet(boss_lich, 1);
    EXPECT_LT(distance(game.lich().Rich_magic[0]->position(), first), 1);
}

TEST(BoneDragon, LandsAfterHalfAMinuteAndHoldsItsGroundWhileItsDrakesFly) {
    RaidField game;
    BoneDragon& dragon = game.dragon();
    game.meet(boss_bone_dragon, 4);
    game.wait(9);
    game.kill_all();
    game.run(28);
    EXPECT_EQ(dragon.Fase, 1);
    // Landing is a state of its own between phases 1 and 2, and the dragon cannot be hit until it
    // is over.
    ASSERT_TRUE(game.run_until([&] { return dragon.Fase == BoneDragon::landing; }, 3));
    EXPECT_FALSE(can_be_hit(dragon));
    ASSERT_TRUE(game.run_until([&] { return dragon.Fase == 2; }, 4));
    EXPECT_TRUE(can_be_hit(dragon));
    game.run(15);
    EXPECT_EQ(count_shown(dragon.drakes), 2);
    EXPECT_EQ(dragon.Fase, 2);
    EXPECT_TRUE(game.run_until([&] { return dragon.Fase == 3; }, 40));
    EXPECT_EQ(count_shown(dragon.drakes), 0);
}

}  // namespace
