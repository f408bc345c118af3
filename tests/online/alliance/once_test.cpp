#include <nlohmann/json.hpp>

#include "core/scene_names.h"
#include "online/alliance/alliance_game.h"
#include "online/alliance/alliance_nodes.h"
#include "online/alliance/cuts.h"
#include "online/once.h"
#include "platform/services/launched.h"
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

/// A count at its cap no longer moves, so an older copy's award would look new once the kept ids had moved on.
TEST(TakenIds, AtItsCapACountTellsNothingOfWhatCameSince) {
    const std::string cap = std::to_string(Rules::largest_count), below = std::to_string(Rules::largest_count - 1);
    std::string kept;
    for (int i = 1; i <= once::most_kept; ++i) kept += " a" + std::to_string(i);
    for (const std::string& place : {"#" + cap + " @r" + kept, "#" + cap + kept, "#" + cap + " @r.5" + kept}) {
        const once::TakenIds taken(Snapshot("Awards", place));
        ASSERT_EQ(taken.count(), Rules::largest_count) << place;
        const std::string record = taken.record();
        for (const int seen : {Rules::largest_count, Rules::largest_count - 1, Rules::largest_count - once::most_kept})
            EXPECT_TRUE(taken.unsure({"x", seen, record})) << place << " asked after " << seen;
        EXPECT_FALSE(taken.unsure({"a7", Rules::largest_count - 1, record})) << place << ": a kept id is sure";
        EXPECT_FALSE(taken.unsure({"x", std::nullopt, record})) << place << ": an ask without a count, by its ids";
    }
    // One below the cap the rule holds as ever, and the next effect takes the count to the cap.
    const once::TakenIds almost(Snapshot("Awards", "#" + below + " @r" + kept));
    EXPECT_FALSE(almost.unsure({"x", Rules::largest_count - 1, "r"}));
    const once::TakenIds full(Snapshot("Awards", almost.with({"x", Rules::largest_count - 1, "r"})));
    EXPECT_EQ(full.count(), Rules::largest_count);
    EXPECT_TRUE(full.has("x"));
    EXPECT_TRUE(full.unsure({"y", Rules::largest_count, "r"}));
}

/// A place made anew, as when a member leaves and joins again, names another record; one of an earlier version, or
/// one that is not there, names none.
TEST(TakenIds, AnAskOfAnotherRecordIsUnsure) {
    struct Case {
        const char* place;
        once::Ask ask;
        bool unsure;
    };
    const Case cases[]{
        {"#3 @r.0 a b c", {"x", 3, "r"}, false},
        {"#3 @r.0 a b c", {"x", 3, "s"}, true},
        {"#3 @r.0 a b c", {"a", 3, "s"}, false},  // which it took, whatever it was asked as
        {"#3 @r.1 a b c", {"x", 1, ""}, false},   // asked before the place named a record
        {"#3 @r.1 a b c", {"x", 2, ""}, true},
        {"#0 @r", {"x", 0, "r"}, false},
        {"#0 @r", {"x", 0, ""}, true},  // begun at joining: an award that names none is of a membership before
        {"", {"x", 0, ""}, false},
        {"", {"x", 0, "r"}, true},
        {"", {"x", 3, ""}, true},
        {"#5 a b", {"x", 5, "r"}, false},  // an earlier version wrote it last
        {"#5 a b", {"x", 5, ""}, false},
        {"a b", {"x", 9, "r"}, false},
        {"#3 @r! a", {"x", 3, "s"}, false},  // what is no record names none
    };
    for (const Case& place : cases)
        EXPECT_EQ(once::TakenIds(Snapshot("Awards", place.place)).unsure(place.ask), place.unsure)
            << "'" << place.place << "' asked for " << place.ask.id << " of " << place.ask.record;

    struct Written {
        const char* place;
        std::string after;
    };
    for (const Written& place : {Written{"", "#1 @r x"},
                                 {"#5 a b", "#6 @r.5 a b x"},
                                 {"#0 @s", "#1 @s x"},
                                 {"#3 @s.0 a", "#4 @s.0 a x"},
                                 {"a", "#2 @r.1 a x"}}) {
        const once::TakenIds taken(Snapshot("Awards", place.place));
        EXPECT_EQ(taken.with({"x", 0, "r"}, "r"), place.after) << place.place;
        const once::TakenIds after(Snapshot("Awards", place.after));
        EXPECT_EQ(after.record(), place.after.substr(4, 1)) << place.place;
        EXPECT_TRUE(after.has("x")) << place.place;
    }
    EXPECT_EQ(once::TakenIds(Snapshot("Awards", once::record_begun())).count(), 0);
    EXPECT_FALSE(once::TakenIds(Snapshot("Awards", once::record_begun())).record().empty());
    const std::string token = once::new_id();
    EXPECT_EQ(once::TakenIds(Snapshot("Awards", once::record_begun(token))).record(), token);
    EXPECT_TRUE(once::TakenIds(Snapshot("Awards", once::record_begun(token))).unsure({"x", 0, ""}));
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

/// The games of Bob and of an operator beside Ann's: whatever they do to Oaks, each as the player it names.
struct Others : Launched {
    explicit Others(const std::string& location)
        : Launched([location](Settings& settings) { settings.database = location; }) {}

    Verdict as(const std::string& key, std::function<Verdict(AllianceNodes&)> change) {
        return ask<Verdict>([&](Owner asker, auto answer) {
                   AllianceNodes::transact(services.database(), "Oaks", key, change, asker, answer);
               })
            .value;
    }
    void remove(const DbPath& path) {
        ask([&](Owner asker, auto answer) { services.database().remove(path, asker, answer); });
    }
    void set(const DbPath& path, const std::string& value) {
        ask([&](Owner asker, auto answer) { services.database().set(path, value, asker, answer); });
    }
    /// As an operator sees it, whatever Ann's database is told to do.
    Snapshot node(const DbPath& path) {
        return ask<Snapshot>([&](Owner asker, auto answer) { services.database().get(path, any_row, asker, answer); })
            .value;
    }
    int score(const std::string& key) {
        return node(alliance_path("Oaks").child("Members").child(key).child("Score")).as_int();
    }
    int rating() { return node(alliance_path("Oaks").child("Rating_Score")).as_int(); }

    /// Bob joins, and Ann hands Oaks over to him, so that she may be expelled, or leave without dissolving it.
    void bob_takes_over() {
        const Al_User bob{"Bob", "bob@example", rank_applicant, 150};
        ASSERT_EQ(as("bob@example", [&](AllianceNodes& oaks) { return oaks.apply(bob); }), Verdict::done);
        ASSERT_EQ(as("ann@example", [&](AllianceNodes& oaks) { return oaks.accept(bob); }), Verdict::done);
        ASSERT_EQ(as("ann@example", [](AllianceNodes& oaks) { return oaks.hand_over("bob@example"); }), Verdict::done);
    }
    void ann_applies() {
        EXPECT_EQ(as("ann@example", [&](AllianceNodes& oaks) { return oaks.apply(ann_applying); }), Verdict::done);
    }
    void bob_takes_ann_back() {
        EXPECT_EQ(as("bob@example", [&](AllianceNodes& oaks) { return oaks.accept(ann_applying); }), Verdict::done);
    }

    const Al_User ann_applying{"Ann", "ann@example", rank_applicant, 150};
};

/// Ann's record of awards at Oaks begins anew, in each way that it can, while copies of her save still owe two awards
/// that Oaks counted before. Neither may count again, however many came back; an award won after counts.
TEST_P(Once, AnAwardCountedBeforeTheRecordBeganAnewIsNotCountedAgain) {
    Others others(database);
    const Al_User ann_applies{"Ann", "ann@example", rank_applicant, 150};
    const auto take_ann_back = [&] {
        EXPECT_EQ(others.as("ann@example", [&](AllianceNodes& oaks) { return oaks.apply(ann_applies); }),
                  Verdict::done);
        EXPECT_EQ(others.as("bob@example", [&](AllianceNodes& oaks) { return oaks.accept(ann_applies); }),
                  Verdict::done);
    };
    const auto leave = [&](const std::string& key) {
        return others.as(key, [](AllianceNodes& oaks) { return oaks.leave({"", "bye"}, {"", "bye"}); });
    };
    // Bob joins, and Ann hands Oaks over to him.
    const Al_User bob{"Bob", "bob@example", rank_applicant, 150};
    ASSERT_EQ(others.as("bob@example", [&](AllianceNodes& oaks) { return oaks.apply(bob); }), Verdict::done);
    ASSERT_EQ(others.as("ann@example", [&](AllianceNodes& oaks) { return oaks.accept(bob); }), Verdict::done);
    ASSERT_EQ(others.as("ann@example", [](AllianceNodes& oaks) { return oaks.hand_over("bob@example"); }),
              Verdict::done);

    struct Way {
        const char* how;
        std::function<void()> begin_anew;
    };
    const Way ways[]{
        // First, while the first award is of the record that Ann's game began when it found nothing there.
        {"the record deleted by an operator",
         [&] { others.remove(alliance_path("Oaks").child("Awards").child("ann@example")); }},
        {"expelled and taken back",
         [&] {
             EXPECT_EQ(others.as("bob@example", [](AllianceNodes& oaks) { return oaks.expel("ann@example"); }),
                       Verdict::done);
             take_ann_back();
         }},
        {"left and taken back",
         [&] {
             EXPECT_EQ(leave("ann@example"), Verdict::done);
             take_ann_back();
         }},
        {"the alliance dissolved and founded again",
         [&] {
             EXPECT_EQ(leave("bob@example"), Verdict::done);
             EXPECT_EQ(leave("ann@example"), Verdict::done);
             const My_Aliance oaks{.Name = "Oaks", .My = {"Ann", "ann@example", rank_duke, 150}};
             EXPECT_EQ(others.as("ann@example", [&](AllianceNodes& anew) { return anew.found(oaks); }), Verdict::done);
         }},
    };
    for (const Way& way : ways) {
        std::vector<OwedPoints> copies;
        for (int wave = 0; wave < 2; ++wave) {
            ann.sole<Glogin>().Transaction_point(5);
            ASSERT_EQ(ann.state().owed_points.size(), 1u) << way.how;
            copies.push_back(ann.state().owed_points.back());
            ASSERT_TRUE(ann.wait_for([&] { return ann.state().owed_points.empty(); }, 5)) << way.how;
        }
        way.begin_anew();
        settle({&ann});
        const int rating = node_of(ann, alliance_path("Oaks").child("Rating_Score")).as_int(), own = score();

        // An older copy of the save comes back.
        ann.state().owed_points = copies;
        ann.state().Local_save();
        ann.relaunch();
        ann.dismiss();
        settle({&ann});
        EXPECT_TRUE(ann.state().owed_points.empty()) << way.how;
        EXPECT_EQ(node_of(ann, alliance_path("Oaks").child("Rating_Score")).as_int(), rating) << way.how;
        EXPECT_EQ(score(), own) << way.how;
        win(ann, 5);
        EXPECT_EQ(node_of(ann, alliance_path("Oaks").child("Rating_Score")).as_int(), rating + 5) << way.how;
        EXPECT_EQ(score(), own + 5) << way.how;
    }
}

/// Ann is expelled, or leaves, and is taken back while her game runs. Her game hears that she is a member again and
/// wins a wave while its read of the alliance is slow, or faults for a while: the award is of the new membership and
/// waits for the record, and counts once the read answers. What copies of her save still owe from before counts
/// nothing, as ever, however the record was read; nor does a wave that the running game won out of reach before she
/// left, which it still owes.
TEST_P(Once, AnAwardWonBeforeTheGameReadTheNewRecordCountsOnceTheReadAnswers) {
    Others others(database);
    others.bob_takes_over();
    struct Read {
        const char* how;
        Script script;
        float lifted_after = 0;  ///< seconds after the wave
    };
    const Read reads[]{
        {"slow", {.delay = 2}},
        {"faulted for a while", {.outcome = Outcome::faulted}, 3},
        {"faulted once", {.outcome = Outcome::faulted, .times = 1}},
        {"slow and then faulted", {.outcome = Outcome::faulted, .delay = 1, .times = 4}},
    };
    for (const bool expelled : {true, false}) {
        for (const Read& read : reads) {
            const std::string how = std::string(expelled ? "expelled" : "left") + ", the read " + read.how;
            std::vector<OwedPoints> copies;
            for (int wave = 0; wave < 2; ++wave) {
                ann.sole<Glogin>().Transaction_point(5);
                ASSERT_EQ(ann.state().owed_points.size(), 1u) << how;
                copies.push_back(ann.state().owed_points.back());
                ASSERT_TRUE(ann.wait_for([&] { return ann.state().owed_points.empty(); }, 5)) << how;
            }
            ann.services().database().script({.outcome = Outcome::faulted, .times = 2});
            ann.sole<Glogin>().Transaction_point(5);
            settle({&ann});
            ASSERT_EQ(ann.state().owed_points.size(), 1u) << how << ": a wave won out of reach";
            if (expelled) {
                EXPECT_EQ(others.as("bob@example", [](AllianceNodes& oaks) { return oaks.expel("ann@example"); }),
                          Verdict::done);
            } else {
                EXPECT_EQ(others.as("ann@example",
                                    [](AllianceNodes& oaks) {
                                        return oaks.leave({"", "bye"}, {"", "bye"});
                                    }),
                          Verdict::done);
            }
            ASSERT_TRUE(ann.wait_for([&] { return ann.state().Aliance_me.empty(); }, 5)) << how;
            others.ann_applies();
            const int rating = others.rating();

            ann.services().database().script(read.script);
            others.bob_takes_ann_back();
            ASSERT_TRUE(ann.wait_for([&] { return ann.state().Aliance_me == "Oaks"; }, 5)) << how;
            ann.sole<Glogin>().Transaction_point(5);
            ASSERT_EQ(ann.state().owed_points.size(), 2u) << how;
            if (read.lifted_after > 0) {
                ann.wait(read.lifted_after);
                EXPECT_EQ(ann.state().owed_points.size(), 2u) << how << ": owed while the database faults";
                ann.services().database().script({});
            }
            EXPECT_TRUE(ann.wait_for([&] { return ann.state().owed_points.empty(); }, 10)) << how;
            ann.services().database().script({});
            EXPECT_EQ(others.score("ann@example"), 5) << how << ": the wave won as a member again";
            EXPECT_EQ(others.rating(), rating + 5) << how;

            // An older copy of the save comes back, owing the awards of before she left.
            ann.state().owed_points = copies;
            ann.state().Local_save();
            ann.relaunch();
            ann.dismiss();
            settle({&ann});
            EXPECT_TRUE(ann.state().owed_points.empty()) << how;
            EXPECT_EQ(others.score("ann@example"), 5) << how << ": nothing of the older copy";
            EXPECT_EQ(others.rating(), rating + 5) << how;
            win(ann, 5);
            EXPECT_EQ(others.score("ann@example"), 10) << how;
            EXPECT_EQ(others.rating(), rating + 10) << how;
        }
    }
}

/// A wave won before the game read the new record, saved while it waited, comes back in a copy of the save once it was
/// counted, and after Ann was taken back once more: it must not count again.
TEST_P(Once, AnAwardThatWaitedForTheRecordIsNotCountedAgainFromACopy) {
    Others others(database);
    others.bob_takes_over();
    const auto expel_and_take_back = [&](const Script& read) {
        EXPECT_EQ(others.as("bob@example", [](AllianceNodes& oaks) { return oaks.expel("ann@example"); }),
                  Verdict::done);
        ASSERT_TRUE(ann.wait_for([&] { return ann.state().Aliance_me.empty(); }, 5));
        others.ann_applies();
        ann.services().database().script(read);
        others.bob_takes_ann_back();
        ASSERT_TRUE(ann.wait_for([&] { return ann.state().Aliance_me == "Oaks"; }, 5));
    };
    expel_and_take_back({.delay = 2});
    ann.sole<Glogin>().Transaction_point(5);
    ann.state().Local_save();
    const std::vector<OwedPoints> copy = ann.state().owed_points;
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_TRUE(ann.wait_for([&] { return ann.state().owed_points.empty(); }, 10));
    ann.services().database().script({});
    const int rating = others.rating();
    ASSERT_EQ(others.score("ann@example"), 5);

    for (const bool taken_back_again : {false, true}) {
        if (taken_back_again) expel_and_take_back({});
        settle({&ann});
        const int own = others.score("ann@example");
        ann.state().owed_points = copy;
        ann.state().Local_save();
        ann.relaunch();
        ann.dismiss();
        settle({&ann});
        EXPECT_TRUE(ann.state().owed_points.empty()) << taken_back_again;
        EXPECT_EQ(others.score("ann@example"), own) << taken_back_again;
        EXPECT_EQ(others.rating(), rating) << taken_back_again;
    }
    win(ann, 5);
    EXPECT_EQ(others.rating(), rating + 5);
}

/// An operator wrote Ann's count of awards at its cap, where it no longer moves. An older copy of her save asks for an
/// award that it had seen counted, whose id is not kept: it counts nothing, as none does there that is not kept.
TEST_P(Once, AtItsCapTheCountTakesNoAwardThatItDoesNotKeep) {
    Others others(database);
    std::string kept;
    for (int i = 1; i <= once::most_kept; ++i) kept += " " + once::new_id();
    const std::string token = once::new_id();
    others.set(alliance_path("Oaks").child("Awards").child("ann@example"),
               "#" + std::to_string(Rules::largest_count) + " @" + token + kept);
    ann.relaunch();
    ann.dismiss();
    settle({&ann});
    ASSERT_EQ(ann.state().awards_seen.count, Rules::largest_count);
    const int rating = others.rating(), own = others.score("ann@example");
    ann.state().owed_points = {{.player = "ann@example",
                                .alliance = "Oaks",
                                .points = 5,
                                .award = once::new_id(),
                                .asked = true,
                                .seen = Rules::largest_count - 1,
                                .record = token}};
    ann.state().Local_save();
    ann.relaunch();
    ann.dismiss();
    settle({&ann});
    EXPECT_TRUE(ann.state().owed_points.empty());
    EXPECT_EQ(others.rating(), rating);
    EXPECT_EQ(others.score("ann@example"), own);
}

}  // namespace
