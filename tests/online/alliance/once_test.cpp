#include <nlohmann/json.hpp>

#include "core/scene_names.h"
#include "online/alliance/alliance_game.h"
#include "online/alliance/cuts.h"
#include "online/once.h"
#include "platform/widgets/button.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

TEST(TakenIds, APlaceKeepsTheLastIdsThatItTookWhoeverAskedAndCountsThemAll) {
    std::string sixty_four, sixty_three;
    for (int i = 1; i <= once::most_kept; ++i) {
        sixty_four += (i > 1 ? " a" : "a") + std::to_string(i);
        if (i > 1) sixty_three += (i > 2 ? " a" : "a") + std::to_string(i);
    }
    struct Case {
        const char* why;
        nlohmann::json kept;
        std::string after;
    };
    const Case cases[]{
        {"a first effect", nullptr, "#1 x"},
        {"a place of the ids that a game still owed, before there was a count", "a b", "#3 a b x"},
        {"a full place, which forgets its oldest", "#100 " + sixty_four, "#101 " + sixty_three + " x"},
        {"what no id can be", "a b\nc d! " + std::string(40, 'e') + "-_", "#3 a " + std::string(40, 'e') + "-_ x"},
        {"a count that is no count", "#-5 a", "#2 a x"},
        {"a count in the wrong place", "a #5", "#2 a x"},
        {"longer than all that can be kept", std::string(100000, 'a'), "#1 x"},
        {"no text", 7, "#1 x"},
    };
    for (const Case& place : cases) {
        const once::TakenIds taken(Snapshot("Awards", place.kept));
        const once::Ask ask{"x", 0};
        EXPECT_FALSE(taken.has("x")) << place.why;
        EXPECT_EQ(taken.with(ask), place.after) << place.why;
        const once::TakenIds after(Snapshot("Awards", taken.with(ask)));
        EXPECT_TRUE(after.has("x")) << place.why;
        EXPECT_EQ(after.count(), taken.count() + 1) << place.why;
    }
}

TEST(TakenIds, AnAskTooOldForThePlaceToTellIsUnsure) {
    std::string kept = "#100";
    for (int i = 37; i <= 100; ++i) kept += " a" + std::to_string(i);
    const once::TakenIds place(Snapshot("Awards", kept));
    struct Case {
        std::optional<int> seen;
        bool unsure;
    };
    // Taken after the 36th, an effect would be among the 64 kept; one made before may be one of those forgotten.
    for (const Case& ask : {Case{std::nullopt, false}, {100, false}, {36, false}, {35, true}, {0, true}, {101, true}})
        EXPECT_EQ(place.unsure({"x", ask.seen}), ask.unsure) << ask.seen.value_or(-1);
    EXPECT_FALSE(place.unsure({"a40", 0})) << "a kept id is sure";
    EXPECT_FALSE(once::TakenIds(Snapshot("Awards", "a b")).unsure({"x", 0})) << "a place of before the count";
}

const DbPath welcome{"Gift", "ann@example", "welcome"};

/// Ann, the Duke of Oaks, has a gift of 300 gems waiting, on a database whose answers the test makes fail.
struct Once : testing::TestWithParam<BackEnd> {
    Once() {
        make_ann_duke_of_oaks(database);
        settle({&ann});
    }

    void offer_gift() {
        run_as_operator(database, "DELETE FROM nodes WHERE path LIKE 'Gift/%'");
        run_as_operator(database,
                        R"(INSERT INTO nodes VALUES ('Gift/ann@example/welcome', '{"Kind": "GEM", "Gasu": 300}'))");
    }

    void open_box() {
        ann.sole<Glogin>().Mail();
        ann.step(3);
    }

    /// Presses the claim button inside the present step, so that nothing has been answered yet.
    void claim_gift(const Script& script) {
        offer_gift();
        open_box();
        Object* claim = ann.scene().find("gift_box")->find("claim");
        ASSERT_TRUE(claim && claim->active()) << "the gift is not listed";
        ann.services().database().script(script);
        claim->need<Button>().on_click();
    }

    void open_chat() {
        ann.tap("alliance");
        ann.tap("chat");
    }

    void send_line(const std::string& line, const Script& script) {
        if (!ann.sees("entry/message")) open_chat();
        if (input() != line) fill_in(ann, "entry/message", line);
        ann.services().database().script(script);
        ann.tap("entry/send");
    }

    int score() {
        return node_of(ann, alliance_path("Oaks").child("Members").child("ann@example").child("Score")).as_int();
    }

    int times_stored(const std::string& line) { return times_said(ann, line); }

    /// Wins a wave of `points` and waits until the alliance has answered.
    void win(Player& game, int points) {
        game.sole<Glogin>().Transaction_point(points);
        EXPECT_TRUE(game.wait_for([&] { return game.state().owed_points.empty(); }, 5)) << "the award is unanswered";
    }

    static void wait_for_restart(Player& game) {
        ASSERT_TRUE(game.wait_for([&] { return game.scene().name() == scene_names::loading; }, 2));
        game.until("start", 3);
        settle({&game});
    }

    /// Ann's other device, on which she presses Register.
    PlayerOptions tablet() {
        PlayerOptions options = player_of("ann", database);
        options.device_id = "ann-tablet";
        return options;
    }

    std::string input() const { return ann.sole<Aliance>().chat_message->text(); }

    TemporaryFolder folder;
    std::string database = new_database(GetParam(), folder.path());
    PlayedGame ann{veteran("Ann") + R"(, "SAliance_me": "Oaks")", player_of("ann", database)};
};

INSTANTIATE_TEST_SUITE_P(, Once, both_back_ends, back_end_name);

/// After the cut, the game goes on: another effect of the same kind, a relaunch unless it was killed, and one more.
/// Each effect must then have taken place once.
TEST_P(Once, AGiftIsPaidOnceWhereverItsAskIsCut) {
    for (const Cut& cut : cuts) {
        ann.state().gem = 1000;
        ann.state().Local_save();
        claim_gift(cut.script);
        ann.step(3);
        cut.killed ? ann.relaunch_unsaved() : ann.relaunch();
        ann.services().database().script({});
        settle({&ann});
        ann.dismiss();
        open_box();
        ann.dismiss();
        EXPECT_EQ(ann.state().gem, 1300) << cut.when;
        EXPECT_EQ(node_of(ann, welcome).child("Gasu").json(), "0") << cut.when;
        ann.relaunch();
        settle({&ann});
        ann.dismiss();
        EXPECT_EQ(ann.state().gem, 1300) << cut.when << ": paid once";
    }
}

TEST_P(Once, PointsAreAwardedOnceWhereverTheirAskIsCut) {
    for (const Cut& cut : cuts) {
        const int before = score();
        ann.services().database().script(cut.script);
        ann.sole<Glogin>().Transaction_point(5);
        if (!cut.killed) settle({&ann});
        ann.sole<Glogin>().Transaction_point(7);
        if (!cut.killed) settle({&ann});
        cut.killed ? ann.relaunch_unsaved() : ann.relaunch();
        ann.services().database().script({});
        ann.dismiss();
        settle({&ann});
        ann.sole<Glogin>().Transaction_point(1);
        settle({&ann});
        // A kill loses what came after it, unless it was written down first.
        EXPECT_EQ(score(), before + (cut.killed ? 6 : 13)) << cut.when;
        ann.relaunch();
        ann.dismiss();
        settle({&ann});
        EXPECT_EQ(score(), before + (cut.killed ? 6 : 13)) << cut.when << ": awarded once";
    }
}

TEST_P(Once, ALineIsPostedOnceWhereverItsSendIsCutAndANoticeCameBetween) {
    for (const Cut& cut : cuts) {
        const std::string line = std::string("Hello after ") + cut.when;
        send_line(line, cut.script);
        if (!cut.killed) settle({&ann});
        ann.sole<Glogin>().notice_chat(std::string("Ann bought a skill after ") + cut.when);
        settle({&ann});
        ann.services().database().script({});
        if (cut.killed) ann.relaunch_unsaved();
        ann.dismiss();
        if (!cut.killed && cut.script.times == 2) {
            EXPECT_EQ(input(), line) << cut.when << ": the line that was not confirmed is kept to be sent again";
            send_line(line, {});
            settle({&ann});
        }
        EXPECT_EQ(input(), "") << cut.when;
        // A line in a game that was killed is gone with it, unless the database took it.
        EXPECT_EQ(times_stored(line), cut.killed && !cut.taken ? 0 : 1) << cut.when;
        settle({&ann});
    }
}

/// Ann's phone owes an award, cut as in the table, and a gift that it never took, when her tablet takes the account
/// and wins waves. The phone, opened again and left at the dialog, must settle neither, nor post; once it takes the
/// account back it goes on from the tablet's save, and settles both there, once.
TEST_P(Once, WhatADeviceOwesIsSettledOnlyWhileItOwnsTheAccount) {
    for (const Cut& cut : cuts) {
        if (!leaves_it_owed(cut)) continue;
        ann.relaunch();  // which uploads the game, for the tablet to go on with
        settle({&ann});
        ann.dismiss();
        const int before = score();
        claim_gift({.outcome = Outcome::faulted, .times = 2});
        ann.step(3);
        ann.dismiss();
        ASSERT_EQ(ann.state().owed_gifts.size(), 1u) << cut.when;
        ann.services().database().script(cut.script);
        ann.sole<Glogin>().Transaction_point(5);
        if (!cut.killed) settle({&ann});
        ann.services().database().script({});
        ASSERT_EQ(ann.state().owed_points.size(), 1u) << cut.when;

        const int gems = ann.state().gem;
        {
            Player tablet(this->tablet());
            tablet.until("device_dialog", 2);
            tablet.tap("register");
            wait_for_restart(tablet);
            tablet.dismiss();
            for (int wave = 0; wave < 3; ++wave) win(tablet, 5);
            EXPECT_EQ(score(), before + (cut.taken ? 20 : 15)) << cut.when;
            tablet.relaunch();
        }
        for (int opening = 0; opening < 3; ++opening) {
            opening == 0 && !cut.killed ? ann.relaunch() : ann.relaunch_unsaved();
            settle({&ann});
            ASSERT_TRUE(ann.sees("device_dialog")) << cut.when;
            ann.sole<Glogin>().notice_chat("Ann opened the phone");
            settle({&ann});
            EXPECT_EQ(score(), before + (cut.taken ? 20 : 15)) << cut.when << ", opening " << opening;
            EXPECT_EQ(node_of(ann, welcome).child("Gasu").json(), "300") << cut.when << ": left for the owner";
            EXPECT_EQ(times_stored("Ann opened the phone"), 0) << cut.when;
        }
        ann.tap("register");
        wait_for_restart(ann);
        ann.dismiss();
        EXPECT_EQ(score(), before + 20) << cut.when;
        EXPECT_EQ(ann.state().gem, gems + 300) << cut.when;
        EXPECT_EQ(node_of(ann, welcome).child("Gasu").json(), "0") << cut.when;
        win(ann, 5);
        EXPECT_EQ(score(), before + 25) << cut.when;
    }
}

/// An award owed in the save that went to the cloud, counted since, and owed again once the cloud save comes back:
/// after each cut that leaves the game running to upload it.
TEST_P(Once, AnAwardOwedInARestoredCloudSaveIsCountedOnce) {
    for (const Cut& cut : cuts) {
        if (cut.killed || !leaves_it_owed(cut)) continue;
        for (const int waves_between : {2, 70}) {
            const std::string when = std::string(cut.when) + ", restored after " + std::to_string(waves_between);
            const int before = score();
            ann.services().database().script(cut.script);
            ann.sole<Glogin>().Transaction_point(5);
            settle({&ann});
            ann.services().database().script({});
            ASSERT_EQ(ann.state().owed_points.size(), 1u) << when;
            ann.state().Local_save(save_and_upload);
            settle({&ann});
            ann.dismiss();
            ann.relaunch();
            settle({&ann});
            ann.dismiss();
            ASSERT_TRUE(ann.state().owed_points.empty()) << when;
            for (int wave = 0; wave < waves_between; ++wave) win(ann, 1);
            EXPECT_EQ(score(), before + 5 + waves_between) << when;

            ann.sole<Glogin>().Fire_Load();
            ann.until("load_panel/frame/body/buttons/confirm", 2);
            ann.tap("load_panel/frame/body/buttons/confirm");
            wait_for_restart(ann);
            ann.dismiss();
            settle({&ann});
            EXPECT_TRUE(ann.state().owed_points.empty()) << when;
            EXPECT_EQ(score(), before + 5 + waves_between) << when << ": counted once";
            win(ann, 1);
            EXPECT_EQ(score(), before + 6 + waves_between) << when << ": and the next one counts";
        }
    }
    // A copy that owes nothing knows an old count; what is won after it comes back must count all the same.
    ann.state().Local_save(save_and_upload);
    settle({&ann});
    ann.dismiss();
    for (int wave = 0; wave < 70; ++wave) win(ann, 1);
    const int before = score();
    ann.sole<Glogin>().Fire_Load();
    ann.until("load_panel/frame/body/buttons/confirm", 2);
    ann.tap("load_panel/frame/body/buttons/confirm");
    wait_for_restart(ann);
    ann.dismiss();
    win(ann, 3);
    EXPECT_EQ(score(), before + 3);
}

}  // namespace
