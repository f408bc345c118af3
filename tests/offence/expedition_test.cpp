/*
 * Plays expeditions from the kingdom into battle and home again, and checks what a win or a loss
 * leaves in the save. The round trip is set_out, then a battle that is fought or left alone, then
 * come_home, which needs the battle to have ended. Other tests enter the battle scene directly to
 * check how it ends, how the camera moves and whether texts fit.
 */
#include <fmt/format.h>

#include "core/data_secen.h"
#include "offence/ally_build.h"
#include "offence/lane_battle.h"
#include "platform/sound/audio_source.h"
#include "platform/visuals/camera.h"
#include "support/played_game.h"

namespace {

void set_out(PlayedGame& game) {
    // The script runs line by line; its last line waits for the miner button, the sign that the
    // battle has loaded.
    game.play("tap tools/kingdom\ntap Right\ntap Right\ntap open_offence_entry\ntap body/attack\nuntil train_miner 30");
    game.step();
}

/// Back in the kingdom, with what the player was told on the way home read and closed.
void come_home(PlayedGame& game) {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(game.wait_for([&] { return game.scene().name() == scene_names::main; }, 60));
    game.wait(1);
    EXPECT_EQ(game.korean_texts(), std::vector<std::string>{}) << "in an English game";
    game.dismiss();
}

/// One tap a second: six miners, a barrack of each kind, units from both in turn, and an attack with a dozen.
void fight(Player& game, const std::array<std::string, 2>& troops) {
    const auto& offence = game.sole<Offence_Manager>();
    // The wait sits in the loop header, so a continue also lets a second pass. After 300 seconds
    // the caller finds the battle undecided.
    for (int second = 0, trained = 0; second < 300 && !offence.round_end; ++second, game.wait(1)) {
        // The first barrack serves until three units live; after that the number trained picks the
        // side, so 4 gives the first and 5 the second.
        const int barrack = offence.unit_pop < 3 ? 0 : trained % 2;
        // The button toggles the order: out at twelve units, home when fewer than three are left.
        // The gap keeps the army from turning round at each loss.
        if (offence.advance_on ? offence.unit_pop < 3 : offence.unit_pop >= 12) {
            game.tap("order");
        } else if (offence.Miner < 6) {
            game.tap("train_miner");
        } else if (!offence.Barracks[barrack]->shown()) {
            if (offence.Gem < 70) continue;
            game.tap("build");
            game.tap(fmt::format("barrack_{}/{}", barrack + 1, troops[barrack]));
        } else if (offence.Gem >= 40) {
            game.tap(fmt::format("train_{}_{}", troops[barrack], barrack + 1));
            ++trained;
        }
    }
}

TEST(Expedition, ThreeIslandsAreWonByTapsAndEachIsPaidOnce) {
    PlayedGame game(R"("Sround": 30)");
    const int gems = game.state().gem;
    const std::array<std::string, 2> armies[]{{"sword", "shield"}, {"mage", "archer"}, {"rider", "gunner"}};
    for (int won = 1; won <= 3; ++won) {
        set_out(game);
        fight(game, armies[won - 1]);
        ASSERT_TRUE(game.sees("victory")) << armies[won - 1][0];
        EXPECT_EQ(game.korean_texts(), std::vector<std::string>{});
        EXPECT_EQ(game.caption("victory/stage"), fmt::format("Mini island 1-{}", won));
        come_home(game);
        EXPECT_EQ(game.state().gem, gems + 20 * won);
        EXPECT_EQ(game.state().Offence_round, won + 1);
    }
    // The rewards must also be in the save on disk, not just in the running game.
    game.relaunch();
    EXPECT_EQ(game.state().gem, gems + 60);
    EXPECT_EQ(game.state().Offence_round, 4);
}

TEST(Expedition, AnIdlePlayerLosesAndComesBackUnchanged) {
    PlayedGame game(R"("Sround": 30, "Sgold": 1234)");
    const int gems = game.state().gem;
    set_out(game);
    game.until("defeat", 120);
    EXPECT_EQ(game.korean_texts(), std::vector<std::string>{});
    come_home(game);
    EXPECT_EQ(game.state().gem, gems);
    EXPECT_EQ(game.state().gold, 1234);
    EXPECT_EQ(game.state().round, 30);
    EXPECT_EQ(game.state().Offence_round, 1);
}

TEST(Expedition, NoBattleStalls) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        LaneBattle idle({.seed = seed});
        EXPECT_TRUE(idle.wait_for([&] { return idle.offence().round_end; }, 150)) << seed;
        LaneBattle played({.seed = seed});
        // The six seeds cover all four pairs: 1 gives archer and gunner, 6 gives shield and mage.
        fight(played, {seed % 2 ? "archer" : "shield", seed % 3 ? "gunner" : "mage"});
        EXPECT_TRUE(played.offence().round_end) << seed;
    }
}

TEST(Expedition, TheFirstEndDecidesAndTheSoundFlagsHold) {
    Player game({.from_launch = true});
    auto& record = game.scene().add("Offence_Manager").add<Data_Secen>();
    // The record is made before the battle scene and has to outlive the load that brings the scene
    // in.
    record.object().survive_loads();
    record.Offence_round = 3;
    record.bgm = {true, false};
    game.scene().load_now(scene_names::offence);
    game.step();

    auto& offence = game.sole<Offence_Manager>();
    // The player's castle is struck first but takes a while to fall, so the victory comes before
    // the defeat. The second blow on the enemy castle must not raise the round again: 3 becomes 4,
    // not 5.
    game.sole<Offence_Caltle>().unit_damage(100);
    game.sole<Enemy_Manager>().Slime_Catles->Build_Damage(100);
    game.sole<Enemy_Manager>().Slime_Catles->Build_Damage(100);
    game.wait(4);
    EXPECT_TRUE(record.victory);
    EXPECT_EQ(record.Offence_round, 4);
    EXPECT_FALSE(game.sees("defeat"));
    EXPECT_TRUE(offence.BGM->playing());
    EXPECT_FALSE(offence.Effect->last_one_shot() || offence.Effect_catles->last_one_shot());
}

TEST(Expedition, TheCastleFallsBeforeTheBattleIsLostAlsoWithNoRecord) {
    LaneBattle game;
    game.castle().unit_damage(97);
    // 104 damage in all, yet the bar stops at 0.
    game.castle().unit_damage(7);
    EXPECT_EQ(game.caption("health/bar/text"), "0");
    game.wait(2);
    // A blow on the falling castle must neither end the battle at once nor start the fall anew:
    // defeat still comes within the next second.
    game.castle().unit_damage(7);
    EXPECT_FALSE(game.offence().round_end);
    game.until("defeat", 1);
    EXPECT_TRUE(game.wait_for([&] { return game.scene().name() == scene_names::loading; }, 5.1f));
}

TEST(Expedition, TheCameraGlidesAndZoomsWithinItsBounds) {
    LaneBattle game;
    const Camera& camera = *Camera::current(game.scene());
    const auto hold = [&](Vec2 from, Vec2 pull, float seconds) {
        game.scene().input.press(0, from);
        game.step();
        // The finger goes down one step before it moves, so the pull is measured from where it was
        // pressed.
        game.scene().input.move(0, from + pull);
        game.wait(seconds);
        game.scene().input.release(0, from + pull);
        game.step();
        return camera.position().z;
    };
    const float first = camera.position().z;
    EXPECT_EQ(hold({600, 300}, {0, 49}, 1), first);
    EXPECT_EQ(hold({1200, 650}, {0, -200}, 1), first) << "the finger went down on a button";
    // A pull of 60 moves the camera 10 units a second, while 49 did nothing. Three seconds would
    // cover 30 units, so the next two holds end at the bounds.
    EXPECT_NEAR(hold({600, 300}, {0, 60}, 0.5f), first + 5, 0.2f);
    EXPECT_NEAR(hold({600, 300}, {0, 60}, 3), 4.9f, 0.1f);
    EXPECT_NEAR(hold({600, 300}, {0, -60}, 3), -13.9f, 0.1f);

    game.scene().input.press(1, {500, 300});
    // The fingers start 100 apart and end 200 apart; spreading them narrows the view down to its
    // lower bound.
    hold({600, 300}, {100, 0}, 4);
    EXPECT_NEAR(camera.field_of_view, 30, 0.2f);

    const auto wheel = [&](float notches) {
        game.scene().input.pinch = notches;
        game.step();
        return camera.field_of_view;
    };
    EXPECT_NEAR(wheel(-2), 38, 0.2f) << "4 degrees a notch";
    // 38 + 20 * 4 would be 118, so the view stops at 80; three notches back give 80 - 12 = 68.
    EXPECT_NEAR(wheel(-20), 80, 0.01f);
    EXPECT_NEAR(wheel(3), 68, 0.01f);
}

TEST(Expedition, EveryTextFits) {
    for (const char* language : {"en", "ko"}) {
        LaneBattle game({.language = language, .size = {1024, 768}});
        game.tap("build");
        game.tap("order");
        // Victory is called with the build menu tapped open, to bring many texts up at once.
        game.offence().Victory();
        game.wait(0.5f);
        EXPECT_EQ(game.clipped_texts(), std::vector<std::string>{});
    }
}

}  // namespace
