/*
 * Plays waves, boss raids and the infinity mode in a scripted game and checks what each outcome
 * does to the round, the windows on screen, the time scale and the infinity score. Each test
 * builds its own game from defaults or a few save fields, drives it by taps or by direct calls on
 * the state and the gate, and reads state or captions back. Victory and defeat are called on the
 * gate, so no fight has to be played out.
 */
#include "support/battlefield.h"
#include "ui/frame.h"

namespace {

TEST(RoundFlow, OnlyAWonWaveAdvancesAndTheMenusAreAwayMeanwhile) {
    Battlefield game(R"("Sround": 340)");
    game.tap("start");
    for (const char* control : {"start", "upgrade", "placement", "shop", "open_raids"})
        EXPECT_FALSE(game.sees(control)) << control;
    game.gate().RoundVictory();
    EXPECT_EQ(game.state().round, 341);

    game.step();
    game.tap("start");
    game.gate().RoundDefeat();
    // Neither the lost wave nor the won raid may move the round, so the one check of 341 at the
    // end covers both.
    game.state().BossRound(raid_code(boss_crab, 1));
    ASSERT_TRUE(game.state().round_running());
    game.gate().RoundVictory();
    EXPECT_EQ(game.state().round, 341);
}

TEST(RoundFlow, ACastleLevelShowsOnTheMainScreenAtOnce) {
    PlayedGame game;
    game.play("tap menus/upgrade\ntap level_0\ntap close");
    EXPECT_EQ(game.caption("wall/bar/text"), "110");
}

TEST(RoundFlow, ClosedBattlesAreRefusedBeforeAnythingStarts) {
    Battlefield game(R"("Sround": 539, "SGold_time": 3, "SBoss_Kill": [0, 4])");
    game.state().BossRound(raid_code(boss_crab, 2));
    game.state().BossRound(raid_code(boss_turtles, 1));
    game.state().RoundStart(gold_wave_code);
    EXPECT_FALSE(game.state().round_running());
    EXPECT_TRUE(game.wall().Defeat) << "the wall was not readied";
    EXPECT_TRUE(game.sees("notice"));

    game.play("dismiss\ntap open_raids\ntap infinity");
    EXPECT_TRUE(game.gate().infinity_wv);
    EXPECT_FALSE(game.sees("raids"));
}

TEST(RoundFlow, AutoWaveWaitsForWindowsAndStopsAfterTooManyDefeats) {
    Battlefield game;
    game.state().Aliance_me = "Oak";
    game.state().my_aliance = My_Aliance{.Skill = {0, 0, 2}};
    game.play("tap auto_wave\ntap open_achievements\nwait 6");
    EXPECT_FALSE(game.state().round_running());
    game.tap("close");

    int defeats = 0;
    // The bound of 20 only ends a run in which auto wave never gives up; otherwise the loop ends
    // when no wave starts within 6 seconds.
    for (; defeats < 20 && game.wait_for([&] { return game.state().round_running(); }, 6); ++defeats)
        game.gate().RoundDefeat();
    EXPECT_EQ(defeats, 8);
    EXPECT_FALSE(game.state().Auto_start);
}

TEST(RoundFlow, TheFastSpeedFollowsPackAllianceAndView) {
    PlayedGame game(R"("SPakage_inapp": [true])");
    game.state().Aliance_me = "Oak";
    game.state().my_aliance = My_Aliance{.Skill = {4}};
    EXPECT_FLOAT_EQ(game.scene().time.scale, 0.8f);
    game.tap("speed");
    EXPECT_FLOAT_EQ(game.scene().time.scale, 1.85f);
    EXPECT_EQ(game.caption("speed"), "X2.70");
    game.tap("tools/kingdom");
    EXPECT_FLOAT_EQ(game.scene().time.scale, 1.5f);

    game.state().Aliance_me = "";
    game.tap("tools/kingdom");
    EXPECT_FLOAT_EQ(game.scene().time.scale, 1.75f);
}

TEST(RoundFlow, AnInfinityScorePaysOnlyForAClearImprovement) {
    PlayedGame game(R"("Sinfinity_value": 5000)");
    game.state().Infinity_scoreSave(6000);
    EXPECT_EQ(game.state().infinity_value, 5000);
    // The refused 6000 leaves 5000 as the score to beat, so this gain is 3999 where the one before
    // was 1000.
    game.state().Infinity_scoreSave(8999);
    EXPECT_EQ(game.state().infinity_value, 8999);
    EXPECT_EQ(game.state().gem, 60);
    EXPECT_EQ(game.state().item_material[material_coupon], 3);
}

}  // namespace
