/*
 * Follows a bought ship from the shipwright's yard to its berth, and checks which ships come back
 * after being lost. The launched figure and the berthed one are separate objects, so the tests
 * watch that a ship is not shown twice. `run_until` gives the seconds waited, and a result below
 * its limit means that the condition came to hold.
 */
#include "kingdom/population/shipyard.h"
#include "kingdom/population/town_fixture.h"

namespace {

const std::string rich_harbour = all_developed + R"(, "Sgold": 5e6)";

TEST(Fleet, ABoughtShipIsBuiltLaunchedAndBerthed) {
    TownGame game(rich_harbour);
    Citizen_Manager& ledger = game.ledger();
    ledger.Kingdom_Ship(ship_middle);
    Ship_smith& shipwright = *ledger.ship_smith[0];
    const Object& launched = *shipwright.launched_ships[ship_middle][0];

    EXPECT_GT(game.run_until([&] { return launched.shown(); }, 60), 14);
    EXPECT_FALSE(shipwright.shown());
    EXPECT_EQ(shown_count(ledger.ship3), 0);
    EXPECT_LT(game.run_until([&] { return !launched.shown(); }, 90), 90);
    EXPECT_EQ(shown_count(ledger.ship3), 1);
}

TEST(Fleet, ARoundEndDuringTheBuildGivesNoSecondShip) {
    TownGame game(rich_harbour);
    game.ledger().Kingdom_Ship(ship_small);
    // Berths the ship by its count while the shipwright is still building it; the launch that
    // follows must not add another.
    game.ledger().reset_ship();
    EXPECT_EQ(shown_count(game.ledger().ship2), 1);

    const Object& launched = *game.ledger().ship_smith[0]->launched_ships[ship_small][0];
    ASSERT_LT(game.run_until([&] { return launched.shown(); }, 60), 60);
    ASSERT_LT(game.run_until([&] { return !launched.shown(); }, 90), 90);
    EXPECT_EQ(shown_count(game.ledger().ship2), 1);
}

TEST(Fleet, ASunkFishingBoatStaysSunkAndAWarshipReturns) {
    TownGame game(rich_harbour + R"(, "SShip": [3, 1, 0, 0])");
    Citizen_Manager& ledger = game.ledger();
    ledger.ship1[0]->hide();
    // Stands for a sinking: without the lower count, `reset_ship` would show three boats again.
    --ledger.get_shipnum()[ship_fishing];
    ledger.reset_ship();
    EXPECT_EQ(shown_count(ledger.ship1), 2);

    Object& warship = *ledger.ship2[0];
    // Starts the return of the warship, which is due 30 seconds later although the ship is hidden
    // in the meantime.
    ledger.Recover(warship);
    warship.hide();
    EXPECT_NEAR(game.run_until([&] { return warship.shown(); }, 60), 30, 0.3f);
}

}  // namespace
