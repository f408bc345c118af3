/*
 * Casts the allies' skills by direct calls and measures damage, speed and duration on posed units
 * and straws. Skills adds two tools to the parade ground: fast-forwarding through a duration, and
 * probing whether a pause still hurts. Golems builds on it to ready a golem of a given kind and
 * awakening. Several durations are tested from both sides, shortly before the end and shortly
 * after.
 */
#include "battle/allies/field_skills.h"
#include "battle/allies/hero_effects.h"
#include "battle/allies/mateo.h"
#include "battle/defences/electric.h"
#include "battle/defences/test_wall.h"
#include "parade_ground.h"
#include "platform/widgets/image.h"

namespace {

struct Skills : ParadeGround {
    void skip(float duration) {
        scene.time.scale = 10;
        // At scale 10, 14.5 game seconds take 1.45 to wait. The scale is 1 afterwards, whatever it
        // was before.
        game.wait(duration / 10);
        scene.time.scale = 1;
    }
    /// Whether any enemy is hit during a pause.
    bool hurts_while_paused() {
        // Wipes the blows noted so far, so a test has to read them before it calls this.
        for (Straw* enemy : straws) enemy->blows.clear();
        scene.time.scale = 0;
        game.step(5);
        scene.time.scale = 1;
        return struck() > 0;
    }
};

TEST_F(Skills, TheRoarBuffsForFifteenSecondsAndCoolsForThirty) {
    struct Case {
        int grade;
        float hero, squad;
        int swords;
    };
    for (const auto& [grade, hero_damage, squad_damage, swords] :
         {Case{1, 130, 100, 0}, {2, 260, 200, 5}, {3, 390, 300, 9}}) {
        SCOPED_TRACE(grade);
        CharAlly &leader = hero(minimi_sword, grade), &soldier = pose(minimi(minimi_sword));
        leader.Roar();
        // A second roar must not stack: at grade 2 the hero stays at 260.
        leader.Roar();
        EXPECT_EQ(std::ranges::count_if(leader.Sword_Skillitem, &Component::active), swords);
        skip(14.5f);
        EXPECT_FLOAT_EQ(leader.unit.Damage, hero_damage);
        EXPECT_FLOAT_EQ(soldier.unit.Damage, squad_damage);
        EXPECT_EQ(std::ranges::count_if(leader.Sword_Skillitem, &Component::active), 0);
        skip(1);
        EXPECT_EQ(leader.unit.Damage, 100);
        EXPECT_EQ(soldier.unit.Damage, 100);
        // 15.5 of the 30 seconds are over, and 15.5 / 30 is 0.517.
        EXPECT_NEAR(leader.Skill_image->fill(), 0.52f, 0.01f);
        skip(14);
        EXPECT_TRUE(leader.Skill_Cool);
        skip(1);
        EXPECT_FALSE(leader.Skill_Cool);
    }
}

TEST_F(Skills, AGiantSwordCutsOnceEvenIfThePauseComesAsItLands) {
    Swroid_Skill& sword = *troops.Hero[minimi_sword]->Sword_Skillitem[0];
    // The sword hangs from this parent, so the move brings it to the crowd. Seven of the ten
    // stacked straws are cut, and the pause right after the first blow must not bring another.
    sword.object().parent()->set_position(spot);
    crowd(10, {1, 0, 1});
    sword.Down_of_Swrod(100, 15, 0, 2);
    ASSERT_TRUE(game.wait_for([&] { return struck() > 0; }, 2));
    EXPECT_EQ(struck(), 7);
    EXPECT_EQ(blows_on(*straws.back()), Blows{30});
    EXPECT_FALSE(hurts_while_paused());
}

TEST_F(Skills, TheShieldBlastGrowsWithTheGradeAndSlowsFromTheSecond) {
    CharAlly& leader = hero(minimi_shield, 1);
    Straw &slime = straw({3, 0, 0}, Kind::slime), &ram = straw({0, 0, 3}, Kind::ram), &far = straw({0, 0, 10});
    leader.Shelid();
    EXPECT_EQ(blows_on(slime), Blows{200});
    EXPECT_TRUE(far.blows.empty() && !slime.slow);

    hero(minimi_shield, 2).Shelid();
    // The lists still begin with the first blast: the slime took 200 then, and takes 400 and 100
    // now. The straw 10 units off was out of reach at grade 1, so both of its blows are from grade
    // 2.
    EXPECT_EQ(blows_on(slime), (Blows{200, 400, 100}));
    EXPECT_EQ(blows_on(ram), (Blows{100, 100, 40}));
    EXPECT_EQ(blows_on(far), (Blows{200, 100}));
    EXPECT_LE(far.get_Speed(), 0.5f);
}

TEST_F(Skills, TheShowerSendsThreeMeteorsAGradeThatEachThrowAFew) {
    CharAlly& leader = hero(minimi_magic, 1);
    crowd(10, {0, 0, 8});
    leader.Mateo();
    game.wait(3);
    EXPECT_EQ(struck(), 5);
    // One blow from each of the three meteors of grade 1, which together hit five of the ten
    // straws.
    EXPECT_EQ(blows_on(*straws[0]), (Blows{49, 49, 49}));
    EXPECT_TRUE(straws[0]->thrown);
    game.wait(1.5f);
    EXPECT_EQ(std::ranges::count_if(leader.Skill->need<Mateo>().Mateos, &Component::shown), 0);
}

TEST_F(Skills, TheBurningFieldOutlivesItsHeroForFiveSeconds) {
    CharAlly& leader = hero(minimi_magic, 2);
    Straw& enemy = straw({0, 3, 8});
    enemy.object().set_layer(Battle_layer::flyer);  // the meteors leave it alone
    leader.Mateo();
    leader.DDeath();
    EXPECT_FALSE(hurts_while_paused());
    game.wait(6);
    // Five seconds of burning at 60 blows a second; the rest of the wait adds none.
    EXPECT_NEAR(float(enemy.blows.size()), 300, 1);
    EXPECT_FLOAT_EQ(enemy.blows[0], 2);
}

TEST_F(Skills, TheChargeHastensTheRidersAndAPauseBlowsOutItsTornadoes) {
    CharAlly &leader = hero(minimi_spear, 2), &rider = pose(minimi(minimi_spear));
    Straw &orc = straw({0, 0, 2}), &ram = straw({0, 0, 2}, Kind::ram);
    const auto tornadoes = [&] { return std::ranges::count_if(leader.Spear_Skill_item->children(), &Object::active); };
    leader.Spear_Skill();
    EXPECT_FLOAT_EQ(leader.ori_SP, 5.46f);
    // 3.9 * 1.3; the plain 3.9 has to be back once the charge is over.
    EXPECT_FLOAT_EQ(rider.ori_SP, 5.07f);
    EXPECT_EQ(tornadoes(), 1);
    EXPECT_EQ(blows_on(orc), Blows{20});
    EXPECT_EQ(blows_on(ram), Blows{0.8f});
    EXPECT_FALSE(hurts_while_paused());
    EXPECT_EQ(tornadoes(), 0);
    skip(15.5f);
    EXPECT_FLOAT_EQ(rider.ori_SP, 3.9f);

    hero(minimi_spear, 3).Spear_Skill();
    EXPECT_EQ(tornadoes(), 5);
}

TEST_F(Skills, TheGunBuffReachesOnlyGunnersOnTheField) {
    CharAlly &leader = hero(minimi_gun, 3), &gunner = pose(minimi(minimi_gun));
    leader.Gun_Skill();
    EXPECT_EQ(gunner.Gun_manbuff, 3);
    // The second gunner was not posed, so he is not on the field.
    EXPECT_EQ(minimi(minimi_gun, 1).Gun_manbuff, 0);
    skip(15.5f);
    EXPECT_EQ(gunner.Gun_manbuff + leader.Gun_manbuff, 0);
}

TEST_F(Skills, TheLichsMeteorHitsSixAlliesOrElseTheWall) {
    Mateo_shot& meteor = *troops.Hero[minimi_magic]->Skill->need<Mateo>().Mateos[0];
    TestWall& wall = game.sole<TestWall>();
    constexpr Vec3 rest{12, 20, 25};
    wall.RoundStart();
    const auto health = wall.Health;
    // With no ally fielded the meteor goes on to the wall. It then hides and returns to rest, so
    // the same one can be sent again at the squad, where six soldiers lose 20 of their 1000.
    meteor.Enemy_init(rest, 20, wall.position(), wall);
    game.wait(5.6f);
    EXPECT_NEAR(health - wall.Health, 27, 0.01f);
    EXPECT_TRUE(!meteor.shown() && meteor.position() == rest);

    for (CharAlly* soldier : troops.squads[minimi_sword]) pose(*soldier);
    meteor.Enemy_init(rest, 20, wall.position(), wall);
    game.wait(4.1f);
    EXPECT_EQ(std::ranges::count(troops.squads[minimi_sword], 980, [](CharAlly* ally) { return ally->unit.HP; }), 6);
}

TEST_F(Skills, TheGreatMeteorBurnsOnItsWayDownButNotInAPause) {
    Straw& enemy = straw({0, 0, 4});
    game.sole<Skill_Meteo>().Meteo_Shot();
    ASSERT_TRUE(game.wait_for([&] { return struck() > 0; }, 1.5f));
    EXPECT_EQ(blows_on(enemy), Blows{0.7f});
    EXPECT_FALSE(hurts_while_paused());
    game.wait(2);
    EXPECT_FALSE(game.sole<Skill_Meteor>().shown());
}

TEST_F(Skills, TheStormStrikesForTenSecondsAndTakesItsChainsAway) {
    Straw& enemy = straw({0, 0, 4});
    Skill_Thunder& storm = game.sole<Skill_Thunder>();
    storm.Holly();
    game.wait(10.2f);
    // About 24 blows a second for 10 seconds. By now the storm is over, so the list cleared next
    // has to stay empty.
    EXPECT_NEAR(float(std::ranges::count(enemy.blows, 0.1f)), 240, 12);
    enemy.blows.clear();
    game.wait(0.5f);
    EXPECT_TRUE(enemy.blows.empty());
}

struct Golems : Skills {
    /// Of the top grade, with 3250 HP and 130 damage.
    CharAlly& golem(int tower_kind, int wakeup) {
        // A golem of this kind with Golem_up 3 has to be among them. Repeated calls return the
        // same object, which restart() makes whole again.
        CharAlly& unit = **std::ranges::find_if(
            troops.golems, [&](CharAlly* each) { return each->golem_what == tower_kind && each->Golem_up == 3; });
        unit.setDamage(100, wakeup);
        unit.object().set_position(spot).restart();
        return unit;
    }
};

TEST_F(Golems, EachKindStrikesInItsOwnWay) {
    struct Case {
        Tower_kind kind;
        int wakeup;
        Blows target, neighbour;
    };
    // In shares of the golem's 130, the blow of 260 is twice, 78 is 0.6, 39 is 0.3 and 520 is four
    // times. Awakening 4 adds a blow of 260 to both straws, and awakening 6 one of 195, which is
    // 1.5 times.
    const Case cases[]{{tower_stone_golem, 0, {260, 78}, {78}},
                       {tower_stone_golem, 4, {260, 260, 78}, {260, 78}},
                       {tower_stone_golem, 6, {260, 195, 78}, {195, 78}},
                       {tower_ice_golem, 0, {260, 39}, {39}},
                       {tower_fire_golem, 0, {260, 520}, {}}};
    for (const auto& [kind, wakeup, on_target, on_neighbour] : cases) {
        SCOPED_TRACE(testing::Message() << kind << " at " << wakeup);
        CharAlly& unit = golem(kind, wakeup);
        Straw &neighbour = straw({2, 0, 7}), &target = straw({0, 0, 7});
        ASSERT_TRUE(game.wait_for([&] { return struck() > 0; }, 2));
        EXPECT_EQ(blows_on(target), on_target);
        EXPECT_EQ(blows_on(neighbour), on_neighbour);
        // The stone and ice golems draw the neighbour onto themselves; the fire golem leaves it
        // alone.
        EXPECT_EQ(neighbour.sel_target == &unit, kind != tower_fire_golem);
        EXPECT_EQ(neighbour.slow, kind == tower_ice_golem);
        unit.hide();
        clear_field();
    }
}

TEST_F(Golems, AurasWarmUpOnceAndRestInAPause) {
    for (const auto& [kind, warm_up] : {std::pair(tower_fire_golem, 1.f), {tower_ice_golem, 15.f}}) {
        CharAlly& unit = golem(kind, 2);
        // The golem's own attack is stopped, so what strikes the straws is the aura. It hits four
        // of the five.
        unit.stop_ham();
        crowd(5, {0, 0, 1});
        skip(warm_up - 0.3f);
        EXPECT_EQ(struck(), 0);
        game.wait(0.5f);
        EXPECT_EQ(struck(), 4);
        EXPECT_FALSE(hurts_while_paused());
        unit.hide();
        clear_field();
    }
}

TEST_F(Golems, OneCrumblesBeforeItGoesAndComesBackWhole) {
    CharAlly& unit = golem(tower_stone_golem, 0);
    unit.Golem_skill_on(3);
    // 130 * 1.6.
    EXPECT_FLOAT_EQ(unit.unit.Damage, 208);
    unit.Damage_unit(3250);
    game.wait(0.5f);
    EXPECT_TRUE(unit.shown());
    game.wait(1);
    EXPECT_FALSE(unit.shown());

    // The same golem again, then a longer wait than the crumbling took: the earlier fall must not
    // hide it, and the buffed 208 has to be back at 130.
    golem(tower_stone_golem, 0);
    game.wait(2);
    EXPECT_TRUE(unit.shown() && !unit.Golem_buff->shown());
    EXPECT_FLOAT_EQ(unit.unit.Damage, 130);
}

}  // namespace
