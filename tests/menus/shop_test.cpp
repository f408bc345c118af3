/*
 * Checks the market, its stamps, the mine, the training ground and the town panel. Taps are mixed
 * with direct calls to GameManger where a test needs an exact state or a repeated request. The
 * training tests depend on the clock: a training lasts a minute, counts down in its caption, goes
 * on across a relaunch and adds one point at its end.
 */
#include "content/theme/theme.h"
#include "menus/market.h"
#include "menus/subject.h"
#include "menus/training.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"
#include "support/played_game.h"

namespace {

TEST(Market, SellsGoldByTheLevelsCountedWhenItsPageOpened) {
    PlayedGame game;
    GameManger& state = game.state();
    state.tower_damage_up = {};
    state.unit_damage_up = state.hero_damage_up = {};
    state.gold = 0;
    state.gem = 109;
    game.play("tap menus/shop\ntap tabs/gold");
    EXPECT_EQ(game.caption("offer_0/amount"), "25");
    EXPECT_EQ(game.caption("offer_1/amount"), "127");
    EXPECT_EQ(game.caption("offer_2/amount"), "255");

    // Raised after the page was opened, so the purchase must still pay the amount counted before:
    // 254.898, shown as 255.
    state.tower_damage_up[0] = 1000;
    // Of the 109 gems the large offer takes 100. The 9 left are too few for the small one, which
    // brings up the warning.
    game.play("tap offer_2/buy\ntap offer_0/buy");
    EXPECT_TRUE(game.sees("gem_warning"));
    EXPECT_NEAR(state.gold, 254.898, 0.001);
    EXPECT_EQ(state.gem, 9);
}

TEST(Market, ABoughtPackLeavesTheShelfWithTheBundleAndLightsItsStamp) {
    PlayedGame game;
    game.play("tap menus/shop\ntap tabs/packs\ntap auto2/buy\nuntil purchase 5\ntap confirm\nwait 1\ndismiss");
    // Buying auto2 also takes the bundle auto_pack off the shelf, and of the first two stamps it
    // lights stamp_1 alone.
    game.play("absent auto2\nabsent auto_pack\nuntil auto1 1\ntap market/frame/close\nabsent stamp_0\ntap stamp_1");
    EXPECT_TRUE(game.sees("\"X2 Gold products\""));
}

TEST(Stamps, FollowThePassesAndTheAlliance) {
    PlayedGame game;
    GameManger& state = game.state();
    // Refreshes the stamps, lets a step pass and writes them as a row of characters, a star for
    // each one shown, so that a failure prints the whole shelf.
    const auto lit = [&] {
        state.Setting_pack();
        game.step();
        std::string stamps;
        for (const Object* stamp : game.sole<Market>().Pack_stemp) stamps += stamp->shown() ? '*' : '.';
        return stamps;
    };
    state.my_aliance.emplace().Skill[alliance_auto_skill] = 1;
    // The alliance's skill lights nothing by itself. Once Aliance_me and the passes are set below,
    // stamps 3 and 7 light up.
    EXPECT_EQ(lit(), ".........");
    state.context_pack(stamp_daily_passes);
    EXPECT_FALSE(game.sees("notice"));

    state.Aliance_me = "Oaks";
    state.month_pakage = {0, 3, 12};
    EXPECT_EQ(lit(), "...*...*.");
    game.tap("stamp_3");
    EXPECT_TRUE(game.sees("\"100/5 Support product : 3 remind 220/11 Support product : 12 remind\""));
}

TEST(Mine, APlaceIsPaidForOnce) {
    PlayedGame game;
    GameManger& state = game.state();
    state.gem = 599;
    // Asking for place 1 again costs nothing more: 599 less 200 leaves 399, and place 2 stays
    // closed.
    for (const int place : {1, 1, 2}) state.PickGemClick(place);
    EXPECT_EQ(state.pick_up, (std::array{0, 1, 0, 0, 0}));
    EXPECT_EQ(state.gem, 399);
}

// From a closed panel the first call opens the front page, whichever page it names. The second
// turns to the training page, and a third would close the panel.
void open_training(PlayedGame& game) {
    game.state().OpenTownList(town_training);
    game.state().OpenTownList(town_training);
}

TEST(Training, AWatchedVideoBuysAPointAMinuteLaterEvenAcrossARelaunch) {
    PlayedGame game(R"("SMinimi_skill2": [0, 19])");
    open_training(game);
    // A skipped video must not start the training.
    game.play("tap troop_1/train\nwait 1\ntap skip\nwait 1");
    EXPECT_FALSE(game.state().TrainingB[1]);

    game.tap("troop_1/train");
    ASSERT_TRUE(game.wait_for([&] { return game.state().TrainingB[1]; }, 10));
    EXPECT_EQ(game.caption("troop_1/train"), "0:59");
    // Asks again while the training runs, which must neither start the minute anew nor earn a
    // second point.
    game.state().TrainingStart2(1);
    game.relaunch();
    game.dismiss();
    open_training(game);
    EXPECT_TRUE(game.sees("troop_1/portrait/running"));
    // Captions do not pad the seconds, so five seconds left read 0:5. The 7 seconds waited below
    // then carry the training past its end.
    ASSERT_TRUE(game.wait_for([&] { return game.sole<TownList>().TownTraining[1]->AD->caption->text() == "0:5"; }, 60));
    EXPECT_EQ(game.state().minimi_skill2[1], 19);
    game.wait(7);
    EXPECT_EQ(game.state().minimi_skill2[1], 20);
    EXPECT_EQ(game.caption("troop_1/train"), "AD");

    // The point just earned brought the skill to 20, where further training is refused.
    game.tap("troop_1/train");
    EXPECT_TRUE(game.sees("training_limit"));
}

TEST(Training, CountsItsMinuteFromTheMomentItBeganWhereverInASecondThatFalls) {
    for (const int steps_into_a_second : {0, 20, 40, 59}) {
        PlayedGame game;
        GameManger& state = game.state();
        const Clock& clock = game.services().clock();
        // Gives the sixtieth of a second the clock stands at. Rounding can turn a fraction just
        // under a whole second into 60, which the remainder brings back to 0.
        const auto steps_past_the_second = [&] { return std::lround(std::fmod(clock.elapsed(), 1) * 60) % 60; };
        while (steps_past_the_second() != steps_into_a_second) game.step();
        SCOPED_TRACE(steps_into_a_second);
        open_training(game);

        state.TrainingStart2(minimi_shield);
        EXPECT_EQ(game.caption("troop_1/train"), "0:59");
        // The caption drops fractions: 29.5 seconds left read 0:29. After 59.9 seconds the
        // training still runs at 0:0, and after 60.2 it has ended.
        game.wait(30.5f);
        EXPECT_EQ(game.caption("troop_1/train"), "0:29");
        game.wait(29.4f);
        EXPECT_TRUE(state.TrainingB[minimi_shield]);
        EXPECT_EQ(game.caption("troop_1/train"), "0:0");
        game.wait(0.3f);
        EXPECT_FALSE(state.TrainingB[minimi_shield]);
        EXPECT_EQ(state.minimi_skill2[minimi_shield], 1);
    }
}

TEST(Training, GivesOnePointAlsoWithoutARowAndTurnsTheUpgradeListToTheSquads) {
    PlayedGame game(R"("STrainingB": [false, false, false, false, false, true])");
    GameManger& state = game.state();
    // The save marks this training as running, and its point is there right after the launch, with
    // no training page opened.
    EXPECT_EQ(state.minimi_skill2[minimi_gun], 1);

    game.tap("menus/upgrade");
    state.TrainingStart2(minimi_sword);
    state.TrainingStart2(minimi_sword);
    // A tenth of an hour is six minutes, well past the one minute needed. Still, the two starts
    // above earn a single point.
    game.skip_hours(0.1f);
    game.wait(0.5f);
    EXPECT_EQ(state.minimi_skill2[minimi_sword], 1);
    EXPECT_EQ(state.Listpage, tab_squads);
}

TEST(TownPanel, OpensOnItsFrontPageCapsTheSlimeCountsAndClosesByItsOpenPage) {
    PlayedGame game(R"("SAchievements": [5000, 7])");
    GameManger& state = game.state();
    state.OpenTownList(town_slimes);
    EXPECT_EQ(state.Townpage, town_front);
    game.tap("tabs/slimes");
    // The count shown stops at 3333, although 5000 were caught.
    EXPECT_EQ(game.caption("slimes/count/caught"), "3333");
    EXPECT_EQ(game.caption("king_slimes/count/caught"), "7");
    state.OpenTownList(town_slimes);
    EXPECT_EQ(state.Townpage, town_closed);
}

}  // namespace
