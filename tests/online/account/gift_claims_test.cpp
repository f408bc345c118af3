/*
 * Plays Ann's claim of one gift against both database back ends and checks that its worth ends up
 * either in her save or still in the database. A test plants the gift with SQL, opens the box
 * through Glogin, presses the claim button and compares the game's state with the node read back.
 * Trouble comes from a script on the database service, a full disk, a relaunch that saves nothing
 * or a change of scene. The gift has to be planted before the box is opened, since the box goes on
 * showing what it read then.
 */
#include "online/account/online_game.h"
#include "platform/widgets/button.h"
#include "support/full_disk.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

const DbPath welcome{"Gift", "ann@example", "welcome"};

/// Ann has 1000 gems and a gift waiting on a database that the test writes as an operator would.
struct GiftClaim : testing::TestWithParam<BackEnd> {
    // Clears the gifts of every player, not only Ann's, so a test that plants another player's
    // gift has to do so afterwards. The gift's text goes between single quotes in the SQL and so
    // must hold none itself.
    void offer(const std::string& gift) {
        run_as_operator(database, "DELETE FROM nodes WHERE path LIKE 'Gift/%'");
        run_as_operator(database, "INSERT INTO nodes VALUES ('Gift/ann@example/welcome', '" + gift + "')");
    }

    static void open_box(Player& game) {
        game.sole<Glogin>().Mail();
        game.step(3);
    }

    /// Presses the claim button inside the present step, so that nothing has been answered yet.
    static void press_claim(Player& game, const Script& script) {
        open_box(game);
        Object* claim = game.scene().find("gift_box")->find("claim");
        ASSERT_TRUE(claim && claim->active()) << "the gift is not listed";
        // Scripted only after the box has listed its gifts, so that the faults fall on the claim
        // and not on the listing.
        game.services().database().script(script);
        claim->need<Button>().on_click();
    }

    // More than a look: opening the box also settles a claim that is still on its way, so gems or
    // coupons can rise during this call.
    static int listed(Player& game) {
        open_box(game);
        return int(game.sole<Glogin>().My_Gift.size());
    }

    // The device stays "phone" whatever the language, so a second game made from these options is
    // no rival for the device lock.
    PlayerOptions anns_in(const std::string& language) {
        PlayerOptions options = anns("phone", database);
        options.language = language;
        return options;
    }

    // The order of these three matters: the database is made in the folder and the game opens the
    // database. They are destroyed in reverse, so the game is gone before its folder is.
    TemporaryFolder folder;
    std::string database = new_database(GetParam(), folder.path());
    PlayedGame game{R"("Sround": 40, "Sgem": 1000)", anns_in("en")};
};

INSTANTIATE_TEST_SUITE_P(, GiftClaim, both_back_ends, back_end_name);

TEST_P(GiftClaim, IsPaidExactlyOnceWhereverTheGameIsCutOffAndAcrossRelaunches) {
    struct Cut {
        const char* when;
        Script script;
        bool killed;  ///< before any answer could come
    };
    // A cancelled request never reaches the database, while a lost reply means that the database
    // did the work and the game hears of a failure. With two faults, the request that follows the
    // claim fails as well.
    const Cut cuts[]{
        {"killed before the database took it", {.outcome = Outcome::cancelled, .times = 1}, true},
        {"killed once the database took it", {}, true},
        {"the reply lost", {.outcome = Outcome::faulted, .times = 1, .reply_lost = true}, false},
        {"the reply lost, and the database out of reach after it",
         {.outcome = Outcome::faulted, .times = 2, .reply_lost = true},
         false},
        {"killed once paid", {}, false},
    };
    for (const Cut& cut : cuts) {
        offer(R"({"Kind": "GEM", "Gasu": 300})");
        // The case before has left 1300 gems. The reset must be saved too, because the relaunch
        // below drops whatever is not on disk.
        game.state().gem = 1000;
        game.state().Local_save();
        press_claim(game, cut.script);
        if (cut.killed) {
            game.relaunch_unsaved();
        } else {
            // Time for the answer to arrive and be acted on. In the last case the gift is paid
            // here, and the payment survives only if the game saved it by itself.
            game.step(3);
            game.dismiss();
            game.relaunch_unsaved();
        }
        // Lifts any fault still pending. The box is not opened before the checks, so it is the
        // launch alone that settles the claim.
        game.services().database().script({});
        game.wait(0.5f);
        game.dismiss();
        EXPECT_EQ(game.state().gem, 1300) << cut.when;
        // A gift that was taken keeps its node, with its amount set to 0.
        EXPECT_EQ(node_of(game, welcome).child("Gasu").json(), "0") << cut.when;
        // A claim still remembered after its payment would be paid again by one of these launches
        // and show as 1600 gems.
        for (int launch = 0; launch < 2; ++launch) {
            game.relaunch();
            game.wait(0.5f);
            game.dismiss();
        }
        EXPECT_EQ(game.state().gem, 1300) << cut.when << ": paid once";
        EXPECT_EQ(listed(game), 0) << cut.when;
    }
}

TEST_P(GiftClaim, TellsOfALostReplyOnlyWhileTheGiftCannotBeConfirmed) {
    offer(R"({"Kind": "CUPPON", "Gasu": 4})");
    const int coupons = game.state().item_material[material_coupon];
    // The first fault hides that the claim went through, and the second keeps the game from
    // finding out, so the notice has to speak of a gift still to come.
    press_claim(game, {.outcome = Outcome::faulted, .times = 2, .reply_lost = true});
    game.step(3);
    EXPECT_EQ(game.caption("notice/frame/body/message"),
              "Please check your network.\nThe gift will be received once the connection is back.");
    game.dismiss();
    EXPECT_EQ(game.state().item_material[material_coupon], coupons);
    EXPECT_EQ(listed(game), 0) << "it is on its way, so it cannot be claimed again";
    EXPECT_EQ(game.state().item_material[material_coupon], coupons + 4) << "opening the box settled it";
    EXPECT_EQ(game.caption("notice/frame/body/message"), "The gift that was on its way has been received.\n4 coupons");
}

TEST_P(GiftClaim, IsNotClaimedWhileTheGameCannotBeSaved) {
    offer(R"({"Kind": "GEM", "Gasu": 300})");
    open_box(game);
    const std::string stored = node_of(game, welcome).json();
    {
        // The disk is full only inside this block; the checks after it run with room to write
        // again.
        const FullDisk full;
        game.tap("claim");
        game.step(3);
    }
    // Two notices wait in a row, and the second can be read only once the first is closed.
    EXPECT_TRUE(game.sees("\"The game could not be saved.\nCheck that the disk has room and can be written.\""));
    game.tap("notice/frame/body/buttons/ok");
    EXPECT_TRUE(game.sees("\"The gift was left in the box, since the game cannot be saved.\""));
    game.tap("notice/frame/body/buttons/ok");
    EXPECT_EQ(game.state().gem, 1000);
    EXPECT_EQ(node_of(game, welcome).json(), stored) << "the database was not asked";
    EXPECT_EQ(listed(game), 1);
}

TEST_P(GiftClaim, AGiftOfNoWorthIsNotOfferedNorTakenAndStaysAsItWas) {
    // The kinds that pay in these tests are GEM and CUPPON, in capitals, with a whole number above
    // zero as the amount. Each entry breaks one of these rules: the sign, zero, the case, an
    // unknown or absent kind, a text or a fraction as the amount, a number as the kind.
    const char* no_worth[]{
        R"({"Kind": "GEM", "Gasu": -500})",  R"({"Kind": "CUPPON", "Gasu": -3})", R"({"Kind": "GEM", "Gasu": 0})",
        R"({"Kind": "gem", "Gasu": 300})",   R"({"Kind": "GOLD", "Gasu": 300})",  R"({"Gasu": 300})",
        R"({"Kind": "GEM", "Gasu": "300"})", R"({"Kind": "GEM", "Gasu": 2.5})",   R"({"Kind": 7, "Gasu": 300})",
    };
    for (const char* gift : no_worth) {
        offer(gift);
        const std::string stored = node_of(game, welcome).json();
        EXPECT_EQ(listed(game), 0) << gift;
        EXPECT_TRUE(game.sees("gift_box/frame/body/sheet/empty")) << gift;
        EXPECT_EQ(node_of(game, welcome).json(), stored) << gift;
    }
    // Made worthless by an operator while the box shows it.
    const std::pair<const char*, const char*> languages[]{{"en", "This gift cannot be received."},
                                                          {"ko", "받을 수 없는 선물입니다."}};
    for (const auto& [language, refusal] : languages) {
        PlayedGame player(R"("Sround": 40, "Sgem": 1000)", anns_in(language));
        for (const char* gift : no_worth) {
            offer(R"({"Kind": "GEM", "Gasu": 300})");
            open_box(player);
            // Swapped after the box was read, so the claim button is still there and the refusal
            // has to come from the claim itself.
            offer(gift);
            const std::string stored = node_of(player, welcome).json();
            const int coupons = player.state().item_material[material_coupon];
            player.tap("claim");
            player.step(3);
            EXPECT_EQ(player.caption("notice/frame/body/message"), refusal) << gift;
            player.tap("notice/frame/body/buttons/ok");
            EXPECT_FALSE(player.sees("notice")) << "one message: " << gift;
            EXPECT_EQ(player.state().gem, 1000) << gift;
            EXPECT_EQ(player.state().item_material[material_coupon], coupons) << gift;
            EXPECT_EQ(node_of(player, welcome).json(), stored) << gift;
            // A refused claim must not stay behind as one still owed, which a launch would try to
            // settle.
            player.relaunch();
            EXPECT_EQ(player.state().gem, 1000) << gift;
        }
    }
}

TEST_P(GiftClaim, ShowsTheKindByItsNameInThePlayersLanguage) {
    const std::pair<const char*, const char*> cases[]{{"en", "Gems"}, {"ko", "보석"}};
    for (const auto& [language, name] : cases) {
        PlayedGame player(R"("Sround": 40)", anns_in(language));
        offer(R"({"Kind": "GEM", "Gasu": 300})");
        open_box(player);
        EXPECT_EQ(player.caption("gift_box/frame/body/sheet/gifts/gift/kind"), name) << language;
    }
}

TEST_P(GiftClaim, AClaimOwedToAnotherAccountOnThisDeviceHidesNoGiftOfTheSameName) {
    offer(R"({"Kind": "GEM", "Gasu": 300})");
    // Planted after Ann's gift, since offer clears Bob's gifts as well.
    run_as_operator(database,
                    R"(INSERT INTO nodes VALUES ('Gift/bob@example/welcome', '{"Kind": "GEM", "Gasu": 50}'))");
    // The owed claim differs from Ann's gift by its player and not by the gift's name, so a match
    // on the name alone would hide her gift.
    game.state().owed_gifts.push_back({"bob@example", "welcome", "bobs-claim"});
    game.state().Local_save();
    ASSERT_EQ(listed(game), 1) << "Ann's gift is offered";
    game.tap("claim");
    game.step(3);
    EXPECT_EQ(game.state().gem, 1300);
    EXPECT_EQ(node_of(game, {"Gift", "bob@example", "welcome"}).json(), R"({"Gasu":50,"Kind":"GEM"})")
        << "Bob's claim waits for Bob";
    // Ann's own claim is struck off once paid, which leaves Bob's as the only entry.
    ASSERT_EQ(game.state().owed_gifts.size(), 1u);
    EXPECT_EQ(game.state().owed_gifts[0].player, "bob@example");
}

TEST_P(GiftClaim, AClaimWhileTheGameIsLeavingForAnotherSceneIsNotLost) {
    offer(R"({"Kind": "GEM", "Gasu": 300})");
    open_box(game);
    Object* claim = game.scene().find("gift_box")->find("claim");
    ASSERT_TRUE(claim && claim->active());
    game.state().SUBMIT();
    // Pressed when the change of scene has already been asked for, so the answer may find the box
    // gone.
    claim->need<Button>().on_click();
    game.wait(3);
    game.dismiss();
    const std::optional<int> left = node_of(game, welcome).child("Gasu").integer();
    ASSERT_TRUE(left.has_value());
    // Paid gives 300 + 0 and unpaid gives 0 + 300. A lost gift would give 0, and one paid but left
    // in the box 600.
    EXPECT_EQ(game.state().gem - 1000 + *left, 300) << "the gift is either paid or still in the box";
    game.relaunch();
    game.wait(0.5f);
    game.dismiss();
    EXPECT_EQ(game.state().gem - 1000 + node_of(game, welcome).child("Gasu").as_int(), 300);
}

}  // namespace
