#include "battle/allies/ally_unit.h"
#include "battle/defences/wall_archer.h"
#include "battle/enemies/char_enemy.h"
#include "battle/enemies/damage_number.h"
#include "battle/enemies/enemy_hp.h"
#include "battle/enemies/grandel_island.h"
#include "battle/enemies/siege_engines.h"
#include "battle/enemies/slime.h"
#include "content/enemies/roster.h"
#include "platform/physics/collider.h"
#include "platform/visuals/health_bar.h"
#include "platform/widgets/floating_text.h"
#include "support/battlefield.h"

namespace {

using enum Spawn_scale;

// Subtracts each blow unchanged and has no death of its own, so its health may run below zero. The
// tests read it as a tally: -10 is one blow of 10.
class Dummy : public AllyUnit {
public:
    void Damage_unit(float Damage) override { unit.HP -= Damage; }
};

/// A round in which nothing spawns or shoots by itself.
class EnemyUnits : public testing::Test {
protected:
    EnemyUnits() {
        // The archers go before the round starts; the spawn groups are emptied after it, once
        // start_round() has set the wave up. The closing clear() removes whatever entered in
        // between.
        game.sole<Archer_time>().archers.clear();
        game.state().round = 100;
        game.start_round();
        std::ranges::fill(game.gate().Wait_second, 1e6f);
        for (SpawnGroup& group : game.gate().roundinfo.groups) group.Enemy_num = 0;
        clear();
    }

    // Enemies are withdrawn with leave_field() and not killed, and the wall is refilled so that a
    // loop can start its next case from the same state.
    void clear() {
        for (EnemyUnit* enemy : game.enemies()) enemy->leave_field();
        game.wall().Health = 1000;
    }

    // The scale picks the family and kind the entry within it. The gate's result is dereferenced
    // at once, so its pool must have a free enemy. Health of 1000 makes every loss readable as
    // 1000 less what is left.
    EnemyUnit& spawn(Spawn_scale scale, int kind, float z = 15, float x = 12) {
        EnemyUnit& enemy = *game.gate().Enemy_Enter(scale, kind);
        enemy.object().set_position({x, enemy.position().y, z});
        // Aiming a foot enemy at the wall point straight ahead makes it walk along z alone; siege
        // engines keep the point the gate gave them.
        enemy.Wall.x = enemy.is_siege() ? enemy.Wall.x : x;
        enemy.unit.HP = enemy.origin_hp = 1000;
        enemy.unit.Damage = 10;
        return enemy;
    }

    // The layer and the collider are what lets a search of the field find the ally; Dummy itself
    // adds neither.
    Dummy& add_ally(Vec3 place) {
        Object& object = game.scene().add("dummy", place).set_layer(Battle_layer::ally);
        object.add<Collider>(SphereCollider{0.4f});
        return object.add<Dummy>();
    }

    // Runs at triple speed for a third of the time, so pass(3) costs one second of waiting. The
    // scale stays at 3 afterwards.
    void pass(float game_seconds) {
        game.scene().time.scale = 3;
        game.wait(game_seconds / 3);
    }

    Battlefield game;
};

TEST_F(EnemyUnits, EachKindReachesTheWallAndHurtsIt) {
    struct Case {
        const char* name;
        Spawn_scale scale;
        int kind;
        float z, blow;
    };
    // The z column starts each kind close to its own reach: melee at 3 or 4, mage at 9, archer at
    // 10, catapult at 13. The mage's blow on the wall is 2 although its damage is set to 10 like
    // the rest.
    const Case cases[] = {{"slime", small, 0, 3, 10},    {"ghost", small, 8, 3, 10},     {"fighter", small, 38, 3, 10},
                          {"archer", small, 40, 10, 10}, {"mage", small, 41, 9, 2},      {"giant", large, 1, 4, 10},
                          {"crab", small, 44, 3, 10},    {"catapult", siege, 0, 13, 10}, {"ram", siege, 1, 3, 10}};
    // At grade 0 the wall softens nothing, so a blow of 10 costs it 10.
    game.state().tower_util_up[castle_index] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        const EnemyUnit& enemy = spawn(c.scale, c.kind, c.z, 20);
        game.scene().time.scale = 3;
        ASSERT_TRUE(game.wait_for([&] { return enemy.get_Speed() == 0; }, 1));
        // The wall is refilled once the enemy stands still, so that a blow struck earlier is not
        // counted. The two checks that follow then bracket a single blow: 988 to 990 for most
        // kinds, 996 to 998 for the mage.
        game.wall().Health = 1000;
        ASSERT_TRUE(game.wait_for([&] { return game.wall().Health <= 1000 - c.blow; }, 2));
        EXPECT_GE(game.wall().Health, 1000 - c.blow - 2);
    }
}

TEST_F(EnemyUnits, EachClassRollsItsOwnLossShowsItAndBooksNoMoreThanItHad) {
    struct Case {
        Spawn_scale scale;
        int kind;
        float least, most;
    };
    for (const Case& c : {Case{small, 0, 10, 10}, {small, 38, 5, 13}, {siege, 1, 8, 14}}) {
        EnemyUnit& enemy = spawn(c.scale, c.kind);
        game.gate().TDamage_rank = {};
        const double gold = game.state().gold;
        // Even the last blow must show its full roll, so health may end below zero, while the
        // total booked for the dragon must still come to 1000.
        while (enemy.active()) {
            const float before = enemy.unit.HP;
            enemy.Damage_unit(10, Damage_source::dragon);
            ASSERT_GE(before - enemy.unit.HP, c.least - 1e-3f);
            ASSERT_LE(before - enemy.unit.HP, c.most + 1e-3f);
            if (enemy.active()) {
                ASSERT_TRUE(enemy.trans_canvas->bar->active()) << "its health shows once it is hurt";
            }
        }
        const double paid = game.state().gold;
        // A blow on the dead must add neither gold nor booked damage.
        enemy.Damage_unit(10, Damage_source::dragon);
        EXPECT_NEAR(game.gate().TDamage_rank[Damage_source::dragon], 1000, 0.01);
        EXPECT_GT(paid, gold);
        EXPECT_EQ(game.state().gold, paid);
    }
}

TEST_F(EnemyUnits, ShotsAreResolvedByTagAndColour) {
    struct Case {
        const char* name;
        Spawn_scale scale;
        int kind, tag;
        float least, most, speed;
    };
    // A marker outside the real speeds: such a case expects origin_speed, the others the absolute
    // speed in the table.
    constexpr float unslowed = -1;
    const Case cases[] = {{"fire on blue, with its own splash", small, 1, Battle_tag::Fire, 104, 150, unslowed},
                          {"fire on red", small, 0, Battle_tag::Fire, 62, 90, unslowed},
                          {"stone on a slime", small, 1, Battle_tag::stone, 80, 150, unslowed},
                          {"ice on a walker", small, 38, Battle_tag::ice, 40, 130, 0.1f},
                          {"ice on a ballista", siege, 2, Battle_tag::ice, 64, 140, 0.7f},
                          {"ice on a catapult", siege, 0, Battle_tag::ice, 64, 140, unslowed},
                          {"plain poison on a ram", siege, 1, Battle_tag::Poison, 64, 140, unslowed},
                          {"poison on a slime", small, 1, Battle_tag::Poison, 0, 0, unslowed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        EnemyUnit& enemy = spawn(c.scale, c.kind);
        enemy.take_shot({.tag = c.tag, .Damage = 100, .slow_rate = 0.7f});
        EXPECT_GE(1000 - enemy.unit.HP, c.least);
        EXPECT_LE(1000 - enemy.unit.HP, c.most);
        EXPECT_EQ(enemy.get_Speed(), c.speed == unslowed ? enemy.origin_speed : c.speed);
    }
}

TEST_F(EnemyUnits, PoisonRunsThreeSecondsAndSpreads) {
    EnemyUnit& older = spawn(small, 1, 15, 13);
    EnemyUnit& bitten = spawn(small, 1);
    bitten.poison_start(100, 3);
    // Three seconds at 100 take 300, and the fourth second proves that it stops. The neighbour one
    // unit away loses 210, seven tenths of that.
    pass(4);
    EXPECT_NEAR(bitten.unit.HP, 700, 6);
    EXPECT_NEAR(older.unit.HP, 790, 6);
}

TEST_F(EnemyUnits, ANewLifeInheritsNothing) {
    // The first life is left poisoned, pushed and slowed at its death, so that anything not reset
    // would show up in the second.
    EnemyUnit& first = spawn(small, 38, 1.5f);
    first.poison_start(1, 0);
    pass(2);
    first.Close_slime({3, 1, 3}, 0, Damage_source::catapult);
    first.unit.move_Speed = 1;
    first.Slow(0.1f, 0, 1, Damage_source::ice_tower);
    first.DDeath();

    EnemyUnit& second = spawn(small, 38);
    // The rest means something only if the pool has handed out the same object again.
    ASSERT_EQ(&first, &second);
    second.poison_start(1, 0);
    second.Slow(0.5f, 0, 4, Damage_source::ice_tower);
    pass(2);
    // One unit in two seconds is the pace of the second slow alone; a leftover slow or push would
    // miss this spot. Likewise, the first life's three-second poison had one second to run and
    // would have ended the new one by now.
    EXPECT_NEAR(distance(second.position(), Vec3{12, 1.18f, 14}), 0, 0.06f);
    EXPECT_GT(second.Poison_damage, 0);
    EXPECT_GT(second.select_target(1, add_ally({12, 1.18f, 5})), 0);
}

TEST_F(EnemyUnits, AThrowStaysOnTheFieldAndAboveTheGround) {
    for (int kind : {1, 38}) {
        EnemyUnit& enemy = spawn(small, kind, 15, 4);
        enemy.fly_death({6, 1.18f, 15}, 10, Damage_source::magic_hero);
        // The starting values make a throw that never begins fail, since highest would stay at 0.
        float lowest = 10, highest = 0;
        for (const auto& thrown = enemy.object().need<FootEnemy>(); thrown.fly; game.step()) {
            lowest = std::min(lowest, enemy.position().y);
            highest = std::max(highest, enemy.position().y);
        }
        EXPECT_GE(lowest, 1.179f);
        EXPECT_GT(highest, 1.6f);
        // The blast is at x 6 and the enemy at 4, so it flies towards the edge of the field and
        // has to stop short of it.
        EXPECT_NEAR(enemy.position().x, 3.04f, 0.08f);
        enemy.fly_death({6, 1.18f, 15}, 10, Damage_source::magic_hero);
        EXPECT_FALSE(enemy.object().need<FootEnemy>().fly) << "still locked";
    }
}

TEST_F(EnemyUnits, AGroupFightsAnAllyAndHandsItOn) {
    Dummy& ally = add_ally({12, 1.18f, 13});
    EnemyUnit& bystander = spawn(small, 0, 15, 10);
    EnemyUnit& walker = spawn(small, 38, 15, 11);
    EnemyUnit& slime = spawn(small, 1);
    ally.enemys = slime.select_target(2, ally);
    // The figures fit a slime that counts 1 and a walker that counts 2: 3 together, 2 once the
    // slime is dead, then 0.
    EXPECT_EQ(ally.enemys, 3);
    EXPECT_EQ(bystander.sel_target, nullptr);
    pass(3);
    EXPECT_LE(ally.unit.HP, -20);

    slime.DDeath();
    EXPECT_EQ(ally.sel_target, &walker.object());
    EXPECT_EQ(ally.enemys, 2);
    walker.DDeath();
    EXPECT_EQ(ally.sel_target, nullptr);
    EXPECT_EQ(ally.enemys, 0);
}

TEST_F(EnemyUnits, ShootersHitAnAllyThatFightsAndTheBallistaRollsOnAfterwards) {
    for (const auto& [scale, kind] : {std::pair{small, 40}, {small, 41}, {siege, 2}}) {
        clear();
        Dummy& ally = add_ally({12, 1.18f, 14});
        EnemyUnit& shooter = spawn(scale, kind, 20);
        // Both sides of the pairing are set by hand: the ally must be fighting the shooter as well
        // as being its target.
        ally.sel_target = &shooter.object();
        shooter.select_target(1, ally);
        pass(3.2f);
        EXPECT_EQ(ally.unit.HP, -10) << kind;
        // Hiding the ally frees the shooter, which must walk on from z 20, and keeps this ally out
        // of the next case.
        ally.hide();
        pass(1);
        EXPECT_LT(shooter.position().z, 19.2f) << kind;
    }
}

TEST_F(EnemyUnits, ACarrierReleasesItsSlimesFromAnUnchangedTemplate) {
    for (int life = 0; life < 3; ++life) {
        clear();
        const int counted = game.gate().E_count;
        EnemyUnit& carrier = spawn(siege, 3, 4);
        // The first carrier opens by itself on arriving, the later two by dying.
        life == 0 ? pass(0.6f) : carrier.DDeath();
        EXPECT_FALSE(carrier.object().parent()->shown());
        ASSERT_EQ(game.enemies().size(), 3u);
        EXPECT_EQ(game.gate().E_count, counted - 3 + 1);
        // The template is read after the release: had the 1.25 been written into it, the slimes
        // would only equal it and miss the range of 1.2 to 1.3.
        const float template_health = roster::carried_slime_stats.health;
        for (const EnemyUnit* slime : game.enemies())
            EXPECT_NEAR(slime->unit.HP, 1.25f * template_health, 0.05f * template_health);
    }
}

TEST_F(EnemyUnits, AStumpsChildrenAreWeakerAndQuicker) {
    CharEnemy& stump = *game.gate().stump_s[0];
    stump.show();
    // Set up by hand and not through spawn(), so its own figures count: from 100 health and 10
    // damage a child gets 70 and 4.9.
    stump.initUnit({100, 10, 2, 1, 1, Unit::middle}, {12, 1.18f, 1}, game.wall(), game.gate());
    stump.DDeath();
    const auto children = game.enemies();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_FLOAT_EQ(children[1]->unit.HP, 70);
    EXPECT_FLOAT_EQ(children[1]->unit.Damage, 4.9f);
    EXPECT_FLOAT_EQ(children[1]->origin_speed, 2.88f);
}

TEST_F(EnemyUnits, FlyersHurtTheWallAndTheDrakeHuntsAllies) {
    Grandel_Island& island = *game.gate().Sky_Island[0];
    island.object().set_position({12, 5.4f, 6}).show();
    Dummy& ally = add_ally({12, 1.18f, 9});
    // The wall must outlast five seconds of attack, or the round would end early.
    game.wall().Health = 1e6f;
    island.init_island(6, 1000, game.wall(), game.gate());
    pass(5);
    EXPECT_LE(ally.unit.HP, -310);
    EXPECT_LT(game.wall().Health, 1e6f);
    // Flyers must stay out of searches made with the ground mask.
    EXPECT_TRUE(enemies_near(game.scene(), island.position(), 30, masks::ground_enemies).empty());
}

TEST_F(EnemyUnits, NumbersKeepToTheOptionAndFreeThemselvesOverTheDead) {
    const auto showing = [&] { return std::ranges::count_if(game.gate().Damage_T, &Component::shown); };
    const auto hit_a_crowd = [&](int slimes) {
        for (int slime = 0; slime < slimes; ++slime) spawn(small, 0);
        for (EnemyUnit* slime : game.enemies()) slime->Damage_unit(1000, Damage_source::cannon);
    };
    // The option caps the numbers shown at once: 50 deaths leave 30, and 20 go without.
    game.state().current_damage_t = 30;
    hit_a_crowd(50);
    EXPECT_EQ(showing(), 30);
    pass(1);
    EXPECT_EQ(showing(), 0);
    hit_a_crowd(50);  // the pool that was full has room again
    EXPECT_EQ(showing(), 30);
}

TEST_F(EnemyUnits, HitsInQuickSuccessionShareANumber) {
    const auto numbers = [&] {
        std::vector<std::string> texts;
        for (const FloatingText& text : game.scene().active<FloatingText>())
            if (text.gives_way) texts.push_back(text.text());
        return texts;
    };
    game.state().current_damage_t = 30;
    game.state().Current_Cridamage_t = 4;
    EnemyHP& canvas = *spawn(small, 0).trans_canvas;
    canvas.show();
    canvas.Damage(0.5f, false);
    EXPECT_TRUE(numbers().empty());
    // With the first hit this makes 20 x 0.5 = 10 in one number, the weak critical included; the
    // critical 50 gets its own.
    for (int hit = 0; hit < 19; ++hit) canvas.Damage(0.5f, hit == 9);
    canvas.Damage(50, true);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"10", "50"}));
    // After this pause the 7 must open a new number and not join the old sum.
    pass(0.45f);
    canvas.Damage(7, false);
    EXPECT_EQ(numbers().back(), "7");
}

}  // namespace
