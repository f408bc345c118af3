/*
 * Checks whom the troops attack, how hard and when, on straw enemies that record each blow. A test
 * sets up a soldier and one or more straws, starts the attack directly or lets the game run, then
 * compares the blows. Tests that loop over cases clear the field after each, so that straws and
 * blows do not carry over.
 */
#include "battle/allies/minimi_shots.h"
#include "battle/allies/weapon_attack.h"
#include "parade_ground.h"

namespace {

using Attacks = ParadeGround;

// The small enemy must be the target before the large one appears, or the test would not show a
// change. The large one also stands farther off, 5 against 1, so distance cannot explain the
// choice.
TEST_F(Attacks, AHeroTakesALargeEnemyOverTheSmallOneThatHeHas) {
    CharAlly& leader = field(*troops.Hero[minimi_sword]);
    Straw& small = straw({0, 0, 1});
    game.step(2);
    ASSERT_EQ(leader.sel_target, &small.object());
    Straw& large = straw({5, 0, 0}, Kind::slime, Unit::middle);
    game.step();
    EXPECT_EQ(leader.sel_target, &large.object());
}

TEST_F(Attacks, OnlyRangedTroopsGoForFlyers) {
    straw({0, 4, 5}).object().set_layer(Battle_layer::flyer);
    EXPECT_FALSE(field(minimi(minimi_sword)).sel_target);
    EXPECT_TRUE(field(minimi(minimi_gun)).sel_target);
}

// Six enemies are in reach and four are struck. The oldest is left out although it is the selected
// target, so the selection does not earn it a place.
TEST_F(Attacks, AHeroSweepsTheFourNewest) {
    CharAlly& leader = hero(minimi_sword, 1);
    crowd(6, {0, 0, 1.2f});
    leader.sel_target = &straws[0]->object();
    leader.set_Attack();
    EXPECT_EQ(struck(), 4);
    EXPECT_TRUE(straws[0]->blows.empty());
}

TEST_F(Attacks, SquadSkillsAddToTheBlow) {
    struct Case {
        Minimi_kind troop;
        Kind target;
        Blows blows;
    };
    // The blows are listed in the order they land. Siege engines take less from some: the gun's
    // 100 and 40 on a slime become 70 and 28 on a ram.
    const Case cases[]{{minimi_sword, Kind::walker, {100, 50}}, {minimi_sword, Kind::ballista, {100, 40}},
                       {minimi_shield, Kind::slime, {30, 100}}, {minimi_shield, Kind::ram, {20, 100}},
                       {minimi_spear, Kind::walker, {50, 100}}, {minimi_spear, Kind::catapult, {30, 100}},
                       {minimi_magic, Kind::slime, {100, 50}},  {minimi_gun, Kind::slime, {100, 40, 22.4f}},
                       {minimi_gun, Kind::ram, {70, 28, 16}}};
    state.minimi_skill2.fill(100);
    for (const auto& [troop, kind, blows] : cases) {
        SCOPED_TRACE(testing::Message() << "troop " << troop << " on " << int(kind));
        CharAlly& soldier = pose(minimi(troop));
        Straw& enemy = straw({0, 0, 2.5f}, kind);
        soldier.sel_target = &enemy.object();
        // The means of attack follows from what the soldier carries: magic first, then a gun, and
        // otherwise the plain blow.
        soldier.Magic ? soldier.set_Magic() : soldier.Shooter ? soldier.Fire_gun() : soldier.set_Attack();
        game.wait(2.2f);
        EXPECT_EQ(blows_on(enemy), blows);
        EXPECT_EQ(enemy.source, soldier.what_setAttack);
        clear_field();
    }
}

// In the cases above, a shield soldier with this skill deals a slime 30 and then 100. Here the
// enemy falls to the first blow, so the 100 must not be recorded.
TEST_F(Attacks, ATargetThatTheQuakeKillsIsNotHitAgain) {
    state.minimi_skill2.fill(100);
    Straw& enemy = straw({0, 0, 0.5f});
    enemy.brittle = true;
    field(minimi(minimi_shield));
    game.wait(1.5f);
    EXPECT_EQ(blows_on(enemy), Blows{30});
}

TEST_F(Attacks, TheGunBuffSetsEachShotsForceAndLightning) {
    struct Case {
        bool of_hero;
        int level;
        Blows blows;
    };
    // A hero's shot has 0.7 of the soldier's force at the same level: 77 against 110, and 87.5
    // against 125. The second blow is the lightning, which a soldier gains at level 3 and a hero
    // already at level 2.
    const Case cases[]{
        {false, 1, {110}}, {false, 2, {125}}, {false, 3, {140, 67.2f}}, {true, 1, {77}}, {true, 2, {87.5f, 60}}};
    for (const auto& [of_hero, level, blows] : cases) {
        CharAlly& gunner = of_hero ? hero(minimi_gun, 1) : pose(minimi(minimi_gun));
        Straw& enemy = straw({0, 0, 5});
        gunner.Gun_manbuff = level;
        gunner.sel_target = &enemy.object();
        gunner.Fire_gun();
        game.wait(0.5f);
        EXPECT_EQ(blows_on(enemy), blows) << of_hero << level;
        clear_field();
    }
}

// The same bullet is hidden in mid-flight and fired again. The two targets lie on opposite sides,
// at -8 and 3, so a bullet that kept its old course would end far from the second.
TEST_F(Attacks, ABulletThatWasCutShortFollowsItsNextTarget) {
    Gun_Boulet& bullet = *minimi(minimi_gun).Shooter;
    Straw &fallen = straw({-8, 0, 0}), &next = straw({3, 0, 0});
    bullet.fly(spot, fallen, 1, false, false, 0);
    fallen.hide();
    game.step(2);
    bullet.hide();
    bullet.fly(spot, next, 1, false, false, 0);
    game.wait(1);
    EXPECT_LT(distance(bullet.position(), next.position()), 0.4f);
}

TEST_F(Attacks, AMageWaitsForHisShotWhereTheHeroHasFourMore) {
    Straw& enemy = straw({0, 0, 12});
    for (const auto& [mage, hits] : {std::pair(&pose(minimi(minimi_magic)), 1), {&hero(minimi_magic, 1), 5}}) {
        enemy.blows.clear();
        // Seven calls in a row must still give a single casting: one hit from the soldier, five
        // from the hero. The hits have to land between 1.4 and 1.6 seconds later.
        for (int i = 0; i < 7; ++i) mage->set_Magic();
        game.wait(1.4f);
        EXPECT_TRUE(enemy.blows.empty());
        game.wait(0.2f);
        EXPECT_EQ(enemy.blows.size(), hits);
    }
}

TEST_F(Attacks, AnAwakenedWeaponBurstsOnSixWithItsElement) {
    const std::pair<Minimi_kind, float> cases[]{
        {minimi_sword, 600}, {minimi_shield, 500}, {minimi_magic, 500}, {minimi_spear, 1200}, {minimi_gun, 500}};
    // The position in `cases` is also the index into `Awake_Weapon`, so the order of the list
    // matters. The array is reset for each case, which leaves one weapon awakened at a time.
    for (int weapon = 0; const auto& [troop, blow] : cases) {
        SCOPED_TRACE(troop);
        state.Awake_Weapon = {};
        state.Awake_Weapon[weapon++] = 10;
        CharAlly& soldier = field(minimi(troop));
        soldier.object().set_position(spot - axis_z * 60.f);  // out of sight, so that he only stands
        soldier.turn_tar(nullptr);
        crowd(8, {0, 0, 3});
        EXPECT_TRUE(soldier.Mesh_effect->shown());
        ASSERT_TRUE(game.wait_for([&] { return struck() > 0; }, 5.1f));

        // Eight enemies stand in the crowd, so six shows the limit of the burst and not the size
        // of the crowd.
        EXPECT_EQ(struck(), 6);
        const Straw& last = *straws.back();
        EXPECT_EQ(blows_on(last), Blows{blow});
        EXPECT_EQ(last.Poison_damage > 0, troop == minimi_sword);
        EXPECT_EQ(last.slow, troop == minimi_shield);
        EXPECT_EQ(last.thrown, troop == minimi_spear);

        // The weapon's effects must not outlast their bearer: 2.1 seconds after his death none of
        // them may still be shown.
        soldier.DDeath();
        game.wait(2.1f);
        EXPECT_EQ(std::ranges::count_if(soldier.Weapon_Awake->children(), &Object::shown), 0);
        clear_field();
    }
}

}  // namespace
