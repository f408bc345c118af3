/*
 * Follows raid units through lane orders, throws and falls, and reads their place and health at
 * set moments. The times matter: several waits end just before or just after the change that the
 * next check looks for.
 */
#include "battle/allies/ally_slime.h"
#include "battle/enemies/enemy_gate.h"
#include "parade_ground.h"
#include "platform/visuals/health_bar.h"
#include "platform/widgets/image.h"

namespace {

using RaidMode = ParadeGround;

TEST_F(RaidMode, ALaneOrderIsWalkedAndHeldBeforeTheFightGoesOn) {
    CharAlly& soldier = field(minimi(minimi_sword));
    Straw& boss = straw({0, 0, 3}, Kind::slime, Unit::boss_part);
    soldier.Boss_raid();
    soldier.Boss_raid();  // once for each of two bosses
    // The order leads from x = 12 to about 16. After 3.3 seconds the soldier is there and still at
    // his old z; the fight with the boss has to follow within 8 more.
    soldier.Move_unit(2);
    game.wait(1);
    EXPECT_NEAR(soldier.position().x, 15, 0.06f);
    game.wait(2.3f);
    EXPECT_GE(soldier.position().x, 15.9f);
    EXPECT_NEAR(soldier.position().z, spot.z, 0.1f);
    EXPECT_TRUE(game.wait_for([&] { return struck() > 0; }, 8));
    EXPECT_FALSE(boss.sel_target) << "nobody is engaged in a raid";
}

TEST_F(RaidMode, AThrownHeroLandsAtTheWallAndIsDeafToOrdersUntilHeIsUp) {
    CharAlly& leader = hero(minimi_shield, 1);
    leader.Boss_raid();
    leader.fly_death(250);
    EXPECT_FLOAT_EQ(leader.HP_bar->fill, 0.75f);
    EXPECT_FLOAT_EQ(leader.skill_hp->fill(), 0.75f);
    game.wait(1.25f);
    EXPECT_GT(leader.position().y, 2.7f);
    game.wait(7);
    EXPECT_LT(leader.position().z, 2.1f);
    EXPECT_FLOAT_EQ(leader.position().y, 1.18f);
    // 8.25 seconds after the throw he is down at the wall and ignores the order; 0.4 seconds later
    // he takes it.
    leader.Move_R(true);
    EXPECT_FALSE(leader.Move_Raid);
    game.wait(0.4f);
    leader.Move_R(true);
    EXPECT_TRUE(leader.Move_Raid);
    EXPECT_EQ(leader.unit.HP, 750);
}

TEST_F(RaidMode, NeitherAThrowNorAnOrderOutlastsTheRound) {
    CharAlly& rider = field(minimi(minimi_spear));
    rider.Boss_raid();
    rider.fly_death(1);
    game.wait(0.8f);
    // Stands for an order still pending when restart() begins him anew.
    rider.Move_Raid = true;
    rider.object().restart();
    const Vec3 start = rider.position();
    game.wait(0.5f);
    EXPECT_EQ(rider.unit.HP, 1000);
    EXPECT_FLOAT_EQ(start.y, 1.18f);
    rider.Boss_raid();
    game.wait(0.5f);
    EXPECT_EQ(rider.position(), start);
}

TEST_F(RaidMode, AnUndeadPetBleedsThroughAThrowButNotThroughAPauseAndComesDown) {
    CharAlly& pet = game.sole<Enemy_Gate>().My_pet[1]->child(0).need<CharAlly>();
    pet.initunit_undead(10'000, 5, scene.add("grave", spot));
    // A throw without damage, so the health lost is bleeding alone: 10 steps take 1000, or 100
    // each.
    pet.fly_death(0);
    game.step(10);
    EXPECT_EQ(pet.unit.HP, 9000);
    scene.time.scale = 0;
    game.step(10);
    EXPECT_EQ(pet.unit.HP, 9000);
    scene.time.scale = 1;
    game.wait(1);
    EXPECT_FLOAT_EQ(pet.position().y, 1.18f);
}

TEST_F(RaidMode, ASlimePetIsKnockedAwayAndItsBuffWearsOff) {
    AllySlime& pet = game.sole<Enemy_Gate>().My_pet[0]->child(0).need<AllySlime>();
    pet.initUnit(100, 11, {}, scene.add("puddle", spot));
    pet.buff(0.5f);
    pet.fly_death(spot - axis_x, true);
    game.wait(1.1f);
    EXPECT_NEAR(distance(pet.position(), spot + axis_x * 2.f), 0, 0.05f);
    // 11 * 1.5 is 16.5, and the fraction is dropped.
    EXPECT_EQ(pet.unit.Damage, 16);
    // One second of waiting now passes 30 game seconds.
    scene.time.scale = 30;
    game.wait(1);
    EXPECT_EQ(pet.unit.Damage, 11);
}

}  // namespace
