/*
 * Checks the town's ledger of wares: prices, caps, what is shown for each count, and what a
 * relaunch brings back. One test buys through the panels from a table of wares; the others call
 * the ledger directly. Gold is mostly set to an exact amount before a purchase, so that what
 * remains tells whether it was refused, charged correctly or charged twice.
 */
#include "kingdom/population/town_fixture.h"
#include "ui/frame.h"
#include "ui/kingdom_stops.h"

namespace {

// One row of the table. The number of prices is also the cap, and `figures` is a pointer to member
// because a relaunch brings a new ledger to look in.
struct Purchase {
    int stop;
    std::vector<const char*> taps;  ///< to reach the ware
    std::string ware;
    std::vector<int> prices;  ///< of each in turn, up to the cap
    const char* full_label;
    Citizen_Manager::Figures Citizen_Manager::*figures;
};

// The trader is the one ware paid for in gems, and the first marketer is free. The labels repeat
// the caps as the panel shows them.
const Purchase purchases[]{
    {7, {"open_town"}, "pig", {15000, 15000, 15000}, "3/3", &Citizen_Manager::Pig},
    {7, {"open_town"}, "chick", {5000, 5000, 5000, 5000, 5000}, "5/5", &Citizen_Manager::Chick},
    {7, {"open_town", "tabs/workers"}, "smith", {12000, 12000}, "2/2", &Citizen_Manager::Smith},
    {7, {"open_town", "tabs/workers"}, "trader", {70, 140}, "2/2", &Citizen_Manager::Trader},
    {8, {"open_town", "tabs/workers"}, "marketer", {0, 5000, 10000, 15000, 20000}, "5/5", &Citizen_Manager::Marketer},
    {1, {"open_ranch"}, "cow", {30000, 30000, 30000}, "3/3", &Citizen_Manager::Cow},
    {1, {"open_ranch"}, "horse", {25000, 25000, 25000}, "3/3", &Citizen_Manager::Horse},
    {1, {"open_ranch"}, "goat", {12000, 12000, 12000, 12000}, "4/4", &Citizen_Manager::Gost},
    {14, {"open_shipyard"}, "fishing_boat", {30000, 30000, 30000, 30000}, "4/4", &Citizen_Manager::ship1},
    {14, {"open_shipyard"}, "sloop", {150000, 150000, 150000}, "3/3", &Citizen_Manager::ship2},
    {15, {"open_shipyard"}, "frigate", {350000, 350000}, "2/2", &Citizen_Manager::ship3},
    {15, {"open_shipyard"}, "flagship", {1000000}, "1/1", &Citizen_Manager::ship4},
};

void open_panel_of(TownGame& game, const Purchase& purchase) {
    // Closes the panel left open by the ware before, since the way to the next one starts at the
    // kingdom's stops.
    game.sole<frame>().CloseCanvas();
    if (!game.sole<frame>().in_kingdom()) game.sole<frame>().Go_Kingdom();
    game.sole<KingdomStops>().go_to(purchase.stop);
    game.step(2);
    for (const char* target : purchase.taps) game.tap(target);
}

// The second pig and the second goat open item notices, which would stay in the way of the next
// tap.
void close_notices(TownGame& game) {
    game.ledger().item2->hide();
    game.ledger().item3->hide();
    if (game.sees("ok")) game.tap("ok");
}

TEST(Ledger, EveryWareKeepsItsPriceAndCapAndSurvivesARelaunch) {
    TownGame game(all_developed);
    game.send_citizens_home();
    // Stops the game's clock, so that no income mixes with the sums being checked and no ship gets
    // finished meanwhile.
    game.scene().time.scale = 0;
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.ware);
        open_panel_of(game, purchase);
        const bool for_gems = purchase.ware == "trader";
        // Puts the money into the ware's own currency and nothing into the other, and returns what
        // is left of both. The full sum back means a refusal, and 0 an exact charge.
        const auto buy_with = [&](int money) {
            game.state().gold = for_gems ? 0 : money;
            game.state().gem = for_gems ? money : 0;
            game.tap(purchase.ware + "/buy");
            close_notices(game);
            return game.state().gold + game.state().gem;
        };
        for (const int price : purchase.prices) {
            // A free ware has no amount that falls one short.
            if (price > 0) {
                EXPECT_EQ(buy_with(price - 1), price - 1);
            }
            EXPECT_EQ(buy_with(price), 0);
        }
        // More than the dearest price in either currency, so the refusal can only come from the
        // cap.
        const int plenty = for_gems ? 4000 : 2'000'000;
        EXPECT_EQ(buy_with(plenty), plenty);
        EXPECT_TRUE(game.sees(std::string("\"") + purchase.full_label + "\""));
        // Ships, sold from stop 14 on, are left out: with the clock stopped they are still being
        // built. After the relaunch they must be at their berths like the rest.
        if (purchase.stop < 14) {
            EXPECT_EQ(shown_count(game.ledger().*purchase.figures), int(purchase.prices.size()));
        }
    }

    game.relaunch();
    game.dismiss();
    for (const Purchase& purchase : purchases)
        EXPECT_EQ(shown_count(game.ledger().*purchase.figures), int(purchase.prices.size())) << purchase.ware;
    EXPECT_FLOAT_EQ(game.state().iteminfo[item_troop_damage], 1.1f);
    EXPECT_FLOAT_EQ(game.state().iteminfo[item_troop_health], 1.1f);
    EXPECT_EQ(game.ledger().horse_man[0]->shown(), false);
    EXPECT_EQ(game.ledger().horse_man[1]->shown(), true);
}

TEST(Ledger, CitizensGrowDearerUpToAHundred) {
    TownGame game(R"("Sgold": 1000000)");
    Citizen_Manager& ledger = game.ledger();
    EXPECT_EQ(shown_count(ledger.CityZens->children()), 5);

    game.state().gold = 1'000'000;
    ledger.Citizen_incre();
    EXPECT_EQ(game.state().gold, 999'800);
    // From 6 citizens, 94 more presses reach the hundred. The other 26 must neither add anyone nor
    // cost anything.
    for (int press = 0; press < 120; ++press) ledger.Citizen_incre();
    EXPECT_EQ(game.state().gold, 88'000);  // 200 + 400 + ... + 19,000 is 912,000
    EXPECT_EQ(ledger.man_num(), 100);

    game.relaunch();
    EXPECT_EQ(shown_count(game.ledger().CityZens->children()), 100);
}

TEST(Ledger, OnlyTheSecondPigAndGoatBringTheirItems) {
    TownGame game(all_developed + R"(, "Sgold": 1e6)");
    Citizen_Manager& ledger = game.ledger();
    // Buys one pig and one goat in each pass; the notices are closed at the end, or the second
    // pass's would still be showing in the third.
    for (const bool brings_item : {false, true, false}) {
        ledger.pig_incre();
        ledger.Kingdom_mockjang(ranch_gosts);
        EXPECT_EQ(ledger.item2->shown(), brings_item);
        EXPECT_EQ(ledger.item3->shown(), brings_item);
        close_notices(game);
    }
}

TEST(Ledger, OneDragonIsSoldAndEachStageShowsItsOwnFigure) {
    TownGame game(all_developed + R"(, "Sgold": 2500000)");
    Citizen_Manager& ledger = game.ledger();
    // The test supplies its own hidden figures, one small and six evolved, so that it can tell
    // which of them the ledger shows.
    ledger.Dragon = &game.scene().add_hidden("small");
    ledger.Middle_Dragon.clear();
    for (int figure = 0; figure < 6; ++figure) ledger.Middle_Dragon.push_back(&game.scene().add_hidden("evolved"));

    game.state().gold = 2'500'000;
    for (const int choice : {3, 4, 4}) ledger.Kingdom_mockjang(choice);
    // The gold would have paid for two dragons at a million each, so the 1,500,000 left show that
    // the repeated order was refused.
    EXPECT_EQ(game.state().gold, 1'500'000);
    EXPECT_TRUE(ledger.Dragon->shown());

    // Pairs a stage with the index of its figure, which does not simply rise: stages 2 and 4 share
    // figure 1, stage 5 has figure 0, and from there 6 has 2 and 9 has 5.
    for (const auto& [stage, figure] : {std::pair{2, 1}, {4, 1}, {5, 0}, {6, 2}, {9, 5}}) {
        ledger.set_dragons(stage);
        EXPECT_TRUE(ledger.Middle_Dragon[figure]->shown()) << stage;
        // A total of one also means that the previous stage's figure and the small dragon have
        // been hidden.
        EXPECT_EQ(shown_count(ledger.Middle_Dragon) + ledger.Dragon->shown(), 1) << stage;
    }
}

// The counts go past the figures that exist, 400 citizens for 100 and 9 fishing boats for 4, so
// showing them must stop at the end of each list.
TEST(Ledger, CountsBeyondTheCapsShowOnlyWhatThereIs) {
    TownGame game;
    game.ledger().set_num({400, 9, 9, 9, 9, 9});
    game.ledger().set_mocknum({9, 9, 9, 40});
    game.ledger().set_shipnum({9, 9, 9, 9});
    EXPECT_EQ(shown_count(game.ledger().CityZens->children()), 100);
    EXPECT_EQ(shown_count(game.ledger().Gost), 4);
    EXPECT_EQ(shown_count(game.ledger().ship1), 4);
}

TEST(Ledger, ShipsNeedTheHarbour) {
    // The gold is far more than a fishing boat's 30,000, so the harbour, the last entry of `SSea`,
    // is what is lacking.
    TownGame game(R"("SSea": [1, 1, 1, 0], "Sgold": 1e6)");
    game.ledger().Kingdom_Ship(ship_fishing);
    EXPECT_EQ(game.state().ship_num[ship_fishing], 0);
}

}  // namespace
