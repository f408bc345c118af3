#include <nlohmann/json.hpp>

#include "online/alliance/alliance_game.h"
#include "online/once.h"
#include "platform/widgets/button.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

TEST(TakenIds, APlaceKeepsTheIdsThatItsGameStillOwesAndNoOthers) {
    struct Case {
        const char* why;
        nlohmann::json kept;
        once::Ask ask;
        const char* after;
    };
    const std::string eight = "a1 a2 a3 a4 a5 a6 a7 a8";
    const Case cases[]{
        {"a first effect", nullptr, {"x"}, "x"},
        {"one still owed", "a b", {"c", {"a"}}, "a c"},
        {"a list of the last eight", eight, {"x", {"a3", "a9"}}, "a3 x"},
        {"what no id can be", "a b\nc d! " + std::string(40, 'e') + "-_", {"x", {"a", "b\nc", "d!"}}, "a x"},
        {"longer than all that can be kept", std::string(100000, 'a'), {"x", {std::string(100000, 'a')}}, "x"},
        {"no text", 7, {"x"}, "x"},
    };
    for (const Case& place : cases) {
        const once::TakenIds taken(Snapshot("Awards", place.kept));
        EXPECT_FALSE(taken.has(place.ask.id)) << place.why;
        EXPECT_EQ(taken.with(place.ask), place.after) << place.why;
        EXPECT_TRUE(once::TakenIds(Snapshot("Awards", taken.with(place.ask))).has(place.ask.id)) << place.why;
    }
    EXPECT_TRUE(once::TakenIds(Snapshot("Awards", eight)).has("a8"));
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

    std::string input() const { return ann.sole<Aliance>().chat_message->text(); }

    TemporaryFolder folder;
    std::string database = new_database(GetParam(), folder.path());
    PlayedGame ann{veteran("Ann") + R"(, "SAliance_me": "Oaks")", player_of("ann", database)};
};

INSTANTIATE_TEST_SUITE_P(, Once, both_back_ends, back_end_name);

/// How an ask of the database is cut short.
struct Cut {
    const char* when;
    Script script;
    bool killed;        ///< before any answer could come
    bool taken = true;  ///< the database took the first ask
};
const Cut cuts[]{
    {"killed before the database took it", {.outcome = Outcome::cancelled, .times = 1}, true, false},
    {"killed once the database took it", {}, true},
    {"the reply lost", {.outcome = Outcome::faulted, .times = 1, .reply_lost = true}, false},
    {"the reply lost twice", {.outcome = Outcome::faulted, .times = 2, .reply_lost = true}, false},
    {"out of reach", {.outcome = Outcome::faulted, .times = 2}, false, false},
};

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

}  // namespace
