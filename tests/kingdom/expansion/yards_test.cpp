/*
 * Checks the figures that work or wander about the expansion: the miner, who earns gems and gold,
 * and the strollers, who must keep moving. The miner's counter `Pick_num` is set by hand to bring
 * a find within reach, while the ambient figures are simply watched over many fast steps.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/game_manger.h"
#include "kingdom/expansion/ambient.h"
#include "kingdom/expansion/training.h"
#include "support/played_game.h"

namespace {

TrainingShort& first_miner(const PlayedGame& game) {
    return *game.scene().find("Expansion")->find("mine")->get_below<TrainingShort>();
}

TEST(Mine, AMinerGoesToWorkOnceItsPlaceIsBought) {
    PlayedGame game(R"("Sround": 40, "Sgem": 100)");
    TrainingShort& miner = first_miner(game);
    miner.Pick_num = 100;
    EXPECT_FALSE(miner.shown());

    game.state().PickGemClick(0);
    game.scene().time.scale = 8;
    // The place costs all 100 gems, so the single gem seen later can only have come from the
    // miner.
    ASSERT_EQ(game.state().gem, 0);
    EXPECT_TRUE(game.wait_for([&] { return game.state().gem == 1; }, 2.5f));
}

TEST(Mine, AGoldFindPaysByThePickaxe) {
    PlayedGame game(R"("Sround": 40)");
    TrainingShort& miner = first_miner(game);
    game.state().pick_up[0] = 1;
    game.step(2);
    // Set once, before the first grade. The later grades must also take 10 to 14 blows, counted
    // from wherever the previous find left the counter.
    miner.Pick_num = -10;
    for (const auto& [grade, gold] : {std::pair{1, 10}, {2, 11}, {3, 13}}) {
        game.state().weapon_up[pickaxe_weapon] = grade;
        game.state().gold = 0;
        int blows = 0;
        // Strikes directly instead of waiting for the miner to swing; the limit of 20 ends the
        // loop if no gold ever comes.
        for (; game.state().gold == 0 && blows < 20; ++blows) miner.set_Attack();
        EXPECT_EQ(game.state().gold, gold);
        EXPECT_TRUE(blows >= 10 && blows <= 14) << blows;
    }
}

TEST(AmbientFigures, NoneGetsStuck) {
    PlayedGame game(R"("Sround": 40, "SMountien": [1, 1, 1, 1, 1])");
    const Object& expansion = *game.scene().find("Expansion");
    const auto& stroller = *expansion.get_below<minimi_around>();
    const auto& lumberjack = *expansion.get_below<Minimi_tree>();
    const auto& slime = *expansion.get_below<Keep_Slime>();
    const auto& fish = *expansion.get_below<Fish_move>();
    std::set<int> waypoints;
    std::set<float> slime_spots;
    int logs = 0;
    // Starts as true, so a log already on the shoulder at the first step is not counted as a new
    // one.
    bool carrying = true;
    float swum = 0;

    game.scene().time.scale = 12;
    for (int step = 0; step < 1500; ++step) {
        const Vec3 fish_was = fish.position();
        game.step();
        swum += level_distance(fish_was, fish.position());
        waypoints.insert(stroller.Step);
        slime_spots.insert(slime.sel_target_pos.x);
        // Counts the change from hidden to shown: `exchange` hands back the previous step's value,
        // and `carrying` on the right already holds the new one.
        logs += !std::exchange(carrying, lumberjack.tree->shown()) && carrying;
    }
    // The stroller has to pass through all eight waypoints; one that is stuck would keep repeating
    // a few.
    EXPECT_EQ(waypoints.size(), 8u);
    EXPECT_GT(slime_spots.size(), 5u);
    EXPECT_GE(logs, 10);
    EXPECT_GT(swum, 20);
}

}  // namespace
