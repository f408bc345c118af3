/*
 * Plays whole rounds from start to finish: ordinary waves, boss parties, endless runs, gold waves
 * and raids. A test sets the level in the state or in a fragment of save data, starts the round,
 * sends the wave out, and ends it by killing everything, by breaking the wall or by giving up. It
 * then checks that the result was booked once, in counters, gems and round number, and often that
 * nothing is left on the field. Several tests start another round in the same game, because
 * leftovers of the last one are what they look for.
 */
#include <numeric>

#include "battle/enemies/char_enemy.h"
#include "battle/enemies/enemy_missiles.h"
#include "battle/enemies/grandel_island.h"
#include "battle/enemies/raid_rewards.h"
#include "battle/enemies/siege_engines.h"
#include "battle/enemies/slime_gongsung.h"
#include "support/battlefield.h"

namespace {

// The tests call this after the wave has gone out, so it relies on Enemy_num keeping the scheduled
// figure and not being counted down by the spawning.
int scheduled_units(const Enemy_Gate& gate) {
    const auto& groups = gate.roundinfo.groups;
    return std::accumulate(groups.begin(), groups.end(), 0,
                           [](int sum, const SpawnGroup& group) { return sum + group.Enemy_num; });
}

/// Also lets some time pass, in which a stray routine would bring something back.
void expect_empty_field(Battlefield& game) {
    // The copy is taken before five game seconds pass (0.5 at scale 10), so a kill credited late
    // would show as a difference. The scale stays at 10 for the caller.
    const auto kills = game.state().Achievements;
    game.scene().time.scale = 10;
    game.wait(0.5f);
    EXPECT_FALSE(game.state().round_running());
    EXPECT_TRUE(game.enemies().empty());
    EXPECT_TRUE(game.scene().active<EnemyMissile>().empty());
    EXPECT_TRUE(std::ranges::none_of(game.gate().Sky_Island, &Component::shown));
    EXPECT_TRUE(std::ranges::none_of(game.gate().islance_veh, &Component::shown));
    EXPECT_EQ(game.state().Achievements, kills);
}

enum class Ending { won, lost, given_up };

// ASSERT_TRUE leaves this helper and not the test, so the caller's checks still run after a round
// that failed to finish.
void end_round(Battlefield& game, Ending ending) {
    if (ending == Ending::won) game.kill_all();
    if (ending == Ending::lost) game.wall().Small_DMG(1e12f);
    if (ending == Ending::given_up) game.gate().giveup_yes(true);
    ASSERT_TRUE(game.finish_round(3));
}

TEST(Rounds, EveryWaveSpawnsInFullAndEndsOnce) {
    Battlefield game;
    GameManger& state = game.state();
    // All 24 combinations share one game, so each round also starts on what the one before it left
    // behind.
    for (int level : {1, 10, 39, 301, 1475, 1500, 3000, 30001}) {
        for (Ending ending : {Ending::won, Ending::lost, Ending::given_up}) {
            SCOPED_TRACE(fmt::format("wave {}, ending {}", level, int(ending)));
            state.round = level;
            // The counters and the gems are zeroed each time, which lets the checks below compare
            // with absolute values.
            state.win_stack = state.Defeat_stack = state.gem = 0;
            game.start_round();
            game.send_whole_wave();
            EXPECT_EQ(int(game.gate().Enemy_wave.size()), scheduled_units(game.gate()));
            end_round(game, ending);
            expect_empty_field(game);

            const bool won = ending == Ending::won;
            // won counts as 1 or 0 in these lines: a victory moves level 10 to 11, either kind of
            // defeat leaves it at 10.
            EXPECT_EQ(state.round, level + won);
            EXPECT_EQ(state.win_stack, won);
            EXPECT_EQ(state.Defeat_stack, !won);
            EXPECT_TRUE(won ? state.gem >= 1 && state.gem <= 3 : state.gem == 0) << state.gem;
        }
    }
}

TEST(Rounds, ThePoolsHoldTheLargestGroupsOfEveryLevel) {
    Battlefield game;
    const Enemy_Gate& gate = game.gate();
    // The fixed seed makes a failing level fail again on the next run.
    Random rand(5);
    const auto expect_room = [&](const WaveInfo& wave, int level) {
        std::map<std::pair<Spawn_scale, int>, int> needed;
        // Groups of the same scale and kind draw on one pool, so their numbers are added up before
        // the comparison.
        for (const SpawnGroup& group : wave.groups) needed[{group.Enemy_scale, group.Enemy_kind}] += group.Enemy_num;
        // The position in this array has to match the numeric value of Spawn_scale. The last entry
        // is a span over the final pool of SigeTower_info alone, so kind 0 means that pool there.
        const std::span<Enemy_pool* const> pools[] = {gate.scale_1,        gate.scale_2,
                                                      gate.scale_3,        gate.scale_4,
                                                      gate.SigeTower_info, std::span(gate.SigeTower_info).last(1)};
        for (const auto& [pool, count] : needed)
            ASSERT_LE(count, pools[int(pool.first)][pool.second]->child_count()) << "level " << level;
    };
    // Each level up to 1600 is checked, then every 37th; as 37 shares no factor with 10, the
    // sample still meets all final digits.
    for (int level = 1; level < 32000; level += level < 1600 ? 1 : 37) {
        expect_room(waves::normal_wave(level, rand), level);
        expect_room(waves::endless_wave(level, level, rand), level);
        expect_room(waves::boss_pary(level, rand), level);
        expect_room(waves::getCrab_info(level, 4, rand), level);
    }
}

TEST(Rounds, APlayerWhoBuysNothingWinsTheFirstWavesButNotTheTenth) {
    Battlefield game(R"("Sfarminfo": [0, -1])");
    game.state().Speed = 2;
    // The same game plays on without a purchase: level 1 becomes 2, 4 becomes 5, and 10 stays 10.
    for (const auto& [level, won] : {std::pair{1, true}, {4, true}, {10, false}}) {
        game.state().round = level;
        game.state().RoundStart();
        ASSERT_TRUE(game.finish_round(120));
        EXPECT_EQ(game.state().round, level + won);
    }
}

TEST(Rounds, GivingUpDuringTheIslandsApproachIsOnlyALoss) {
    Battlefield game;
    game.state().round = 49;
    game.start_round();
    game.send_whole_wave();
    game.kill_all();
    // The wave is dead but the round must still be running, since the island is on its way; giving
    // up here must not turn into a win.
    game.step(10);
    ASSERT_TRUE(game.state().round_running());
    game.gate().giveup_yes(true);
    expect_empty_field(game);
    EXPECT_EQ(game.state().round, 49);
    EXPECT_EQ(game.state().gem, 0);
    // 63 is where the island stands after it has gone back, as the next test shows; a smaller
    // value means it had already moved.
    EXPECT_LT(game.state().Move_island_z, 63);
}

TEST(Rounds, ANearIslandLandsABossPartyAndThenGoesBack) {
    Battlefield game(R"("Sround": 60, "SMove_island_z": 33.2)");
    game.start_round();
    game.send_whole_wave();
    game.kill_all();
    ASSERT_TRUE(game.wait_for([&] { return game.gate().Boss_party; }, 2));
    game.send_whole_wave();
    // Clearing the wave has not raised the round yet; that waits for the boss party. In the end
    // there are two wins but one step from 60 to 61.
    EXPECT_EQ(game.state().round, 60);
    game.kill_all();
    EXPECT_EQ(game.state().round, 61);
    EXPECT_EQ(game.state().win_stack, 2);
    EXPECT_GE(game.state().gem, 6);
    EXPECT_EQ(game.gate().Move_Island->position().z, 63);
}

TEST(Rounds, TheWaveWaitsForStumpsFlyersAndFlungSlimes) {
    Battlefield game(R"("Sround": 1005)");
    Enemy_Gate& gate = game.gate();
    game.start_round();
    game.send_whole_wave();
    Grandel_Island& island = *gate.Sky_Island[0];
    // The island is started by hand, so that its flyers are on the field together with the wave.
    island.init_island(island.position().z, 1005, game.wall(), gate);
    game.wait(2);
    const std::size_t flyers = 2, stumps = 6;
    // Being above the sum of wave, flyers and stumps, the count proves that flung slimes are there
    // too.
    ASSERT_GT(game.enemies().size(), gate.Enemy_wave.size() + flyers + stumps);

    for (EnemyUnit* enemy : gate.Enemy_wave) enemy->DDeath();
    // Stumps go first, because their deaths put new enemies on the field. The loop stops at one
    // last enemy that is not a stump, so front() has something to return, and until then no win
    // may be booked.
    while (game.enemies().size() > 1 || game.enemies().front()->object().name() == "stump") {
        ASSERT_EQ(game.state().win_stack, 0);
        const auto alive = game.enemies();
        const auto stump = std::ranges::find(alive, "stump", [](EnemyUnit* enemy) { return enemy->object().name(); });
        (stump == alive.end() ? alive.front() : *stump)->DDeath();
    }
    EXPECT_EQ(game.state().win_stack, 0);
    game.kill_all();
    EXPECT_EQ(game.state().win_stack, 1);
    EXPECT_FALSE(island.shown());
}

TEST(Rounds, AnInfinityRunChainsWavesUntilItIsGivenUp) {
    Battlefield game;
    Enemy_Gate& gate = game.gate();
    game.start_round(infinity_code);
    // The steps between these values grow by one each wave: 51, 52, 53, 54, 55, 56.
    for (int value : {10, 61, 113, 166, 220, 275, 331}) {
        ASSERT_EQ(gate.infinity, value);
        game.send_whole_wave();
        EXPECT_EQ(int(gate.Enemy_wave.size()), scheduled_units(gate));
        EXPECT_EQ(gate.Enemy_numm, int(game.enemies().size()));
        game.kill_all();
    }
    // Read while the run is still on, to be compared with what giving up stores.
    const double score = gate.Infinity_scroe;
    game.tap("give_up");
    game.tap("yes");
    EXPECT_EQ(game.state().infinity_value, score);
    EXPECT_EQ(game.state().Defeat_stack, 1);
    EXPECT_FALSE(gate.Infinity_image->shown());

    // The new run starts 15 steps after the old one ended, so that anything the old one still has
    // pending falls into it.
    game.step(15);
    game.start_round(infinity_code);
    game.step(15);
    EXPECT_EQ(gate.Enemy_numm, 6) << "the last run's late sweep must spare the new one";
    EXPECT_EQ(game.enemies().size(), 6u);
    gate.giveup_yes(true);
    expect_empty_field(game);
}

TEST(Rounds, TheGoldWavePaysForTheDamageDealt) {
    Battlefield game;
    GameManger& state = game.state();
    state.round = 2500;
    state.Pakage_inapp[pack_double_gold] = true;
    game.start_round(gold_wave_code);
    game.gate().Gold_monster->Damage_unit(1e6f, Damage_source::cannon);
    game.scene().time.scale = 30;
    // 1.6 seconds at scale 30 are 48 game seconds, at which the round must still be on.
    game.wait(1.6f);
    EXPECT_TRUE(state.round_running());
    // Taken just before the end, so that the difference is the payout alone.
    const double gold = state.gold;
    ASSERT_TRUE(game.finish_round(0.2f));

    EXPECT_GE(state.gold - gold, 600000);
    EXPECT_LE(state.gold - gold, 890000);
    EXPECT_EQ(state.Gold_time, 1);
    EXPECT_EQ(state.round, 2500);
    const std::string result = game.caption("takings");
    EXPECT_TRUE(result.starts_with("Not a bad haul at all...\nGold earned: ")) << result;
    EXPECT_NE(result.find("\nDouble gold pack: applied\nAlliance gold support: none\nFinal gold: "), result.npos)
        << result;
    // One gold wave used leaves 2, which makes three a day; the next test starts with two used and
    // sees 1 left.
    EXPECT_TRUE(result.ends_with("\nLeft today: 2")) << result;
    expect_empty_field(game);
}

TEST(Rounds, TheDaysLastGoldWaveTakesItsButtonAwayUntilTheNextDay) {
    Battlefield game(R"("Sround": 40, "SGold_time": 2)");
    game.tap("open_raids");
    EXPECT_EQ(game.caption("Gold_time_btn/price"), "1 left today");
    game.tap("Gold_time_btn");
    game.scene().time.scale = 30;
    ASSERT_TRUE(game.finish_round(3));
    EXPECT_TRUE(game.caption("takings").ends_with("Left today: 0"));
    game.dismiss();

    game.tap("open_raids");
    EXPECT_FALSE(game.sees("Gold_time_btn"));
    EXPECT_TRUE(game.sees("infinity"));
    // A full day is skipped, after which the button must be back with all three.
    game.play("tap raids/frame/close\nskip 24\ndismiss\ntap open_raids");
    EXPECT_EQ(game.caption("Gold_time_btn/price"), "3 left today");
}

TEST(Rounds, TheGiveUpQuestionPausesAndRestoresTheBoughtSpeed) {
    Battlefield game(R"("Sround": 6)");
    game.state().Pakage_inapp[pack_speed] = true;
    game.state().Speed = 2;
    game.tap("start");
    game.tap("give_up");
    EXPECT_EQ(game.scene().time.scale, 0);
    game.tap("no");
    // The setting of 2 runs at a scale of 1.75; resuming at 1 would lose the speed that was
    // bought.
    EXPECT_EQ(game.scene().time.scale, 1.75f);
    EXPECT_TRUE(game.state().round_running());
}

TEST(Rounds, TheStatisticsListEachSourceOfThisRoundAndTheLast) {
    Battlefield game;
    Enemy_Gate& gate = game.gate();
    // Booked before start_round(), so this damage belongs to the previous round and must move to
    // the other page.
    gate.TDamage_rank[Damage_source::dragon] = 1e6;
    game.start_round();
    gate.TDamage_rank[Damage_source::cannon] = 3e6;
    gate.TDamage_rank[Damage_source::sword_hero] = 1e6;
    gate.giveup_yes(true);
    game.tap("round_actions/result");
    // The shares are taken of 4 million: 1 of 4 is 25%, 3 of 4 is 75%. A million is written out,
    // three million shortened to 3M.
    EXPECT_TRUE(game.sees("\"Sword_H : 1,000,000(25.00%)\""));
    EXPECT_TRUE(game.sees("\"Cannon : 3M(75.00%)\""));
    game.tap("rounds/previous");
    EXPECT_TRUE(game.sees("\"Dragon : 1,000,000(100.00%)\""));
    // The cannon did nothing in the round now on show, so its row must be hidden and not keep the
    // newer figure.
    EXPECT_FALSE(gate.statistics_rows[Damage_source::cannon].row->shown());
}

TEST(Raids, AVictoryPaysAndKeepsOnlyTheBestTime) {
    Battlefield game(R"("Sround": 500)");
    GameManger& state = game.state();
    const int raid = raid_code(boss_bone_dragon, 4);
    for (const auto& [seconds, best] : {std::pair{40, 40}, {55, 40}, {31, 31}}) {
        game.start_round(raid);
        // The extra half second keeps the whole seconds at the figure in the table, whatever small
        // delay the calls add.
        game.gate().Boss_realtime -= seconds + 0.5;
        game.gate().RoundVictory();
        // The repeated call must change nothing.
        game.gate().RoundVictory();
        // 55 leaves the record at 40 and 31 replaces it, while the caption gives the time of the
        // run just won. A raid's slot in Boss_Time is its code less one.
        EXPECT_EQ(state.Boss_Time[raid - 1], best);
        EXPECT_EQ(game.caption("time"), fmt::format("Time : {}s", seconds));
    }
    EXPECT_EQ(game.clipped_texts(), std::vector<std::string>{});
    EXPECT_EQ(state.item_material[material_head_bone], 15);
    EXPECT_EQ(state.BossKill[boss_bone_dragon], 4);
    EXPECT_EQ(state.round, 500);
    EXPECT_EQ(Boss_rank_key(raid), "b4");
}

TEST(Raids, TheRewardTextNamesWhatWasPaid) {
    Random rand(6);
    const RaidReward reward = roll_raid_reward(raid_code(boss_turtles, 4), true, 1, false, rand);
    ASSERT_EQ(reward.items.size(), 2u);
    // The amount is rolled, so either value passes, and the text is then built from the one that
    // was actually paid.
    EXPECT_TRUE(reward.items[0].amount == 14 || reward.items[0].amount == 15);
    EXPECT_EQ(reward.text, fmt::format("Very difficulty\nThe shell of a turtle X{}\nshell of a Black turtle X13",
                                       reward.items[0].amount));
}

TEST(Raids, TheCrabsEscortIsClearedOnceAndStopsWithTheRound) {
    Battlefield game;
    game.state().round = 200;
    game.start_round(raid_code(boss_crab, 3));
    game.send_whole_wave();
    game.kill_all();
    Grandel_Island& late = *game.gate().Sky_Island[4];
    // An island that arrives after the escort is dead brings enemies whose death must not book a
    // second win.
    late.init_island(late.position().z, 200, game.wall(), game.gate());
    game.kill_all();
    EXPECT_EQ(game.state().win_stack, 1);
    game.gate().giveup_yes(true);

    game.step(20);
    game.start_round(raid_code(boss_crab, 1));
    // Given up at once, before the escort has come; the empty-field check then waits long enough
    // for a stray spawn to show.
    game.gate().giveup_yes(true);
    expect_empty_field(game);
}

}  // namespace
