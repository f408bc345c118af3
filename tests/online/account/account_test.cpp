/*
 * Checks what passes between the game, its cloud database and the games service: login, restore,
 * upload, gifts, awakenings, achievements and rankings. Tests change one side behind the other's
 * back or script a service to fail, then relaunch or call the account object and compare both
 * sides. Answers arrive some steps after a call, so a step, a wait or an until comes before a
 * result is read.
 */
#include "core/save_record.h"
#include "online/account/online_game.h"
#include "platform/services/games_service.h"
#include "support/postgresql_server.h"
#include "ui/frame.h"

namespace {

struct Account : testing::Test {
    Glogin& glogin() { return game.sole<Glogin>(); }
    Database& database() { return game.services().database(); }
    // Read from the database itself, so it shows what was really uploaded and not what the game
    // believes.
    int cloud_round() { return node_of(game, anns_record.child("Sround")).as_int(); }

    /// Asks for a restore and gives the text with which it ends.
    std::string failed_restore() {
        glogin().Fire_Load();
        // The panel's button shows with the answer, however long the database takes; the text before it is stale.
        game.until("load_panel/frame/body/buttons/ok", 5);
        // Copied before the tap closes the panel, which leaves the next restore a fresh start.
        const std::string text = glogin().Load_text->text();
        game.tap("load_panel/frame/body/buttons/ok");
        return text;
    }

    PlayedGame game{R"("Sround": 40)", anns()};
};

TEST_F(Account, LogoutGoesOfflineAndLoginComesBack) {
    glogin().open_account_panel();
    EXPECT_EQ(glogin().Login_text->text(), "\nann@example.com");
    game.tap("logout");
    EXPECT_EQ(game.state().save_email, "");
    // Another device takes over the account while this one is logged out. The same key raises the
    // dialog only after the login below, when the game watches it again.
    database().set(anns_record.child("SHororos"), "tablet");
    game.wait(21);
    EXPECT_FALSE(game.sees("device_dialog")) << "the old key is no longer watched";
    EXPECT_EQ(failed_restore(), "Failed to read data.\nLogout -> Login\nTry");

    // Only the first login is cancelled; the second goes through with no relaunch between them.
    game.services().games().script({.outcome = Outcome::cancelled, .times = 1});
    game.tap("login");
    EXPECT_EQ(glogin().Login_text->text(), "Login Failed");
    game.tap("login");
    EXPECT_EQ(glogin().Login_text->text(), "ann\nLogin");
    game.until("device_dialog", 1);
}

TEST_F(Account, AnEditedKeyOpensNobodyElsesAccount) {
    database().set({"Userss", "bob", "bob@example"}, DbValue::json(R"({"Sround": 99})"));
    // The local save now names an account that the player never signed in to. The panel shows that
    // name, but neither a restore nor an upload may touch its record.
    game.state().save_email = "bob@example";
    game.relaunch();
    glogin().Login_confirm();
    EXPECT_EQ(glogin().Login_text->text(), "\nbob@example.com");
    EXPECT_EQ(failed_restore(), "Failed to read data.\nLogout -> Login\nTry");
    game.state().Local_save(save_and_upload);
    game.step(3);
    // The whole node is compared, so even one added key would fail.
    EXPECT_EQ(node_of(game, {"Userss", "bob"}).json(), R"({"bob@example":{"Sround":99}})");
}

TEST_F(Account, ANewGameReplacesTheCloudSaveOnlyWhenThePlayerSaysSo) {
    game.relaunch();
    // Assigning through the base replaces just the saved fields and leaves the rest of the running
    // game object alone.
    static_cast<PlayerState&>(game.state()) = {.TutoSkip = true};  // as after a lost local save
    // Without the upload flag this stays on the device, and three launches must not push the empty
    // game over round 40.
    game.state().Local_save();
    for (int launch = 0; launch < 3; ++launch) game.relaunch();
    EXPECT_EQ(cloud_round(), 40);

    // The player's own upload settles which game counts; from then on a launch uploads by itself,
    // as round 2 shows.
    game.state().Local_save(save_and_upload);
    game.step(3);
    game.state().round = 2;
    game.relaunch();
    EXPECT_EQ(cloud_round(), 2);
}

TEST_F(Account, WhatIsNoRecordIsNeverRestored) {
    const char* damaged = "The cloud save is damaged and was not loaded.\nYour game here is unchanged.";
    // Round 0 is a well-formed record but counts as no data. The others are a bare text, a wrong
    // type in a field, a wrong type in a nested part, and JSON that breaks off.
    const std::pair<const char*, const char*> cases[]{
        {R"({"Sround": 0, "Sgold": 5})", "No data to read."},
        {R"("a text")", damaged},
        {R"({"Sround": "many"})", damaged},
        {R"({"Sround": 9, "Stowerinfo": "all"})", damaged},
        {R"({"Sround": 9, "Sgo)", damaged},
    };
    const std::string file = game.services().data_folder() / "online.db";
    for (const auto& [json, text] : cases) {
        // Writes to the table directly, past the game's own upload, so that even broken JSON gets
        // in. The delete leaves the damaged record as the only node.
        run_as_operator(file, "DELETE FROM nodes");
        run_as_operator(file, fmt::format("INSERT INTO nodes VALUES ('Userss/ann/ann@example', '{}')", json));
        EXPECT_EQ(failed_restore(), text) << json;
    }
    // This restore is cancelled and its text ignored. The relaunch then uploads the local save,
    // still at round 40 after five refused records.
    database().script({.outcome = Outcome::cancelled, .times = 1});
    failed_restore();
    game.relaunch();
    EXPECT_EQ(cloud_round(), 40) << "the next upload mends the record";
}

TEST_F(Account, InTheKingdomARestoreFallsBackOnTheSlot) {
    game.sole<frame>().Go_Kingdom();
    EXPECT_EQ(failed_restore(), "ERROR");
    game.services().games().script({.outcome = Outcome::faulted, .times = 1});
    failed_restore();

    // Fills the slot with a record that sets only the round. After the restore the round must be
    // 12 while the login stays as it was.
    glogin().SaveToCloud(write_record({.round = 12}));
    game.step(3);
    glogin().Fire_Load();
    game.until("load_panel/frame/body/buttons/confirm", 1);
    game.tap("load_panel/frame/body/buttons/confirm");
    game.wait(2);
    EXPECT_EQ(game.state().round, 12);
    EXPECT_EQ(game.state().save_email, "ann@example");
}

TEST_F(Account, GiftsArePaidOnlyOnceTheDatabaseHasThemAsClaimed) {
    database().set({"Gift", "ann@example"},
                   DbValue::json(R"({"a": {"Kind": "CUPPON", "Gasu": 4}, "b": {"Kind": "HAT", "Gasu": 1},
                                                              "claimed": {"Kind": "GEM", "Gasu": 0}, "garbage": 7})"));
    glogin().reading("ann@example\n../x\n");
    const auto open_box = [&] {
        glogin().Mail();
        game.step(3);
        return glogin().My_Gift.size();
    };
    game.state().gem = 4990;
    const int coupons = game.state().item_material[material_coupon];
    ASSERT_EQ(open_box(), 2u) << "a hat is no gift of this game";
    // Both faults strike during the claim: the player gets a notice and nothing is paid yet.
    database().script({.outcome = Outcome::faulted, .times = 2});
    game.tap("claim");
    game.step(2);
    game.tap("notice/frame/body/buttons/ok");
    EXPECT_EQ(game.state().item_material[material_coupon], coupons);
    EXPECT_EQ(game.state().gem, 4990);

    // Opening the box again settles the pending claim, so one gift is left where there were two.
    ASSERT_EQ(open_box(), 1u) << "the claim on its way is settled and not offered again";
    EXPECT_TRUE(game.sees("notice"));
    game.tap("notice/frame/body/buttons/ok");
    while (game.sees("claim")) game.tap("claim");
    // Read from the save file, so the payment must be stored as well as shown. The coupons arrive
    // once, 4 and not 8, despite the failed first try.
    EXPECT_EQ(game.state().savefile.item_material[material_coupon], coupons + 4);
    EXPECT_EQ(game.state().savefile.gem, 5290);
    EXPECT_EQ(open_box(), 0u);
}

TEST_F(Account, AnAwakeningIsSavedWithItsCostOrNotAtAll) {
    GameManger& state = game.state();
    std::vector<Awakening_result> results;
    glogin().weapons_wake = [&](Awakening_result result) { results.push_back(result); };
    // Sets level, gems and materials anew each time, so no roll depends on the one before. The
    // step lets the callback add its result before back() reads it.
    const auto roll_from = [&](int level, int gems) {
        state.Awake_Weapon[weapon_gun] = level;
        state.gem = gems;
        state.item_material.fill(7);
        glogin().Weap_confirm(weapon_gun);
        game.step();
        return results.back();
    };
    // From level 6 an awakening costs 300 gems, so 299 is one short; at level 10 even 900 gems are
    // refused.
    EXPECT_EQ(roll_from(6, 299), awakening_refused);
    EXPECT_EQ(roll_from(10, 900), awakening_refused);

    std::map<Awakening_result, int> counts;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Awakening_result result = roll_from(6, 300);
        ++counts[result];
        const PlayerState cloud = *read_record(node_of(game, anns_record).json());
        // Success lifts the level from 6 to 8 and failure leaves it, but the price is the same:
        // 300 gems, all 7 shin bones and 3 of the 7 head bones. The cloud must hold level and cost
        // together.
        EXPECT_EQ(cloud.Awake_Weapon[weapon_gun], result == awakening_succeeded ? 8 : 6);
        EXPECT_EQ(
            std::tuple(cloud.gem, cloud.item_material[material_shin_bone], cloud.item_material[material_head_bone]),
            std::tuple(0, 0, 4));
    }
    EXPECT_EQ(counts[awakening_succeeded] + counts[awakening_failed], 20);
    // The product is zero if either outcome never came up in the 20 rolls.
    EXPECT_GT(counts[awakening_succeeded] * counts[awakening_failed], 0);

    // From here on the database keeps failing, so the save file must keep level, gems and bones as
    // they were before each roll.
    database().script({.outcome = Outcome::faulted});
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_EQ(roll_from(0, 200), awakening_not_saved);
        const PlayerState& saved = state.savefile;
        EXPECT_EQ(std::tuple(saved.Awake_Weapon[weapon_gun], saved.gem, saved.item_material[material_lich_bone]),
                  std::tuple(0, 200, 7));
    }
}

TEST_F(Account, WonRoundsUnlockTheirAchievementsAndBackThePursesUp) {
    game.state().gold = 77.9;
    for (const int round : {5, 6, 200}) {
        game.state().round = round;
        game.state().RoundStart();
        game.state().RoundEnd(1, 0, 1, false, 1, false);
    }
    // The fraction of 77.9 is dropped in the cloud.
    EXPECT_EQ(node_of(game, {"Users", "ann@example", "Gold"}).as_int(), 77);
    game.relaunch();
    game.dismiss();
    glogin().open_account_panel();
    game.tap("services/achievements");
    EXPECT_EQ(game.caption("summary"), "3 / 29") << "wave 5 twice and wave 6; round 200 is not the mountain";
    // Closing the service's own screen has to leave the account panel beneath it open and usable.
    game.back();
    EXPECT_FALSE(game.sees("games_service"));
    EXPECT_TRUE(game.can_tap("services/leaderboard"));

    glogin().ReportLeaderBoardScore(1234);
    game.step(4);
    EXPECT_TRUE(game.sees("\"1,234\""));
}

TEST_F(Account, TheLeaderboardHoldsTheBestWaveThatTheRankingWasSent) {
    for (const int round : {44, 49, 44}) {
        game.state().round = round;
        game.state().RoundStart();
        game.state().RoundEnd(1, 0, 1, false, 1, false);
    }
    game.step(4);
    // The ranking node follows the last round won, 44 + 1 = 45, although 49 was won in between.
    // The leaderboard below keeps the best, 49 + 1 = 50.
    EXPECT_EQ(node_of(game, {"WaveRank", "ann@example", "wave"}).as_int(), 45);
    glogin().open_account_panel();
    game.tap("services/leaderboard");
    game.step(4);
    EXPECT_EQ(game.caption("score/name"), "ann");
    EXPECT_EQ(game.caption("score/score"), "50");
    EXPECT_FALSE(game.sees("\"No scores yet.\""));
}

}  // namespace
