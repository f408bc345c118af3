/*
 * Runs two games against one database, a phone and a tablet or two copies of the phone, and checks
 * that the device lock, the cloud save and the gifts stay right whichever of them acts first. The
 * phone is launched by the fixture and so comes first; a tablet launched later meets the device
 * dialog and takes over with its register button, after which the game restarts. Each game moves
 * only when it is stepped, so a test decides which device has heard of what. The last test has one
 * game and stops the database server under it.
 */
#include <thread>

#include "core/save_record.h"
#include "core/scene_names.h"
#include "online/account/online_game.h"
#include "platform/widgets/button.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

/// Ann plays on a phone and a tablet that share a database.
struct TwoDevices : testing::TestWithParam<BackEnd> {
    // Read through the phone's connection, so each call also moves the phone on by a step.
    int cloud_round() { return node_of(phone, anns_record.child("Sround")).as_int(); }

    // Leaves the save panel open, so that a test can read its message; the test has to dismiss it.
    static void save_by_hand(Player& game) {
        game.sole<Glogin>().open_account_panel();
        game.tap("services/cloud");
        game.tap("save_card/save");
        game.until("save_panel/frame/body/buttons/ok", 1);
    }

    // Waits for the loading scene first, since the start button of the old scene could otherwise
    // pass for that of the new one.
    static void wait_for_restart(Player& game) {
        ASSERT_TRUE(game.wait_for([&] { return game.scene().name() == scene_names::loading; }, 1));
        game.until("start", 3);
        game.wait(0.5f);
    }

    /// A server's news of another game's write takes real time to arrive.
    static void let_news_reach(Player& game) {
        // The game's own clock does not make the server's message arrive, so this thread really
        // sleeps before the game is moved on.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        game.wait(0.5f);
    }

    TemporaryFolder folder;
    std::string database = new_database(GetParam(), folder.path());
    PlayedGame phone{R"("Sround": 40)", anns("phone", database)};
};

INSTANTIATE_TEST_SUITE_P(, TwoDevices, both_back_ends, back_end_name);

TEST_P(TwoDevices, ATakeOverCarriesTheProgressAndTheLoserCannotUndoIt) {
    save_by_hand(phone);
    EXPECT_EQ(phone.caption("save_panel/frame/body/message"), "Saving Cloud Success.");
    phone.dismiss();

    Player tablet(anns("tablet", database));
    tablet.until("device_dialog", 1);
    EXPECT_EQ(tablet.scene().time.scale, 0);
    // Quits while the dialog is still unanswered; a device that does not hold the lock must not
    // upload its new game.
    tablet.relaunch();
    EXPECT_EQ(cloud_round(), 40) << "the new game was not uploaded on quit";
    tablet.tap("register");
    wait_for_restart(tablet);
    EXPECT_EQ(tablet.state().round, 40);
    EXPECT_FALSE(tablet.sees("device_dialog"));
    EXPECT_GT(tablet.scene().time.scale, 0);
    tablet.state().round = 50;
    // Quitting uploads round 50, now that the tablet holds the lock.
    tablet.relaunch();

    // The phone has not heard of any of this yet.
    phone.state().Local_save();
    // Signing out and in again does not win the lock back; only the register button does.
    phone.sole<Glogin>().Quit_Firebase();
    phone.sole<Glogin>().Fire_baseLogin();
    let_news_reach(phone);
    EXPECT_EQ(phone.sole<Glogin>().Save_text->text(), " Failed to save the cloud.\nLogout -> Login\nTry");
    EXPECT_EQ(cloud_round(), 50);
    phone.tap("exit");
    EXPECT_TRUE(phone.scene().quit_requested());

    phone.relaunch();
    phone.tap("register");
    wait_for_restart(phone);
    EXPECT_EQ(phone.state().round, 50);
    // The loser learns of it from the database's news, without a relaunch.
    let_news_reach(tablet);
    EXPECT_TRUE(tablet.sees("device_dialog"));
}

TEST_P(TwoDevices, ATakeOverWithNoCloudSaveKeepsTheLocalGame) {
    // A tablet with progress of its own, at round 7. The phone has uploaded nothing yet, so the
    // take-over finds no record to load.
    Player tablet([&] {
        PlayerOptions options = anns("tablet", database);
        options.state = R"({"Sround": 7, "STutoSkip": true})";
        return options;
    }());
    tablet.tap("register");
    wait_for_restart(tablet);
    EXPECT_EQ(tablet.state().round, 7);
    tablet.relaunch();
    EXPECT_EQ(cloud_round(), 7);
}

TEST_P(TwoDevices, ATakeOverThatIsCutShortDoesNotReplaceTheCloudSave) {
    // Quitting puts the phone's round 40 in the cloud.
    phone.relaunch();
    Player tablet(anns("tablet", database));
    // Lets one request through and fails the next, so the take-over begins but does not finish.
    tablet.services().database().script({.outcome = Outcome::faulted, .after = 1, .times = 1});
    tablet.tap("register");
    tablet.until("load_panel", 1);
    // Two quits follow, and neither may upload the tablet's new game over round 40.
    tablet.relaunch();
    tablet.relaunch();
    EXPECT_EQ(cloud_round(), 40);
}

TEST_P(TwoDevices, ARestoreBringsBackTheWholeRecord) {
    // Values that a careless trip through text would change: a large number, a name with Korean
    // letters, quotes and slashes, and a fraction that binary cannot hold exactly.
    phone.state().gold = 1.5e15;
    phone.state().save_nick = "앤 \"the\" /Bo/";
    phone.state().Tower_plus[3] = 1.1f;
    save_by_hand(phone);
    phone.dismiss();
    // Copies just the player's part of the state, which is also the part compared at the end.
    PlayerState saved = phone.state();

    // Changed after the upload, so the old values can come back only from the cloud.
    phone.state().round = 3;
    phone.state().gold = 0;
    phone.sole<Glogin>().Fire_Load();
    phone.step(2);
    // 12:00 UTC plus nine hours.
    EXPECT_EQ(phone.caption("load_panel/frame/body/message"), "2026-01-31-21-00");
    phone.tap("load_panel/frame/body/buttons/confirm");
    wait_for_restart(phone);
    EXPECT_TRUE(static_cast<PlayerState&>(phone.state()) == saved) << phone.record();
}

TEST_P(TwoDevices, ACloudSaveTooLargeToBeTheGamesLeavesTheGameAsItIs) {
    for (const auto& [language, report] :
         {std::pair{"en", "The cloud save is too large to load.\nYour game here is unchanged."},
          std::pair{"ko", "클라우드의 저장이 너무 커서\n불러오지 않았습니다.\n지금의 게임은 그대로입니다."}}) {
        PlayerOptions options = anns("phone", database);
        options.language = language;
        PlayedGame game(R"("Sround": 40)", options);
        std::string large = write_record(game.state());
        // 14 is the length of the text searched for, so the letters go in right after the opening
        // quote of the nickname and the record stays valid JSON.
        large.insert(large.find(R"("SSave_nick":"")") + 14, std::string(100'000, 'n'));
        game.services().database().set(anns_record, DbValue::json(large));
        game.state().round = 3;

        game.sole<Glogin>().Fire_Load();
        game.wait(0.5f);

        EXPECT_EQ(game.caption("load_panel/frame/body/message"), report);
        EXPECT_FALSE(game.sees("load_panel/frame/body/buttons/confirm"));
        EXPECT_EQ(game.state().round, 3);
        EXPECT_EQ(node_of(game, anns_record.child("SSave_nick")).as_text().size(), 100'000u) << "nor the cloud's";
    }
}

TEST_P(TwoDevices, AGiftClaimedOnBothAtOnceIsPaidOnce) {
    run_as_operator(database,
                    R"(INSERT INTO nodes VALUES ('Gift/ann@example/welcome', '{"Kind": "GEM", "Gasu": 300}'))");
    // The same device name as the phone's, so both games hold the lock and both may claim.
    PlayedGame twin("", anns("phone", database));
    int gems_before = 0;
    for (Player* game : {&phone, &twin}) {
        gems_before += game->state().gem;
        game->sole<Glogin>().Mail();
        game->until("claim", 1);
    }
    // Both buttons are pressed before either game takes a step, so neither claim can know of the
    // other.
    for (Player* game : {&phone, &twin}) game->scene().find("gift_box")->find("claim")->need<Button>().on_click();
    for (Player* game : {&phone, &twin}) game->step(2);
    EXPECT_EQ(phone.state().gem + twin.state().gem, gems_before + 300);
    const Snapshot gift = node_of(phone, {"Gift", "ann@example", "welcome"});
    EXPECT_EQ(gift.child("Gasu").json(), "0");
    EXPECT_EQ(gift.child("Claim").child("Gasu").json(), "300") << "the claim that took it";
    const auto told = [](Player& game) { return game.sees("\"This gift has already been received.\""); };
    // Exactly one of the two games shows the message.
    EXPECT_NE(told(phone), told(twin)) << "the other claim is told why it got nothing";
}

TEST(Outage, TheGameSaysSoAndCarriesOnWhenTheDatabaseIsBack) {
    PostgresqlServer& server = PostgresqlServer::shared();
    const std::string database = server.new_database();
    PlayedGame game(R"("Sround": 40)", anns("phone", database));
    Glogin& glogin = game.sole<Glogin>();

    server.stop();
    game.state().Local_save(save_and_upload);
    game.wait(1);
    EXPECT_EQ(glogin.Save_text->text(), " Failed to save the cloud.\nLogout -> Login\nTry");
    game.dismiss();
    glogin.Fire_Load();
    game.wait(1);
    EXPECT_EQ(glogin.Load_text->text(), "Failed to read data.\nLogout -> Login\nTry");
    game.dismiss();
    // Once both messages are dismissed, the game can be played on without the database.
    EXPECT_TRUE(game.can_tap("start"));

    // The same game goes on from here, so it has to find its way back to the server without a
    // relaunch.
    server.start();
    game.state().Local_save(save_and_upload);
    game.wait(1);
    EXPECT_EQ(glogin.Save_text->text(), "Saving Cloud Success.");
    // Written past the game, naming the tablet as the holder. The dialog shows that the game hears
    // the server's news again after the outage.
    run_as_operator(database,
                    "UPDATE nodes SET value = '{\"SHororos\": \"tablet\"}' WHERE path = 'Userss/ann/ann@example'");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    game.until("device_dialog", 1);
}

}  // namespace
