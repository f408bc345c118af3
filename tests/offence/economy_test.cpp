/*
 * Plays the money side of a battle: gems go into barracks, units and miners, and come back with
 * deliveries. Tests set the purse, buy by taps or direct calls, then let game time pass and count
 * the shown members of a pool. The fixture silences the opponent and the first miner, so gems
 * change only by what a test sets going.
 */
#include "offence/ally_build.h"
#include "offence/lane_battle.h"
#include "platform/widgets/floating_text.h"

namespace {

struct Economy : testing::Test {
    Economy() { game.quieten(); }

    void build(const std::string& choice) {
        game.tap("build");
        game.tap(choice);
        game.step();
    }

    LaneBattle game;
    Offence_Manager& offence = game.offence();
};

TEST_F(Economy, TheThreeQueuesRunSideBySide) {
    // Exactly two barracks at 70, four units at 40 and one miner at 30. The miner does not count
    // towards the 4/60.
    offence.Gem = 330;
    build("barrack_1/mage");
    build("barrack_2/rider");
    for (const int kind : {2, 2, 2, 10, 12}) offence.unit_create(kind);
    EXPECT_EQ(game.caption("gems/amount"), "0");
    EXPECT_EQ(game.caption("units/amount"), "4/60");

    const auto out_after = [&](float seconds) {
        game.wait(seconds);
        return std::array{game.shown_in(*offence.unit_what[2]), game.shown_in(*offence.unit_what[4]),
                          game.shown_in(*offence.Mine_worker)};
    };
    // The waits add up: a unit takes 2.5 seconds, so mages appear at 2.5, 5 and 7.5, and the miner
    // takes 5.
    EXPECT_EQ(out_after(2.4f), (std::array{0, 0, 0}));
    EXPECT_EQ(out_after(0.2f), (std::array{1, 1, 0}));
    EXPECT_EQ(out_after(2.5f), (std::array{2, 1, 1}));
    EXPECT_EQ(out_after(2.5f), (std::array{3, 1, 1}));
    EXPECT_EQ(out_after(5), (std::array{3, 1, 1}));
}

TEST_F(Economy, CapsAndPricesRefuseAndAllThatIsPaidForComesOut) {
    // One gem short of the miner, the cheapest of the three purchases.
    offence.Gem = 29;
    for (const int kind : {0, 12}) offence.unit_create(kind);
    offence.Barrack_setting(0);
    EXPECT_EQ(offence.Gem, 29);

    offence.Gem = 3000;
    for (int press = 0; press < 70; ++press) offence.unit_create(0), offence.unit_create(12);
    EXPECT_EQ(offence.Gem, 3000 - 60 * 40 - 8 * 30);
    // 60 units at 2.5 seconds need 150; the eight miners are out after 40.
    game.wait(152);
    EXPECT_EQ(game.shown_in(*offence.unit_what[0]), 60);
    EXPECT_EQ(game.shown_in(*offence.Mine_worker), 8);
}

TEST_F(Economy, AFallenBarrackDeliversItsQueueAndComesBackOnlyAsItWas) {
    offence.Gem = 250;
    build("barrack_1/rider");
    offence.Barrack_destroy(1);
    ASSERT_TRUE(game.sees("train_rider_1")) << "the place that was never built took the other's button";

    game.tap("train_rider_1");
    // The rider is paid for but still in the queue when its barrack falls.
    offence.Barracks[0]->unit_damage(100);
    game.wait(3);
    EXPECT_FALSE(game.sees("train_rider_1"));
    EXPECT_EQ(game.shown_in(*offence.unit_what[4]), 1);

    game.tap("build");
    EXPECT_FALSE(game.sees("barrack_1/sword"));
    EXPECT_TRUE(game.sees("barrack_2/sword"));
    game.tap("barrack_1/rider");
    EXPECT_TRUE(game.sees("train_rider_1"));
    EXPECT_EQ(offence.Barracks[0]->health.left(), 100);
}

TEST_F(Economy, EveryDeliveryPaysSixToTenAndIsShown) {
    offence.miner_Potal();
    const FloatingText& label = *game.castle().text.front();
    for (int trip = 0; trip < 12; ++trip) {
        const int before = offence.Gem;
        ASSERT_TRUE(game.wait_for([&] { return offence.Gem != before; }, 6));
        const int gain = offence.Gem - before;
        EXPECT_TRUE(gain >= 6 && gain <= 10) << gain;
        game.wait(0.3f);
        EXPECT_TRUE(label.shown());
        EXPECT_EQ(label.text(), "+" + std::to_string(gain));
    }
}

TEST_F(Economy, AMinerKilledWithAGemComesBackWithout) {
    offence.unit_create(12);
    Miner_walk& miner = game.first_miner();
    ASSERT_TRUE(game.wait_for([&] { return miner.carries_gem(); }, 10));
    miner.unit_damage(100);
    // This blow lands on a dead miner and must not take the count below zero.
    miner.unit_damage(100);
    EXPECT_EQ(offence.Miner, 0);

    offence.miner_Potal();
    EXPECT_FALSE(miner.cube_gem->shown());
    game.wait(1);
    // 100 at the start less the price of 30, so the gem carried at death was never paid.
    EXPECT_EQ(offence.Gem, 70);
}

TEST_F(Economy, SpentManaReturnsByOneASecond) {
    game.wait(2);
    game.castle().Mana_cep(101);
    game.castle().Mana_cep(30);
    game.wait(2.5f);
    EXPECT_EQ(game.caption("mana/bar/text"), "73");
}

}  // namespace
