/*
 * Runs whole rounds with a chosen troop, pet or healer and checks that allies appear, fight and
 * leave with the round. A test writes its choices into the game state first, as RoundStart()
 * fields the units from there, and lose_round() ends the round by breaking the wall. Several tests
 * loop within one game, so whatever a pass leaves switched on or standing would reach the next.
 */
#include <fmt/format.h>

#include "battle/allies/ally_slime.h"
#include "battle/defences/defences.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/enemy_gate.h"
#include "content/allies/troops.h"
#include "parade_ground.h"
#include "platform/visuals/model_view.h"
#include "ui/camera_rig.h"
#include "ui/frame.h"

namespace {

struct TroopCase {
    const char* name;
    Minimi_kind troop;
    // Indexes into gate.TDamage_rank: heroes hold 0 to 4 and squads 5 to 9, so a squad's slot is
    // its hero's plus 5.
    int hero_slot, squad_slot;
};

constexpr TroopCase troop_cases[]{{"sword", minimi_sword, 0, 5},
                                  {"shield", minimi_shield, 1, 6},
                                  {"magic", minimi_magic, 2, 7},
                                  {"spear", minimi_spear, 3, 8},
                                  {"gun", minimi_gun, 4, 9}};

struct AlliedRounds : ParadeGround {
    AlliedRounds() {
        state.round = 25;
        // With 2 here, a chosen troop fields a squad of 6.
        state.unit_population_up.fill(2);
    }
    void start_with(int troop) {
        state.farminfo = {troop, empty_slot};
        state.RoundStart();
    }
    void lose_round() {
        game.sole<TestWall>().Small_DMG(1e12f);
        // On failure this returns from the helper alone, and the calling test goes on.
        ASSERT_TRUE(game.finish_round(20));
        game.dismiss();
    }

    Enemy_Gate& gate = game.sole<Enemy_Gate>();
};

TEST_F(AlliedRounds, EveryHeroAndSquadFightsFallsAndReturns) {
    for (const auto& [name, troop, hero_slot, squad_slot] : troop_cases) {
        SCOPED_TRACE(name);
        CharAlly &leader = *troops.Hero[troop], &soldier = minimi(troop);
        start_with(troop);
        EXPECT_EQ(std::ranges::count_if(troops.squads[troop], &CharAlly::shown), 6);
        scene.time.scale = 2;
        EXPECT_TRUE(
            game.wait_for([&] { return gate.TDamage_rank[hero_slot] > 0 && gate.TDamage_rank[squad_slot] > 0; }, 20));

        // Both are felled while the round runs, so the second start has to bring them back with
        // full health, the hero near the wall again.
        leader.Damage_unit(1e6f);
        soldier.Damage_unit(1e6f);
        EXPECT_FALSE(leader.shown() || soldier.shown());
        lose_round();
        EXPECT_EQ(std::ranges::count_if(troops.raid_party(), &CharAlly::shown), 0);

        start_with(troop);
        EXPECT_TRUE(leader.shown() && soldier.shown());
        EXPECT_EQ(leader.unit.HP, state.hero_health(troop));
        EXPECT_EQ(soldier.unit.HP, state.squad_health(troop));
        EXPECT_LT(leader.position().z, 7);
        lose_round();
    }
}

TEST_F(AlliedRounds, AWaveThatIsTooStrongCutsDownTheHeroWhoEngagesIt) {
    state.round = 70;
    // A castle this strong keeps the round going, so that the hero is what falls.
    state.tower_damage_up[castle_index] = 10'000;
    start_with(minimi_sword);
    EXPECT_TRUE(game.wait_for([&] { return !troops.Hero[minimi_sword]->shown(); }, 60));
    game.step();
    EXPECT_TRUE(state.round_running());
    EXPECT_TRUE(game.sees("sword_hero_skill/fallen"));
}

TEST_F(AlliedRounds, EverySkillIsCastByItsButtonAndByItselfAtEveryGrade) {
    state.Pakage_inapp[pack_auto_skill] = true;
    state.Aliance_me = "guild";
    state.my_aliance.emplace().Skill[alliance_auto_skill] = 10;  // with the pack, every chance is taken
    state.hero_damage_up.fill(100);
    state.tower_damage_up[castle_index] = 10'000;
    for (const auto& [name, troop, hero_slot, squad_slot] : troop_cases) {
        for (const int grade : {1, 2, 3}) {
            SCOPED_TRACE(fmt::format("{} at grade {}", name, grade));
            CharAlly& leader = *troops.Hero[troop];
            // Written before the round starts, since by then the hero has to wear the model of
            // this grade.
            state.hero_util_up[troop] = grade;
            start_with(troop);
            game.step(2);
            ASSERT_FALSE(leader.Skill_Cool);
            EXPECT_EQ(leader.object().need<ModelView>().model, &models::hero(troop, grade));
            game.tap(fmt::format("{}_hero_skill", name));
            EXPECT_TRUE(leader.Skill_Cool && leader.Skill->active());

            // The button has just used the skill, so the cooldown is ended by hand. 1.1 seconds at
            // scale 8 then give the hero 8.8 game seconds to cast unaided.
            leader.end_cooldown();
            game.tap("auto_skill");
            scene.time.scale = 8;
            EXPECT_TRUE(game.wait_for([&] { return leader.Skill_Cool; }, 1.1f));
            // Puts the switch back, or the next pass could meet a hero who casts before his button
            // is tapped.
            state.Auto_setup();
            lose_round();
        }
    }
}

TEST_F(AlliedRounds, TheAutoSkillSwitchReachesHeroesWhoAreFieldedLater) {
    start_with(minimi_sword);
    game.step(2);
    game.tap("auto_skill");
    EXPECT_TRUE(game.sees("\"AutoSkill\n(ApplyO)\""));
    EXPECT_TRUE(troops.Hero[minimi_gun]->setting_auto);
}

TEST_F(AlliedRounds, TheCupFieldsASquadWithoutItsHero) {
    state.Newiteminfo[equip_glorious_cup] = 1;
    state.select_item[0] = equip_glorious_cup;
    state.bonus_farminfo = minimi_gun;
    start_with(minimi_sword);
    // A chosen troop has 6 soldiers here; the squad that the cup adds has 3.
    EXPECT_EQ(std::ranges::count_if(troops.squads[minimi_gun], &CharAlly::shown), 3);
    EXPECT_FALSE(troops.Hero[minimi_gun]->shown());
}

TEST_F(AlliedRounds, TheFollowButtonVisitsEachHeroAndThenGivesTheCameraBack) {
    state.farminfo = {minimi_gun, minimi_shield};
    state.RoundStart();
    game.step(2);
    // The visits go by the order of the troops, shield before gun, and not by the order in
    // farminfo.
    for (const int troop : {minimi_shield, minimi_gun}) {
        game.tap("follow_hero");
        EXPECT_EQ(std::ranges::count_if(troops.raid_party(), &CharAlly::Joystic), 1);
        EXPECT_NEAR(distance(game.sole<frame>().position(), troops.Hero[troop]->position() + Vec3{0, 12, -10}), 0,
                    0.01f);
    }
    game.tap("follow_hero");
    EXPECT_FALSE(game.sole<CameraRig>().following());
    EXPECT_EQ(game.sole<frame>().camera_view, side_view);
}

TEST_F(AlliedRounds, PetsRiseOnTheGroundFightAndGoWithTheRound) {
    for (const int pool : {0, 1, 2}) {
        SCOPED_TRACE(pool);
        start_with(empty_slot);
        // The thrown enemy hangs at height 4, yet the pet must stand at 1.18. The damage of -100
        // below heals: the slime of pool 0 goes past its 5000 to 5100, while the pets of the other
        // pools stay capped.
        gate.Mypet_Awake(pool == 0, scene.add("thrown enemy", {12, 4, 18}), 5000, 3, pool == 2);
        AllyUnit& pet = gate.My_pet[pool]->child(0).need<AllyUnit>();
        EXPECT_FLOAT_EQ(pet.position().y, 1.18f);
        pet.Damage_unit(-100);
        EXPECT_EQ(pet.unit.HP, pool == 0 ? 5100 : 5000);
        EXPECT_TRUE(game.wait_for([&] { return gate.TDamage_rank[Damage_source::undead_unit] > 0; }, 20));
        lose_round();
        EXPECT_FALSE(pet.shown());
    }
}

TEST_F(AlliedRounds, AnAwakenedHealTowerBringsHealersWhoMendAFighter) {
    state.towerinfo[0] = tower_heal;
    state.Tower_Wakeup[index_of_tower(tower_heal)] = 5;
    start_with(empty_slot);
    EXPECT_EQ(std::ranges::count_if(troops.healers, &CharAlly::shown), 4);
    lose_round();
    ASSERT_TRUE(game.wait_for([&] { return std::ranges::none_of(troops.healers, &CharAlly::shown); }, 5));
    // With the tower still there, its beam could mend the patient too, and the exact healths below
    // would not hold.
    state.towerinfo[0] = empty_slot;
    game.sole<Defences>().ready();  // takes the tower and its beam away

    CharAlly &patient = pose(minimi(minimi_sword)), &healer = *troops.healers[0];
    patient.Damage_unit(500);
    healer.Setup_heall(100, 40);
    healer.show();
    game.wait(4);
    EXPECT_EQ(patient.unit.HP, 500) << "he has no target of his own";
    patient.sel_target = &straw({0, 0, 0.5f}).object();
    // Stops at the first mend, so the 500 has grown by one portion of 40.
    ASSERT_TRUE(game.wait_for([&] { return patient.unit.HP > 500; }, 5));
    EXPECT_EQ(patient.unit.HP, 540);
}

}  // namespace
