/*
 * Tries the towers in real rounds and against dummies that write down each blow, and checks their
 * damage, skills, awakenings, targets and clean removal. The usual path is place, which sets the
 * slots, rests the defences and readies them again, then a wait in game seconds, then a look at
 * the dummy's blows, shots and beam. Expected damage is written as the level 1 figure times its
 * shares. A test that needs several towers at once sets the slots itself and calls ready.
 */
#include <fmt/format.h>

#include "battle/allies/ally_slime.h"
#include "battle/defences/balista.h"
#include "battle/defences/catapult.h"
#include "battle/defences/electric.h"
#include "battle/defences/heal_beam.h"
#include "battle/defences/laser.h"
#include "battle/defences/magic_tower.h"
#include "battle/defences/set_upgread.h"
#include "battle/defences/test_wall.h"
#include "battle/defences/tower_skil.h"
#include "battle/defences/wall_archer.h"
#include "battle/enemies/enemy_gate.h"
#include "firing_range.h"

namespace {

using Kind = EnemyUnit::Kind;
using Towers = FiringRange;

// Ties a tower to the slot under which the gate books its damage, so the test can tell that this
// very tower has done the work.
struct KindCase {
    const char* name;
    Tower_kind kind;
    std::optional<Damage_source::Slot> source;  ///< none for the tower that heals
};

constexpr KindCase all_kinds[tower_kind_count]{{"stone", tower_stone, Damage_source::rock_tower},
                                               {"fire", tower_fire, Damage_source::fire_tower},
                                               {"ice", tower_ice, Damage_source::ice_tower},
                                               {"laser", tower_laser, Damage_source::laser_tower},
                                               {"poison", tower_poison, Damage_source::poison_tower},
                                               {"electric", tower_electric, Damage_source::electric_tower},
                                               {"ballista", tower_balista, Damage_source::balista},
                                               {"catapult", tower_catapult, Damage_source::catapult},
                                               {"undead", tower_undead, Damage_source::undead_tower},
                                               {"heal", tower_heal, {}},
                                               {"stone golem", tower_stone_golem, Damage_source::stone_golem},
                                               {"ice golem", tower_ice_golem, Damage_source::ice_golem},
                                               {"fire golem", tower_fire_golem, Damage_source::fire_golem}};

/// What a tower's skill raises: its golem's damage, or its count of extra shots or beams.
float skill_measure(const setUpgread& tower) {
    // Golem towers are told apart by their golems, and the others by the component on their first
    // skill weapon. The figures are not comparable between kinds and serve just to show a rise on
    // one tower.
    if (!tower.golems.empty()) return tower.golems.front()->unit.Damage;
    const Object& weapon = tower.skill_weapons.front()->object();
    if (const auto* magic = weapon.get<Tower>()) return magic->Skill_on;
    if (const auto* bolt = weapon.get<ElectricBolt>()) return float(shown(bolt->Multishot));
    return float(shown(weapon.need<TowerBeam>().Multishot));
}

TEST_F(Towers, EachKindAloneDoesItsWorkInARealRoundAndItsButtonWorks) {
    state.round = 30;
    state.tower_damage_up[castle_index] = 100'000;
    state.Tower_skill_Active.fill(1);
    // This is a reference to the running tally, so it shows the current round's damage at each
    // look.
    const auto& booked = game.sole<Enemy_Gate>().TDamage_rank;
    const Troops& troops = game.sole<Troops>();
    for (const auto& [name, kind, source] : all_kinds) {
        for (const int wakeup : {0, 3, 6}) {
            SCOPED_TRACE(fmt::format("{} at awakening {}", name, wakeup));
            place(kind, wakeup);
            state.RoundStart();
            game.scene().time.scale = 2;
            EXPECT_EQ(shown(troops.golems), is_golem(kind));
            EXPECT_EQ(shown(troops.healers), kind == tower_heal && wakeup == 6 ? 6 : 0);
            if (source) {
                // The tally has to begin at nothing in each round, or damage from the previous
                // case would pass for this tower's work.
                ASSERT_EQ(booked[*source], 0);
                EXPECT_TRUE(game.wait_for([&] { return booked[*source] > 0; }, 20));
            } else {
                // The heal tower books no damage, so a wounded ally stands in as the proof: he
                // starts at half of a million and must rise above that.
                const CharAlly& wounded = patient(12, 8, 0.5f);
                EXPECT_TRUE(game.wait_for([&] { return wounded.unit.HP > 0.5e6f; }, 3));
            }

            const std::string button = fmt::format("tower_skill_{}", int(kind));
            ASSERT_EQ(game.sees(button), kind != tower_balista && kind != tower_catapult);
            if (game.sees(button)) {
                const float before = skill_measure(*defences.tower_on(0));
                game.tap(button);
                EXPECT_GT(skill_measure(*defences.tower_on(0)), before);
                // A skill starts a round with two charges, so one press leaves one.
                EXPECT_EQ(game.caption(button + "/charges/text"), "1");
            }
            // A blow that no wall withstands ends the round, and the golems and healers have to go
            // with it before the next case begins.
            game.sole<TestWall>().Small_DMG(1e12f);
            game.wait(2);
            EXPECT_EQ(shown(troops.golems) + shown(troops.healers), 0);
            game.dismiss();
        }
    }
}

TEST_F(Towers, TheSkillAndAHigherGradeEachMultiplyTheBlows) {
    state.Tower_skill_Active.fill(3);
    Dummy& enemy = dummy(6, 5);
    // hits counts direct shots, beam ticks and booked blows together, so the same measure serves
    // towers that strike in different ways.
    const auto hits_in_a_while = [&] {
        const std::size_t before = enemy.hits();
        game.wait(3.9f);
        return enemy.hits() - before;
    };
    for (const int kind :
         {tower_stone, tower_fire, tower_ice, tower_laser, tower_poison, tower_electric, tower_undead}) {
        place(kind);
        const std::size_t plain = hits_in_a_while();
        game.sole<Tower_skil>().Shot(kind);
        // If the plain tower hits 4 times, the skill has to bring more than 12 hits in the same
        // time and grade 3 more than 8.
        EXPECT_GT(hits_in_a_while(), 3 * plain) << kind;
        place(kind, 0, 3);
        EXPECT_GT(hits_in_a_while(), 2 * plain) << kind;
    }
}

TEST_F(Towers, AGrandWarMachineShootsOftenerOrThrowsMore) {
    std::vector<Dummy*> crowd;
    for (const float x : {6.f, 7.f, 8.f, 9.f, 10.f})
        for (const float z : {10.f, 11.5f, 13.f}) crowd.push_back(&dummy(x, z));
    const auto blows_in_a_while = [&](int kind, int grade) {
        place(kind, 0, grade);
        // The same fifteen dummies serve each run, so the blows of the run before must be
        // forgotten first.
        for (Dummy* enemy : crowd) enemy->blows.clear();
        game.wait(12);
        std::size_t blows = 0;
        for (const Dummy* enemy : crowd) blows += enemy->hits();
        return blows;
    };
    const std::size_t plain = blows_in_a_while(tower_balista, 1);
    EXPECT_GT(plain, 0u);
    // The division is done in whole numbers: from 10 plain blows, the grand ballista has to land
    // more than 15.
    EXPECT_GT(blows_in_a_while(tower_balista, 3), plain * 3 / 2) << "its clip runs faster";

    // Looks through the blows of the latest run, so it has to be called after blows_in_a_while.
    // The blow sought is 30 x 0.55 = 16.5.
    const auto lesser_stone_landed = [&] {
        constexpr float on_a_walker = 30 * 0.55f;  // of the figure at level 1
        return std::ranges::any_of(crowd,
                                   [](Dummy* enemy) { return enemy->took(Damage_source::catapult, on_a_walker); });
    };
    for (const int grade : {1, 3}) {
        EXPECT_GT(blows_in_a_while(tower_catapult, grade), 0u);
        EXPECT_EQ(lesser_stone_landed(), grade > 1) << "a catapult of grade " << grade;
    }
}

TEST_F(Towers, ASkillHasTwoChargesAndLastRoundsTimerDoesNotCutItShort) {
    auto& skills = game.sole<Tower_skil>();
    state.Tower_skill_Active[tower_fire] = 1;
    // Waits are in real seconds, so at this scale 0.6 of a second is 6 game seconds.
    game.scene().time.scale = 10;
    place(tower_fire);
    skills.Shot(tower_fire);
    game.wait(0.6f);
    // Placing the tower again stands for a new round and refills the charges, while the timer of
    // the first press may still be under way.
    place(tower_fire);
    skills.Shot(tower_fire);
    // This makes 15 game seconds since the first press but 9 since the second. A timer left over
    // from the first would have ended the skill by now, and the next press would then take a
    // charge.
    game.wait(0.9f);
    skills.Shot(tower_fire);
    EXPECT_EQ(skills.Tower_skill[tower_fire], 1) << "it still runs, so the press is ignored";
    // One charge is left for two presses, 11 game seconds apart, so the count must end at 0 with
    // the skill running.
    for (int press = 0; press < 2; ++press) {
        game.wait(1.1f);
        skills.Shot(tower_fire);
    }
    EXPECT_EQ(skills.Tower_skill[tower_fire], 0);
    EXPECT_TRUE(skills.Tower_skill_on[tower_fire]);
}

TEST_F(Towers, AwakenedAndPlainBlowsHaveTheirShares) {
    // The blows listed for a case must each turn up under its source, whatever else the tower
    // deals. An awakened fire tower, for one, owes a blow of 9 x 1.6 = 14.4 and a tiny one of 11.7
    // x 0.0005 = 0.00585.
    struct Case {
        int kind, wakeup;
        Kind enemy;
        int source;
        std::vector<float> blows;
    };
    // At level 1 the figures are: fire 9, ice 8, laser 7.25, poison 10, electric 1.1, ballista 6, catapult 30.
    const Case cases[]{{tower_fire, 6, Kind::walker, Damage_source::fire_tower, {9 * 1.6f, 11.7f * 0.0005f}},
                       {tower_fire, 4, Kind::ram, Damage_source::fire_tower, {9 * 1.9f, 9.9f * 0.08f}},
                       {tower_ice, 5, Kind::slime, Damage_source::ice_tower, {8 * 1.6f, 9.6f}},
                       {tower_poison, 4, Kind::catapult, Damage_source::poison_tower, {11 * 0.8f}},
                       {tower_laser, 1, Kind::ram, Damage_source::laser_tower, {1.45f, 1.45f * 1.2f}},
                       {tower_electric,
                        4,
                        Kind::walker,
                        Damage_source::electric_tower,
                        {0.77f, 0.77f * 0.8f, 0.77f * 0.4f, 22 * 0.035f, 22}},
                       {tower_balista, 0, Kind::ram, Damage_source::balista, {6}},
                       {tower_catapult, 0, Kind::slime, Damage_source::catapult, {30 * 0.7f}}};
    for (const Case& c : cases) {
        place(c.kind, c.wakeup);
        Dummy& enemy = dummy(8, 8, c.enemy);
        // The dummy keeps its past blows, so one that was dealt while the test waited for another
        // is found at once.
        for (const float blow : c.blows)
            EXPECT_TRUE(game.wait_for([&] { return enemy.took(c.source, blow); }, 9))
                << c.kind << " should deal " << blow;
        // Hidden, this dummy cannot draw the fire meant for the next one.
        enemy.hide();
    }
}

TEST_F(Towers, AnAwakenedStoneShedsShardsAndItsBonusNeverCompounds) {
    place(tower_stone, 6);
    Dummy& enemy = dummy(6, 12);
    game.wait(3.9f);
    ASSERT_EQ(enemy.shots.size(), 14u);
    // Sorting puts the twelve light shards first, each between 0.336 and 0.56, and the two full
    // stones last. Both stones must be 11.2, as a bonus that compounded would make the second
    // heavier.
    std::ranges::sort(enemy.shots);
    EXPECT_GE(enemy.shots[0], 11.2f * 0.03f);
    EXPECT_LE(enemy.shots[11], 11.2f * 0.05f);
    EXPECT_FLOAT_EQ(enemy.shots[12], 11.2f);
    EXPECT_FLOAT_EQ(enemy.shots[13], 11.2f);
}

TEST_F(Towers, AShotThatLostItsTargetBurstsThereAndTheNextOneHits) {
    place(tower_fire, 1);
    Dummy& lost = dummy(6, 12);
    game.wait(0.5f);
    // The target goes while the shot is in the air, and the bystander comes in only afterwards, so
    // the shot cannot have been aimed at him.
    lost.hide();
    Dummy& bystander = dummy(9, 12);
    game.wait(1.2f);
    // The burst reaches the bystander as a blow of 9 x 1.2 x 1.2 = 12.96. A direct hit would be
    // listed under shots, which must be empty until the next shot is aimed at him.
    EXPECT_TRUE(bystander.took(Damage_source::fire_tower, 9 * 1.2f * 1.2f));
    EXPECT_TRUE(bystander.shots.empty());
    game.wait(2);
    EXPECT_EQ(bystander.shots.size(), 1u);
}

TEST_F(Towers, TheLaserRampsOnOneTargetAndABossCanStopIt) {
    place(tower_laser, 4);
    Dummy& enemy = dummy(20, 1);  // along the wall, the worst angle
    game.wait(5);
    ASSERT_FALSE(enemy.beam.empty());
    // After five seconds on one target the beam has to stand at its peak of 7.25 x 2.5 = 18.125.
    EXPECT_FLOAT_EQ(enemy.beam.back(), 7.25f * 2.5f);

    defences.tower_on(0)->object().get_below<LowPolyLaser>()->Stop_tower();
    // Clearing the list makes the next ticks the first since the stop. There must be none for 11.9
    // seconds, and the beam must then come back below its peak, which shows that the ramp begins
    // anew.
    enemy.beam.clear();
    game.wait(11.9f);
    EXPECT_TRUE(enemy.beam.empty());
    game.wait(2);
    ASSERT_FALSE(enemy.beam.empty());
    EXPECT_LT(enemy.beam.front(), 7.25f * 2.5f);
}

TEST_F(Towers, TheCatapultStillThrowsAfterBeingTakenDownInMidThrow) {
    place(tower_catapult, 0, 3);
    Dummy& enemy = dummy(8, 12);
    game.wait(4.5f);
    // The fire tower is there only to push the catapult out in mid-throw. No time passes before
    // the catapult returns, so neither tower can act in between.
    place(tower_fire);
    place(tower_catapult, 0, 3);
    // Nothing may have landed yet, or the blow awaited below could come from the throw that was
    // broken off.
    EXPECT_TRUE(enemy.blows.empty());
    EXPECT_TRUE(game.wait_for([&] { return enemy.took(Damage_source::catapult, 18); }, 9));
}

TEST_F(Towers, TheHealTowerTendsGolemsFirstAndAwakenedAlsoThoseNearIt) {
    state.Tower_skill_Active[tower_heal] = 1;
    for (const int wakeup : {0, 3, 6}) {
        place(tower_heal, wakeup);
        // The golem has lost the smallest share of its health, so if it is tended first that is
        // because it is a golem and not because of its wounds.
        CharAlly &near = patient(3, 2, 0.1f), &hero = patient(12, 5, 0.1f), &golem = patient(8, 12, 0.5f);
        hero.Giant = golem.Golem = true;
        game.wait(2.5f);
        EXPECT_GT(golem.unit.HP, 0.5e6f);
        EXPECT_EQ(near.unit.HP > 0.1e6f, wakeup > 0);
        // From awakening 4 on, the test makes no claim about the hero.
        if (wakeup < 4) {
            EXPECT_EQ(hero.unit.HP, 0.1e6f);
        }

        const auto& extra = *defences.tower_on(0)->object().get_below<LowPolyHear>()->Multishot.front();
        game.sole<Tower_skil>().Shot(tower_heal);
        game.step(2);
        // The skill's extra beam has to follow the same preference as the main one.
        EXPECT_EQ(extra.target, &golem);
        // Puts the three back among the hidden allies, where patient looks for its next ones, and
        // leaves no wounded behind to draw the beam in the next pass.
        hide_all(std::array{&near, &hero, &golem});
    }
}

TEST_F(Towers, TheHealBeamLetsGoOfAPetThatItCannotTend) {
    place(tower_heal);
    auto& pet = game.sole<Enemy_Gate>().My_pet[0]->child(0).need<AllySlime>();
    pet.initUnit(100, 11, {}, game.scene().add("puddle", {8, 1.18f, 12}));
    const auto& beam = *defences.tower_on(0)->object().get_below<LowPolyHear>();
    game.wait(0.5f);
    // First the beam must really hold the pet, or the change of target below would prove nothing.
    ASSERT_EQ(beam.target, &pet) << "nobody else is there";
    const CharAlly& wounded = patient(12, 8, 0.5f);
    EXPECT_TRUE(game.wait_for([&] { return beam.target == &wounded; }, 3.5f));
}

TEST_F(Towers, AShotPutAwayInFlightTakesItsShadowAlong) {
    state.towerinfo = {tower_balista, tower_catapult, empty_slot, empty_slot};
    defences.ready();
    // Gives the ballista, the catapult and the archers something to shoot at.
    dummy(12, 16);
    std::array<std::vector<const Object*>, 3> shadows;  // of the arrows, the bolts and the stones
    // The shadows are gathered before any shot flies, and over the whole pools, so it does not
    // matter which shot is used.
    for (const Wall_archer* archer : defences.MiniarcherS)
        for (const Wall_arrow* arrow : archer->shooter) shadows[0].push_back(arrow->arc.Shadow);
    for (const Balista_bolt* bolt : defences.tower_on(0)->object().need<Balista>().shooter)
        shadows[1].push_back(bolt->arc.Shadow);
    for (const Wall_rock* stone : defences.tower_on(1)->object().need<Wall_Veh>().shooter)
        shadows[2].push_back(stone->arc.Shadow);
    const auto flying = [](const auto& list) { return std::ranges::any_of(list, &Object::shown); };

    // No round is started here, so the archers are set going by hand.
    game.sole<Archer_time>().round_start(true);
    // Waits for a moment when an arrow, a bolt and a stone are in the air together, so that one
    // call of ready has to deal with all three.
    ASSERT_TRUE(game.wait_for([&] { return std::ranges::all_of(shadows, flying); }, 12));
    state.towerinfo[1] = empty_slot;
    defences.ready();  // it recalls the arrows and bolts, and takes the catapult down
    for (const auto& list : shadows) EXPECT_FALSE(flying(list));
}

TEST_F(Towers, AWarMachineWhoseClipFiresAfterTheSetUpThrowsAtNobody) {
    place(tower_balista, 1);
    auto& ballista = defences.tower_on(0)->object().need<Balista>();
    // There is no enemy on the field. Calling Fire directly does what the clip would do if it
    // reached its shot before a target was chosen.
    ballista.Fire();
    EXPECT_EQ(shown(ballista.shooter), 0);
    EXPECT_EQ(shown(ballista.down_arrows), 1) << "an awakened ballista sends its arrow all the same";

    place(tower_catapult, 0, 3);
    auto& catapult = defences.tower_on(0)->object().need<Wall_Veh>();
    catapult.Fire();
    // Gives a stone time to appear, in case the throw does not show it at once.
    game.wait(1);
    EXPECT_EQ(catapult.shooter.front()->shown(), false);
}

TEST_F(Towers, NothingHurtsOrHealsWhileTheGameIsPaused) {
    state.Tower_Wakeup.fill(6);
    state.Tower_skill_Active.fill(3);
    state.Minimi_Awaking[archer_awakening] = 4;
    Dummy& enemy = dummy(12, 1);
    CharAlly& ally = patient(4, 2, 0.1f);
    // Two sets of four towers, as there are four slots. They run with skills and awakenings at
    // work, so extra shots and lasting effects are tested along with the plain ones.
    for (const auto& towers : {std::array<int, 4>{tower_heal, tower_fire, tower_poison, tower_electric},
                               {tower_laser, tower_balista, tower_catapult, tower_ice}}) {
        state.towerinfo = towers;
        defences.ready();
        for (const int kind : towers) game.sole<Tower_skil>().Shot(kind);
        // Each round of this loop plays nine frames and then pauses for three, so the forty pauses
        // fall at many different points of the attacks. Neither the hits nor the ally's health may
        // change during a pause.
        for (int pause = 0; pause < 40; ++pause) {
            game.scene().time.scale = 1;
            game.step(9);
            game.scene().time.scale = 0;
            const auto before = std::pair(enemy.hits(), ally.unit.HP);
            game.step(3);
            ASSERT_EQ(std::pair(enemy.hits(), ally.unit.HP), before);
        }
    }
    // Shows that the towers were busy: without hits and healing between the pauses, the
    // comparisons above would hold for an idle field as well.
    EXPECT_GT(enemy.hits(), 1000u);
    EXPECT_GT(ally.unit.HP, 0.1e6f);
}

}  // namespace
