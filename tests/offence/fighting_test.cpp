/*
 * Sets up small fights by placing units, slimes and towers on the lane, then lets game time pass
 * and reads health, targets and counters. Nearly all start from a silenced battle, so that each
 * blow comes from something the test placed. The last test leaves the opponent running, because
 * its own timetable is what is checked there.
 */
#include "offence/lane_battle.h"
#include "offence/lobbed_shots.h"
#include "offence/offence_bollet.h"

namespace {

using enum Offence_Ally::Kind;
using lane::at;

struct Fighting : testing::Test {
    Fighting() { game.quieten(); }

    LaneBattle game;
};

TEST(Units, EveryKindHurtsSlimesTowersAndTheCastleFromTheLanesEdge) {
    for (const auto kind : {swordsman, shieldman, mage, archer, rider, gunner}) {
        SCOPED_TRACE(kind);
        LaneBattle game;
        game.quieten();
        // True only if the first loss seen within 15 seconds is exactly 5, the blow that ally()
        // gives its units.
        const auto comes_to_harm = [&](const HitPoints& health) {
            const float before = health.left();
            return game.wait_for([&] { return health.left() < before; }, 15) && health.left() == before - 5;
        };
        game.ally(kind, at(-2.8f, -5), true);
        Offence_Slime& slime = game.slime(at(-2, 2));
        EXPECT_TRUE(comes_to_harm(slime.health));
        // 120 is the slime's full health. Each target has to go before the unit turns to the next:
        // slime, tower, castle.
        slime.unit_damage(120, nullptr);
        Enemy_Build& tower = game.tower(0);
        EXPECT_TRUE(comes_to_harm(tower.health));
        tower.Build_Damage(100);
        EXPECT_TRUE(comes_to_harm(game.opponent().Slime_Catles->health));
    }
}

TEST_F(Fighting, SlimesFromBothEdgesFindTheCastle) {
    for (const float x : {-4.f, 4.2f}) {
        Offence_Slime& slime = game.slime(at(x, 0), true);
        // Read anew for each slime, since the castle keeps the damage done by the one before.
        const float before = game.castle().Build_HP;
        EXPECT_TRUE(game.wait_for([&] { return game.castle().Build_HP < before; }, 15)) << x;
        slime.unit_damage(120, nullptr);
    }
}

TEST_F(Fighting, TheOrderSendsUnitsOutAndHomeAgain) {
    const Offence_Ally& unit = game.ally(swordsman, at(1, -5));
    game.tap("\"ATTACK\"");
    // Three seconds take the unit three units up the lane, from -5 to -2; the way home then ends
    // at the place where it started.
    game.wait(3);
    EXPECT_NEAR(distance(unit.position(), at(1, -2)), 0, 0.1f);
    game.tap("\"DEFENCE\"");
    game.wait(4);
    EXPECT_NEAR(distance(unit.position(), at(1, -5)), 0, 0.11f);
}

TEST_F(Fighting, ASlimeCallsForHelpAndTakesNoOrderWhileEngaged) {
    const Offence_Slime &sentry = game.slime(at(0, 1)), &neighbour = game.slime(at(0, 4)),
                        &far_off = game.slime(at(4, 7));
    const Object& intruder = game.ally(shieldman, at(0, -3)).object();
    // The intruder is 4 away from the sentry and 7 from the neighbour, which takes it as target
    // through the sentry's call.
    game.step(3);
    EXPECT_EQ(neighbour.Defence_target, &intruder);
    game.opponent().advance(true);
    EXPECT_FALSE(sentry.advance_on);
    EXPECT_TRUE(far_off.advance_on);
}

TEST_F(Fighting, ASlimeDiesOnceAndForgetsItsLastLife) {
    // This bystander keeps the count at 1 after the kill, so a death counted twice would show as
    // 0.
    game.slime(at(4, 7));
    Offence_Ally& shooter = game.ally(gunner, at(0, -3));
    Offence_Slime& slime = game.slime(at(0, 0), true);
    ASSERT_TRUE(game.wait_for([&] { return shooter.bollet->shown(); }, 3));
    // The shot is still in the air and arrives at a slime that is already dead.
    slime.unit_damage(120, nullptr);
    game.wait(1);
    EXPECT_EQ(game.opponent().Red_count, 1);

    // The pool hands out its first hidden member, so the same object starts a new life here. Its
    // attack must not reach the shooter it fought before.
    ASSERT_EQ(&game.slime(at(0, 4)), &slime);
    slime.Offence_Attack();
    EXPECT_EQ(shooter.health.left(), 100);
}

TEST_F(Fighting, ALobbedShotKeepsItsTimeOnABorderAndHitsOnlyItsTarget) {
    Offence_Slime &target = game.slime(at(0, 4)), &bystander = game.slime(at(0, 4));
    Offence_arrow& arrow = *game.ally(archer, at(0, -6)).Arrow;
    // The order matters: a range of 2 lies on a border and keeps the 1.2 of the flight before it,
    // while 1 gives 0.4 and 3 gives 0.6.
    for (const auto& [range, time] : {std::pair{4.f, 0.6f}, {5, 1.2f}, {2, 1.2f}, {1, 0.4f}, {3, 0.6f}}) {
        arrow.fly(at(0, 4 - range), &target.object(), 5, nullptr);
        EXPECT_EQ(arrow.flight_time(), time) << range;
    }
    // The target steps aside in mid-flight and the bystander stays where the arrow comes down;
    // neither may lose any of their 2 * 120 health.
    target.object().set_position(at(3, 4));
    game.wait(1);
    EXPECT_FALSE(arrow.shown());
    EXPECT_EQ(target.health.left() + bystander.health.left(), 240);

    arrow.fly(at(0, 0), nullptr, 5, nullptr);
    EXPECT_FALSE(arrow.shown() || arrow.Shadow->shown());
}

TEST_F(Fighting, AChargedBulletCallsLightningDown) {
    Offence_Slime& target = game.slime(at(0, 4));
    game.ally(gunner, at(0, -6)).bollet->fly(at(0, 0), target.object(), 10, true, nullptr);
    game.wait(0.5f);
    // 120 - 98 = 22: the bullet's own 10 and 12 more from the lightning.
    EXPECT_EQ(target.health.left(), 98);
}

TEST_F(Fighting, ATowerSparesTheNewestUnitInReach) {
    game.tower(0);
    Offence_Ally &first = game.ally(archer, at(-3.7f, -0.4f)), &second = game.ally(archer, at(-3, -0.4f));
    first.Skill = second.Skill = true;
    game.wait(4);
    EXPECT_EQ(first.health.left(), 80);
    EXPECT_EQ(second.health.left(), 100);
}

TEST(Opponent, GathersForThirtySecondsAndBuildsOnlyThreeTowers) {
    LaneBattle game;
    Enemy_Manager& opponent = game.opponent();
    game.wait(29.9f);
    EXPECT_EQ(opponent.Red_count, 5);
    EXPECT_FALSE(opponent.On_advance);

    // An army too large to attack keeps the slimes at home.
    game.offence().unit_pop = 100;
    int built = 0;
    for (int second = 0; second < 130; ++second, game.wait(1)) {
        for (Enemy_Build* tower : opponent.Tower_pos) {
            // Each standing tower is counted once and torn down in the same second, so its place
            // is free and only the limit of three can stop further building.
            built += tower->shown();
            tower->Build_Damage(100);
        }
    }
    EXPECT_EQ(built, 3);
    EXPECT_EQ(opponent.Red_count, 25);

    // The same 25 slimes that stayed home against 100 units march against 83.
    game.offence().unit_pop = 83;
    game.wait(1);
    EXPECT_TRUE(opponent.On_advance);
}

}  // namespace
