/*
 * Checks the two ways deliveries turn into gold: the market, which pays by chance, and the
 * caravans, which gather eight loads and then travel. Deliveries are made by calling the ledger
 * directly, and the citizens are sent home where their own deliveries would disturb the count.
 */
#include "kingdom/population/gold_label.h"
#include "kingdom/population/town_fixture.h"
#include "kingdom/population/traider.h"

namespace {

TEST(Market, PaysTwoToThreeTimesTheRoundMoreOftenWithMarketers) {
    for (const auto& [marketers, share] : {std::pair{0, 0.7}, {5, 0.8}}) {
        TownGame game(R"("Sround": 10, "Stown_int": [5, 0, 0, 0, 0, )" + std::to_string(marketers) + "]");
        constexpr int deliveries = 4000;
        int sales = 0;
        for (int delivery = 0; delivery < deliveries; ++delivery) {
            game.state().gold = 0;
            game.ledger().Market_gold();
            const double paid = game.state().gold;
            // At round 10 a sale pays 20 to 29, that is 2 to 2.9 times the round; a delivery
            // without a sale pays nothing.
            ASSERT_TRUE(paid == 0 || (paid >= 20 && paid <= 29)) << paid;
            sales += paid > 0;
        }
        // With 4000 deliveries the share strays by about 0.007 as a rule, so 0.025 leaves more
        // than three times that.
        EXPECT_NEAR(double(sales) / deliveries, share, 0.025);

        game.send_citizens_home();
        // After thousands of sales with no time passing, each label is in use; the two seconds
        // that follow must clear them all.
        EXPECT_EQ(first_hidden(game.ledger().gold_text), nullptr);
        game.run_for(2);
        EXPECT_TRUE(std::ranges::none_of(game.ledger().gold_text, &GoldLabel::shown));
    }
}

TEST(Caravans, LeaveWithEightLoadsAndLoseWhatComesWhileBothAreAway) {
    TownGame game(R"("Stown_int": [5, 0, 0, 0, 2, 0], "Sgold": 1e6)");
    Citizen_Manager& ledger = game.ledger();
    Traider &first = ledger.Trader[0]->need<Traider>(), &second = ledger.Trader[1]->need<Traider>();
    const auto deliver = [&](int loads) {
        while (loads-- > 0) ledger.Trader_item();
    };

    deliver(7);
    ledger.chick_incre();  // shows every figure again, which must not send a caravan off
    EXPECT_FALSE(first.Play);
    EXPECT_EQ(shown_count(first.items), 7);
    // Ten loads so far: the eighth sends the first caravan off, and the other two go to the
    // second.
    deliver(3);
    EXPECT_TRUE(first.Play);
    EXPECT_EQ(second.items_full, 2);
    deliver(11);
    // The second needs 6 of the 11 loads to leave. The last 5 find both away and are lost, so the
    // sum stays at 8 + 8.
    EXPECT_EQ(first.items_full + second.items_full, 16);
}

TEST(Caravans, CowsDoubleThePayAndHorsesShortenTheTrip) {
    struct Case {
        const char* ranch;
        double pay;
        float trip;  // twice the road's 24 units, and 15 s of trading
    };
    for (const Case& each : {Case{"[1, 1, 0, 0]", 2000, 96}, Case{"[2, 2, 0, 0]", 4000, 64}}) {
        TownGame game(std::string(R"("Sround": 40, "Stown_int": [5, 0, 0, 0, 1, 0], "SMock_num": )") + each.ranch);
        game.send_citizens_home();
        game.state().gold = 0;
        Traider& trader = game.ledger().Trader[0]->need<Traider>();
        const Vec3 home = trader.position();
        // The eighth load sets `Play`, so the wait below begins with the caravan on its way and
        // ends with its return.
        for (int load = 0; load < 8; ++load) game.ledger().Trader_item();

        EXPECT_NEAR(game.run_until([&] { return !trader.Play; }, 300), each.trip, 4);
        EXPECT_EQ(game.state().gold, each.pay);
        EXPECT_LT(distance(trader.position(), home), 0.06f);
        EXPECT_EQ(shown_count(trader.items) + shown_count(trader.gold_crys), 0);
    }
}

}  // namespace
