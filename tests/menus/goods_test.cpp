/*
 * Works the item, material, coupon, reward and option screens and checks the state behind them.
 * The tests tap controls by their paths, call GameManger directly where no button would allow it,
 * and compare its fields with the captions on screen. Several repeat an action or relaunch the
 * game, to see that nothing is given twice and that choices are kept.
 */
#include "content/theme/theme.h"
#include "menus/mat.h"
#include "menus/small_windows.h"
#include "platform/services/settings.h"
#include "platform/sound/audio_source.h"
#include "support/played_game.h"
#include "ui/frame.h"

namespace {

TEST(Items, MoveBetweenTheSlotsWithTheirMarksAndStayAfterARelaunch) {
    struct Case {
        int item;
        const char* button;
        std::array<int, 2> slots;
    };
    // The slots are what select_item must hold after the tap, and each case starts from the result
    // of the one before, so their order matters. Item 7 goes into the first slot, moves to the
    // second, and is taken out by a second tap there. Item 5 empties the first slot instead of
    // filling it.
    const Case cases[]{{7, "slot_1", {3, -1}}, {7, "slot_2", {-1, 3}},  {4, "slot_1", {0, 3}},
                       {7, "slot_2", {0, -1}}, {5, "slot_1", {-1, -1}},  // Not owned.
                       {4, "slot_2", {-1, 0}}};
    PlayedGame game(R"("SNewiteminfo": [1, 0, 0, 1])");
    game.play("tap menus/upgrade\ntap tabs/items\ntap item_0\nabsent slot_1\ntap item_5\nabsent slot_1");
    for (const auto& [item, button, slots] : cases) {
        game.tap(fmt::format("item_{}", item));
        game.tap(button);
        EXPECT_EQ(game.state().select_item, slots);
        // Equips 0 and 3 are the owned ones and belong to items 4 and 7. A mark may be seen only
        // while its slot holds that very equip.
        for (const int equip : {0, 3})
            for (const int slot : {0, 1})
                EXPECT_EQ(game.sees(fmt::format("item_{}/mark_{}", equip + 4, slot + 1)), slots[slot] == equip);
    }
    game.relaunch();
    EXPECT_EQ(game.state().select_item, (std::array{-1, 0}));
}

TEST(Items, OnlyOwnedOnesAreLevelledAndTheCupStopsAtThree) {
    PlayedGame game(R"("SNewiteminfo": [0, 0, 0, 1])");
    GameManger& state = game.state();
    state.gem = 4000;
    game.play("tap menus/upgrade\ntap tabs/items\ntap item_7\ntap item_8\nabsent buy_item");
    game.play("tap item_7\ntap buy_item\ntap buy_item\nabsent buy_item");
    // Calls past the button that has just gone. The 2500 gems left of 4000 show that the two
    // purchases were charged, 1500 together, and this call was not.
    state.item_up(equip_glorious_cup);
    EXPECT_EQ(state.gem, 2500);
    EXPECT_EQ(game.caption("item_7/level/text"), "3");
}

TEST(Materials, OneCouponBuysAShinBoneButNoHeadBone) {
    PlayedGame game;
    auto& stock = game.state().item_material;
    stock[material_coupon] = 1;
    game.play("tap menus/upgrade\ntap tabs/materials\ntap trade_6\ntap charge");
    EXPECT_TRUE(game.sees("\"Lack of coupons\""));
    // The single coupon, refused for trade 6, pays for the first charge of trade 5. The second
    // charge finds none left.
    game.play("dismiss\ntap trade_5\ntap charge\ntap charge\ndismiss");
    // The entries not listed are zero, so this also checks that the coupon is spent and nothing
    // else was added.
    EXPECT_EQ(stock, (std::array<int, 24>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(game.caption("material_5/count"), "1");
}

TEST(Materials, SellOnlyForAWholeCountThatIsInStock) {
    PlayedGame game(R"("Sitem_Material": [2000000000, 0, 0, 7])");
    GameManger& state = game.state();
    TextInput& count = *game.sole<Mat>().Number_input;
    state.gem = 4990;
    game.play("tap menus/upgrade\ntap tabs/materials\ntap open_gem_trade");
    // Copies just the PlayerState part of the manager, so that one comparison covers the stock and
    // the gems together.
    const PlayerState before = state;
    // Each entry must be refused: 99999999999 does not fit an int, and 8 is one more than the 7 in
    // stock.
    for (const char* typed : {"", "0", "-3", "2.5", "seven", "99999999999", "8"}) {
        count.set(typed);
        game.tap("sell_0");
        EXPECT_TRUE(before == state) << typed;
    }
    EXPECT_EQ(game.caption("gem_trade/frame/body/notice"), "Insufficient material.");
    count.set("2000000000");  // More gems than a purse can count.
    game.tap("sell_1");
    EXPECT_TRUE(before == state);

    // The counter stops at the largest int and at 0, and leaves text that is no number alone. The
    // last row leaves 7 in the field for the sale below.
    const char* steps[][3]{{"2147483647", "up", "2147483647"}, {"0", "down", "0"}, {"x", "up", "x"}, {"6", "up", "7"}};
    for (const auto& [typed, button, result] : steps) {
        count.set(typed);
        game.tap(std::string("counter/") + button);
        EXPECT_EQ(count.text(), result);
    }
    game.tap("sell_0");
    EXPECT_EQ(state.item_material[material_crab_shell], 0);
    // Seven shells at 5 gems each add 35 to 4990.
    EXPECT_EQ(state.gem, 5025);
}

// Closes whatever the previous try left open, so that it can be called several times in a row.
void enter_coupon(PlayedGame& game, std::string code) {
    game.dismiss();
    game.play("tap open_coupon\ntap entry/code");
    game.type(std::move(code));
    game.tap("entry/confirm");
}

TEST(Coupon, PaysOnceAndOnlyForTheExactCode) {
    PlayedGame game;
    game.state().gem = 0;
    game.tap("tools/options");
    for (const char* wrong : {"", "Brackenfoil", "brackenfoil "}) {
        enter_coupon(game, wrong);
        EXPECT_EQ(game.caption("answer"), "You have entered it incorrectly.");
    }
    // The second entry must be answered with a refusal and leave the 300 gems as they are.
    enter_coupon(game, "brackenfoil");
    enter_coupon(game, "brackenfoil");
    EXPECT_EQ(game.caption("answer"), "Already received it.");
    EXPECT_EQ(game.state().gem, 300);
}

TEST(Coupon, TakesThePlaceOfTheOptionsUntilItIsClosedByItsButtonTheBackKeyOrAPayment) {
    PlayedGame game;
    // The options must be hidden while the coupon window is open and come back each time it
    // closes, whichever way that happens.
    const Object& options = *game.sole<SmallWindows>().Option;
    game.play("tap tools/options\ntap open_coupon");
    EXPECT_FALSE(options.shown());
    game.play("tap coupon/frame/close\nabsent coupon\ntap open_coupon\nback\nabsent coupon");
    EXPECT_TRUE(options.shown());
    enter_coupon(game, "brackenfoil");
    EXPECT_FALSE(game.sees("coupon"));
    EXPECT_TRUE(options.shown());
}

TEST(Coupon, AnUnsetCodeMatchesNothing) {
    PlayedGame game("", {.adjust_settings = [](Settings& settings) { settings.coupon_code = ""; }});
    game.tap("tools/options");
    enter_coupon(game, "");
    EXPECT_EQ(game.state().Cuppont, 0);
}

TEST(Rewards, PresentsAndSlimeRewardsAreGivenOnce) {
    PlayedGame game(R"("SAchievements": [3332, 10])");
    GameManger& state = game.state();
    state.gold = state.gem = 0;
    // Numbers are repeated here and in the next loop, so the exact totals below would be exceeded
    // if a second call paid again.
    for (const int present : {0, 0, 2, 2, 3, -1}) state.code_get(present);
    for (const int reward : {3, 3, 4, 5, 5}) state.SlimeButton(reward);
    EXPECT_EQ(state.gold, 10'000);
    EXPECT_EQ(state.gem, 100 + 120 + 250);
}

TEST(Options, OpenByTheBackKeyLeadToTheAccountAndAreKept) {
    PlayedGame game;
    // One press of the back key has to close the market and bring up the options, since their
    // switch is tapped straight afterwards.
    game.play("tap menus/shop\nback\nabsent market\ntap effects/switch\ntap most_150");
    // The relaunch comes last, so the values below are those that outlived it.
    game.play("tap open_account\nuntil account 1\nrelaunch");
    const GameManger& state = game.state();
    EXPECT_FALSE(state.BGMcontrol->audioSource[music_channel]->mute);
    EXPECT_TRUE(state.BGMcontrol->audioSource[skills_channel]->mute);
    EXPECT_EQ(state.current_damage_t, 150);
    EXPECT_EQ(state.Current_Cridamage_t, 20);
}

}  // namespace
