/*
 * Plays whole raids, from the panel to the reward, and checks that a raid leaves nothing behind,
 * pays once and can be dodged with its move buttons. EveryRaid loses, gives up and then wins the
 * same raid on one field, so whatever an earlier attempt left would upset the next. The button
 * test uses a new field for each count: it waits for a fresh warning, silences the boss's other
 * attacks, gathers the army under the warning and counts who is hurt.
 */
#include <fmt/format.h>

#include "battle/bosses/drake_breath.h"
#include "battle/bosses/lava_attack.h"
#include "battle/enemies/grandel_island.h"
#include "platform/animation/animator.h"
#include "raid_field.h"
#include "scenes/hud/hud.h"

namespace {

/// Whatever any boss has on the field or on the screen.
std::vector<std::string> leftovers(const RaidField& game) {
    std::vector<const Object*> holders{&hud_place(game.scene(), HudPlace::boss_bar).object(),
                                       &hud_place(game.scene(), HudPlace::raid_moves).object()};
    // The lairs themselves may stay on show. Just their direct children are looked at, as with the
    // two places on the screen.
    for (const Object* lair : game.scene().find("raid_bosses")->children()) holders.push_back(lair);
    std::vector<std::string> paths;
    for (const Object* holder : holders)
        for (const Object* thing : holder->children())
            if (thing->shown()) paths.push_back(thing->path());
    return paths;
}

void expect_clean_end(RaidField& game) {
    game.run(5);
    EXPECT_FALSE(game.state().round_running());
    EXPECT_EQ(leftovers(game), std::vector<std::string>{});
    game.dismiss();
}

void start_from_panel(RaidField& game, int raid) {
    game.tap("open_raids");
    game.tap(fmt::format("raid_{}", raid));
    // A fatal assertion leaves this helper only, and the calling test goes on.
    ASSERT_TRUE(game.state().round_running());
    std::ranges::fill(game.gate().Wait_second, 0);
}

void train_army(RaidField& game, int level, int castle_level) {
    // Troops 0 and 2 are the two that RaidField gives squads to.
    for (const int troop : {0, 2}) game.state().hero_damage_up[troop] = game.state().unit_damage_up[troop] = level;
    game.state().tower_damage_up[castle_index] = castle_level;
}

/// Whether the boss shows the move buttons in its last phase.
bool warns_of_waves(int index, int difficulty) {
    return index == boss_lich || index == boss_bone_dragon || (index == boss_crab && difficulty >= 3);
}

bool fight_it_out(RaidField& game) {
    // A lost round and a won one both end the wait, so the caller has to tell them apart.
    return game.run_until([&] { return !game.state().round_running(); }, 900);
}

class EveryRaid : public testing::TestWithParam<int> {};

TEST_P(EveryRaid, IsLostByTheWeakGivenUpCleanlyAndThenWonAndPaidOnce) {
    const int raid = GetParam(), index = boss_of_raid(raid);
    RaidField game;
    Shell_crab& boss = game.boss(index);
    const auto purse = game.state().item_material;

    start_from_panel(game, raid);
    // The crab comes on after its wave has been slain, while the other bosses are there from the
    // start.
    if (index == boss_crab) {
        game.send_whole_wave();
        ASSERT_TRUE(game.run_until([&] { return game.kill_all(), boss.shown(); }, 60));
    }
    ASSERT_TRUE(boss.shown());
    ASSERT_TRUE(fight_it_out(game));
    expect_clean_end(game);

    const int difficulty = difficulty_of_raid(raid);
    // meet gives the army health that will not run out, so the boss can be brought to its last
    // phase before the raid is given up.
    game.meet(index, difficulty);
    const double health = boss.Boss_HP;
    const float damage = boss.Damage;
    game.provoke(boss);
    game.run(33);
    if (warns_of_waves(index, difficulty)) {
        EXPECT_TRUE(game.run_until([&] { return std::ranges::any_of(boss.Button_move, &Object::shown); }, 60));
    }
    game.tap("give_up");
    game.tap("yes");
    boss.Fase2[0]->Damage_unit(1e30f, Damage_source::cannon);  // a shot that was still in the air
    expect_clean_end(game);
    // The late shot would have been deadly, but the raid was already given up, so it must bring
    // neither material nor a kill.
    EXPECT_EQ(game.state().item_material, purse);
    EXPECT_EQ(game.state().BossKill[index], 0);

    train_army(game, 1'000'000'000, 100'000'000);
    start_from_panel(game, raid);
    ASSERT_TRUE(game.run_until([&] { return boss.shown(); }, 300));
    // Training two troops and the castle leaves the boss as it was, because its strength follows
    // the weakest upgrades and enough of those are still at level 1.
    EXPECT_EQ(boss.orgin_health, health);
    EXPECT_EQ(boss.Damage, damage);
    EXPECT_FALSE(boss.Busset || boss.Scull->shown());
    ASSERT_TRUE(fight_it_out(game));
    EXPECT_EQ(game.state().BossKill[index], Rules::boss_beaten_today);
    const auto paid = game.state().item_material;
    EXPECT_NE(paid, purse);
    // A second deadly blow after the win must not pay again.
    boss.Fase2[0]->Damage_unit(1e30f, Damage_source::cannon);
    expect_clean_end(game);
    EXPECT_EQ(game.state().item_material, paid);
}

// testing::Range leaves out its end, hence the one added to take in the last code.
INSTANTIATE_TEST_SUITE_P(Codes, EveryRaid, testing::Range(1, last_raid_code + 1));

TEST(BoneDragon, TakesItsBreathAndItsBlizzardAwayWhenTheRaidIsLost) {
    RaidField game;
    BoneDragon& dragon = game.dragon();
    game.meet(boss_bone_dragon, 1);
    // Both attacks are started by hand, so they are surely in progress when the raid is given up.
    dragon.FlyBreath_start();
    dragon.wave_Blizzard(1);
    game.gate().giveup_yes(true);
    game.run(1);
    EXPECT_FALSE(dragon.FlyBreath->shown() || dragon.Blizzards[0]->shown());
    game.meet(boss_bone_dragon, 1);
    EXPECT_FALSE(dragon.FlyBreath->active() || dragon.Breath->active());
}

/// Leaves the boss only the attack that it has just warned of.
void call_off_other_attacks(RaidField& game, Shell_crab& boss) {
    // The routines stop first, or they could start a new attack after the field is cleared. Names
    // that begin with "warning" are spared, since find returns 0 for those alone.
    boss.stop_routines();
    for (Object* thing : boss.object().parent()->children())
        if (thing != &boss.object() && thing->name().find("warning") != 0) thing->hide();
    if (&boss == &game.crab()) {
        for (const int laser : {0, 1}) boss.Fase2[laser]->init_Laser();
        for (Grandel_Island* island : game.gate().Sky_Island) island->Round_end();
        game.kill_all();
    } else {
        boss.aim_s->speed = 0;
    }
}

/// The number of soldiers hurt by a warned attack that finds them all in its middle.
int hurt_by_warned_attack(int index, Object* Shell_crab::*warning, const char* button) {
    RaidField game;
    Shell_crab& boss = game.meet(index, 3);
    // Without damage the boss can neither kill nor wound anyone during the long wait. The damage
    // comes back at 100 once the army is in place.
    boss.Damage = 0;
    game.provoke(boss);
    // Whoever is still down from the last wave takes no orders, so the warning must be new and find all on their feet.
    bool was_shown = true;
    const auto fair_warning = [&] {
        const bool shown = (boss.*warning)->shown();
        // The exchange stands first so that it runs at each call. Because was_shown begins as
        // true, a warning already up at the first look is passed over, and one counts only after
        // it has been seen hidden.
        return !std::exchange(was_shown, shown) && shown && std::ranges::none_of(game.army(), &CharAlly::fly);
    };
    EXPECT_TRUE(game.run_until(fair_warning, 900));
    call_off_other_attacks(game, boss);

    boss.Damage = 100;
    for (CharAlly* ally : game.army()) {
        ally->unit.HP = ally->ori_HP = 1e5f;
        // Only x changes, which puts each soldier level with the warning and keeps his height and
        // his depth.
        ally->object().set_position({(boss.*warning)->position().x, ally->position().y, ally->position().z});
    }
    // run_until left the game at six times its speed. From here the waits have to be true game
    // seconds, so that the button is pressed between the warning and the blow.
    game.scene().time.scale = 1;
    game.wait(0.6f);
    if (button) game.tap(button);
    game.wait(7);
    EXPECT_TRUE(std::ranges::none_of(boss.Button_move, &Object::shown)) << "the attack has come and gone";
    return int(std::ranges::count_if(game.army(), [](const CharAlly* ally) { return ally->unit.HP < ally->ori_HP; }));
}

TEST(MoveButtons, DodgeTheAttackThatTheyWarnOf) {
    const struct {
        int boss;
        Object* Shell_crab::*warning;
        const char* button;
    } cases[]{
        {boss_crab, &Shell_crab::Right_wave_Cnavas, "move_low"},
        {boss_crab, &Shell_crab::left_wave_Cnavas, "move_high"},
        {boss_lich, &Shell_crab::Right_wave_Cnavas, "move_middle"},
        {boss_lich, &Shell_crab::left_wave_Cnavas, "move_high"},
        {boss_lich, &Shell_crab::Middle_wave_Cnavas, "move_low"},
        {boss_bone_dragon, &Shell_crab::Right_wave_Cnavas, "move_low"},
        {boss_bone_dragon, &Shell_crab::left_wave_Cnavas, "move_high"},
    };
    for (const auto& [boss, warning, button] : cases) {
        SCOPED_TRACE(fmt::format("boss {}, {}", boss, button));
        // The run without a button proves that the attack does hit. Without it, a count of 0 in
        // the second run would say nothing.
        EXPECT_GT(hurt_by_warned_attack(boss, warning, nullptr), 0);
        EXPECT_EQ(hurt_by_warned_attack(boss, warning, button), 0);
    }
}

}  // namespace
