/*
 * Buys products and plays reward videos in a running game and checks what each of them pays. A
 * purchase starts at neo, which shows a dialog, and goes on only when that is confirmed; a video
 * starts at RewardADS, either at once or from an offer that the player taps. Both pay into the
 * same game state, so the tests note its values first and compare them afterwards. The video tests
 * build on the store's fixture and use the same game.
 */
#include "online/account/online_game.h"
#include "online/account/store/neo.h"
#include "online/account/store/reward_ads.h"
#include "platform/services/ads.h"
#include "platform/services/purchases.h"

namespace {

constexpr const char* confirm_button = "purchase/frame/body/buttons/confirm";

struct Store : testing::Test {
    // Goes only as far as the dialog; nothing is bought until the confirm button is tapped.
    void ask_for(const std::string& id) {
        game.sole<neo>().BuyProductID(id);
        game.step(2);
    }

    PlayedGame game{R"("Sround": 40)", anns()};
};

TEST_F(Store, EachProductGrantsItsGoodsOnce) {
    struct Case {
        const char* id;
        int gems, coupons;
        std::array<bool, 3> packs{};
        // The days are set and not added: a product that grants them turns 12 into 30, not 42. The
        // default of 12 equals the starting value below and so means untouched.
        std::array<int, 3> days{12, 12, 12};
    };
    const Case cases[]{
        {"gems_1", 105, 0},
        {"gems_2", 330, 0},
        {"gems_3", 575, 0},
        {"gems_4", 1200, 0},
        {"gems_5", 2600, 0},
        {"gems_7", 550, 15},
        {"gems_8", 1200, 33},
        {"gems_9", 2200, 55},
        {"auto1", 0, 0, {false, false, true}},
        {"auto2", 0, 0, {false, true, false}},
        {"auto3", 0, 0, {true, false, false}},
        {"auto_pack", 0, 0, {true, true, true}},
        {"dail1", 300, 10, {}, {12, 30, 12}},
        {"dail2", 500, 20, {}, {12, 12, 30}},
        {"wave_pick", 0, 0, {}, {30, 12, 12}},
        {"coupon1", 0, 22},
        {"coupon2", 0, 48},
        {"coupon3", 0, 104},
    };
    GameManger& state = game.state();
    for (const Case& product : cases) {
        SCOPED_TRACE(product.id);
        // Bought gems are paid in full from here, as 4990 + 2600 = 7590 for gems_5.
        state.gem = 4990;
        state.item_material[material_coupon] = 1;
        state.Pakage_inapp = {};
        state.month_pakage = {12, 12, 12};
        ask_for(product.id);
        game.tap(confirm_button);
        game.step(6);
        game.dismiss();
        EXPECT_EQ(state.gem, 4990 + product.gems);
        EXPECT_EQ(state.item_material[material_coupon], 1 + product.coupons);
        EXPECT_EQ(state.Pakage_inapp, product.packs);
        EXPECT_EQ(state.month_pakage, product.days);
        // The new total must also have reached the cloud save within the six steps.
        EXPECT_EQ(node_of(game, anns_record.child("Sgem")).as_int(), state.gem);
    }
}

TEST_F(Store, ACancelledFailedOrUnknownPurchaseGrantsNothing) {
    const std::string before = game.record();
    ask_for("gems_1");
    game.tap("purchase/frame/body/buttons/cancel");
    game.services().purchases().script({.outcome = Outcome::faulted});
    ask_for("gems_1");
    game.tap(confirm_button);
    ask_for("gems_6");
    EXPECT_FALSE(game.sees("purchase"));
    // A product the game does not know is still answered with true, while the record shows that
    // nothing was granted.
    EXPECT_TRUE(game.sole<neo>().ProcessPurchase("gems_6"));
    EXPECT_EQ(game.record(), before);
}

TEST_F(Store, APurchasePaidBetweenScenesGoesToTheNextOne) {
    const int gems = game.state().gem;
    // The delay lets the scene change begin before the payment is answered.
    game.services().purchases().script({.delay = 0.3f});
    ask_for("gems_1");
    game.tap(confirm_button);
    game.state().SUBMIT();
    game.wait(3);
    EXPECT_EQ(game.state().gem, gems + 105);
}

struct Videos : Store {
    // Long enough for a video to play to its end.
    void watch() { game.wait(5.2f); }
    void skip() {
        game.step(2);
        game.tap("controls/skip");
    }

    // The base class builds the game first, so these members can draw on it.
    GameManger& state = game.state();
    RewardADS& ads = game.sole<RewardADS>();
    double gold_before = state.gold;
};

TEST_F(Videos, TheOfferPaysOnceAndOnlyForAWholeVideo) {
    state.round = 4;
    // No offer is made after round 4, while round 5 brings one.
    ads.Round_end(0, 1000);
    EXPECT_FALSE(game.sees("watch_ad"));
    state.round = 5;
    ads.Round_end(0, 1000);
    const float speed = game.scene().time.scale;

    game.tap("watch_ad");
    EXPECT_EQ(game.scene().time.scale, 0);
    skip();
    // Neither the skipped video nor the failed one uses up the offer, which can be tapped again
    // each time.
    game.services().ads().script({.outcome = Outcome::faulted, .times = 1});
    game.tap("watch_ad");
    EXPECT_EQ(state.gold, gold_before);

    game.step();
    game.tap("watch_ad");
    watch();
    const int gems = state.gem;
    // A second report of the same finished video must pay nothing.
    ads.HandleShowResult(AdResult::finished);
    EXPECT_EQ(std::pair(state.gold, state.gem), std::pair(gold_before + 1000, gems));
    EXPECT_FALSE(game.sees("watch_ad"));
    EXPECT_EQ(game.scene().time.scale, speed);
}

TEST_F(Videos, TheTaxIsNeverLostAndLeavesTheOfferAlone) {
    Object& window = game.scene().add("tax");
    ads.Round_end(0, 1000);
    ads.Tax_Gold_AD(30, window);
    skip();
    // The tax is paid in full even though the video was skipped.
    EXPECT_EQ(state.gold, gold_before + 30);

    game.services().placard_ads().in_stock = false;
    ads.Tax_Gold_AD(30, window);
    ads.Traning_start(minimi_sword);
    game.services().placard_ads().in_stock = true;
    game.step();
    game.tap("watch_ad");
    watch();
    // 30 from the skipped video, 30 paid with no video in stock and 1000 from the offer make 1060.
    EXPECT_EQ(state.gold, gold_before + 1060) << "the training that found no video does not take the offer's place";

    ads.Tax_Gold_AD(30, window);
    watch();
    // A tax video seen to its end pays double: 1060 + 2 * 30 = 1120.
    EXPECT_EQ(state.gold, gold_before + 1120);
}

TEST_F(Videos, TheGemVideoPaysPastTheCap) {
    state.gem = 4998;
    ads.Round_end(0, 1000);
    ads.Gems_AD();
    watch();
    // 4998 + 5 = 5003 gems. The gold stays as it was, so the video does not pay the open offer of
    // 1000.
    EXPECT_EQ(std::pair(state.gold, state.gem), std::pair(gold_before, 5003));
}

}  // namespace
