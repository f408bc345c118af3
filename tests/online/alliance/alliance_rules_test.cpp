/*
 * Runs single changes to an alliance as database transactions and checks both the verdict returned
 * and the nodes left behind. A test lays out Oaks as raw JSON, sends a change through
 * AllianceNodes::transact under some member's key, and reads the stored nodes back. Other tests
 * feed broken or hostile records to the stored:: readers and check what survives as text. The
 * tests on the fixture use one game on SQLite; the last puts a full alliance of games on one
 * PostgreSQL database to race their awards.
 */
#include <fmt/format.h>

#include "online/account/cloud_record.h"
#include "online/alliance/alliance_nodes.h"
#include "online/alliance/stored_records.h"
#include "platform/services/launched.h"
#include "support/postgresql_server.h"

namespace {

using Change = std::function<Verdict(AllianceNodes&)>;
using Ranks = std::vector<std::pair<std::string, int>>;

// The tests reuse this one node, so a layout has to replace what an earlier one left: the rights
// table goes from three extra marquises to one and expects the count to fall.
const DbPath oaks{"Aliance", "Oaks"};

/// One member's game, with the alliance "Oaks" that the test lays out in the database as other games left it.
struct Member : Launched {
    // The location is captured by value, so the settings callback holds its own copy and doesn't
    // depend on the caller's string.
    explicit Member(const std::string& location)
        : Launched([location](Settings& settings) { settings.database = location; }) {}

    // Runs the change in a transaction on Oaks and waits for its verdict. The key is passed in
    // rather than tied to this game, so one game can act as ann, bob or someone who isn't a member
    // at all.
    Verdict as(const std::string& key, Change change) {
        return ask<Verdict>([&](Owner asker, auto answer) {
                   AllianceNodes::transact(database, "Oaks", key, change, asker, answer);
               })
            .value;
    }

    // A node that doesn't exist reads as the text "null", which is how tests assert that something
    // was never created or is gone.
    std::string json(const DbPath& path) {
        return ask<Snapshot>([&](Owner asker, auto answer) { database.get(path, any_row, asker, answer); })
            .value.json();
    }
    Snapshot node(const DbPath& path) {
        return ask<Snapshot>([&](Owner asker, auto answer) { database.get(path, any_row, asker, answer); }).value;
    }
    // Writes the JSON as it stands. Writing "null" removes the node with everything below it.
    void set(const DbPath& path, const std::string& json) {
        ask([&](Owner asker, auto answer) { database.set(path, DbValue::json(json), asker, answer); });
    }

    /// The alliance with these members, each with a marker that names it.
    void lay_out(const Ranks& ranks, const std::string& extra = "") {
        // `extra` is pasted straight after the closing brace of Members, so it must bring its own
        // leading comma, as in `,"Point_num":6`.
        std::string members;
        for (const auto& [key, rank] : ranks) {
            // The key doubles as name and mail, so a row can be recognised by any of the three.
            // Doubled braces are fmt's escape for a literal one.
            members += fmt::format(R"({}"{}":{{"user_name":"{}","user_mail":"{}","Rank":{}}})",
                                   members.empty() ? "" : ",", key, key, key, rank);
            set(cloud::marker_path(key), R"("Oaks")");
        }
        set(oaks, fmt::format(R"({{"Name":"Oaks","Level":1,"Members":{{{}}}{}}})", members, extra));
    }
    // A missing row reads as rank 0, the same as rank_applicant, so this can't tell someone
    // expelled from someone demoted to applicant.
    int rank_of(const std::string& key) { return node(oaks.child("Members").child(key).child("Rank")).as_int(); }

    Database& database = services.database();
};

// The folder is declared before the game because members are built in order and destroyed in
// reverse: the database file has its folder for as long as the game is open.
struct AllianceRules : testing::Test {
    TemporaryFolder folder;
    Member ann{new_database(BackEnd::sqlite, folder.path())};
};

// Each row lays out ann and bob afresh, lets ann act on bob, and compares the verdict with bob's
// rank afterwards. A refusal must leave that rank untouched.
TEST_F(AllianceRules, RightsAreTestedAgainstTheRanksAsTheyAreNow) {
    struct Case {
        int own, target;
        Change change;
        Verdict verdict;
        int target_after;
        int marquises = 0;  ///< besides the two
    };
    const auto promote = [](AllianceNodes& alliance) { return alliance.promote("bob"); };
    const auto demote = [](AllianceNodes& alliance) { return alliance.demote("bob"); };
    const auto expel = [](AllianceNodes& alliance) { return alliance.expel("bob"); };
    // A marquis may raise a viscount to count but not a count to marquis, and can't touch an
    // equal. A duke may make a second marquis but not a third: with one besides bob it succeeds,
    // with two or three it is refused. Demoting an applicant still counts as done and changes
    // nothing.
    const std::vector<Case> cases{
        {rank_marquis, rank_count, promote, Verdict::not_permitted, rank_count},
        {rank_marquis, rank_viscount, promote, Verdict::done, rank_count},
        {rank_marquis, rank_marquis, demote, Verdict::not_permitted, rank_marquis},
        {rank_marquis, rank_marquis, expel, Verdict::not_permitted, rank_marquis},
        {rank_count, rank_baron, promote, Verdict::not_permitted, rank_baron},
        {rank_duke, rank_marquis, promote, Verdict::done_with_two_dukes, rank_duke},
        {rank_duke, rank_count, promote, Verdict::enough_marquises, rank_count, 2},
        {rank_duke, rank_count, promote, Verdict::enough_marquises, rank_count, 3},
        {rank_duke, rank_count, promote, Verdict::done, rank_marquis, 1},
        {rank_duke, rank_baron, demote, Verdict::done, rank_applicant},
        {rank_duke, rank_applicant, demote, Verdict::done, rank_applicant},
        {rank_duke, rank_baron, expel, Verdict::done, rank_applicant},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("own rank {}, target {}", test.own, test.target));
        Ranks ranks{{"ann", test.own}, {"bob", test.target}};
        for (int i = 0; i < test.marquises; ++i) ranks.emplace_back(fmt::format("m{:02}", i), rank_marquis);
        ann.lay_out(ranks);
        EXPECT_EQ(ann.as("ann", test.change), test.verdict);
        EXPECT_EQ(ann.rank_of("bob"), test.target_after);
    }
    // This looks at the state left by the last row of the table, so that row has to stay an
    // expulsion of bob.
    EXPECT_EQ(ann.node(cloud::marker_path("bob")).as_text(), "") << "the expelled lose their marker";
}

// A change that finds its row or its alliance missing must answer `gone` and write nothing, since
// a write below a deleted node would bring part of it back.
TEST_F(AllianceRules, NothingComesBackBelowARowOrAnAllianceThatIsGone) {
    ann.lay_out({{"ann", rank_duke}});
    EXPECT_EQ(ann.as("ann", [](AllianceNodes& alliance) { return alliance.promote("bob"); }), Verdict::gone);
    EXPECT_EQ(ann.as("bob", [](AllianceNodes& alliance) { return alliance.check_in(40); }), Verdict::gone);
    EXPECT_EQ(ann.as("bob", [](AllianceNodes& alliance) { return alliance.post({"Bob", "hi"}); }), Verdict::gone);
    // Returns the whole result, because an award answers with an optional tally instead of a
    // verdict; an empty one means nothing was awarded.
    const auto award_as = [&](const std::string& key) {
        return ann.ask<std::optional<AllianceTally>>([&](Owner asker, auto answer) {
            AllianceNodes::transact(
                ann.database, "Oaks", key, [](AllianceNodes& alliance) { return alliance.award(5, {"a1"}); }, asker,
                answer);
        });
    };
    // Applying succeeds but gives bob no row under Members, so his award has nowhere to land. The
    // exact JSON below would show any row it had made for him.
    ASSERT_EQ(ann.as("bob", [](AllianceNodes& alliance) { return alliance.apply({"Bob", "bob"}); }), Verdict::done);
    award_as("bob");
    EXPECT_EQ(ann.json(oaks.child("Members")), R"({"ann":{"Rank":5,"user_mail":"ann","user_name":"ann"}})");
    for (const char* counter : {"exp", "Rating_Score", "Awards"})
        EXPECT_EQ(ann.json(oaks.child(counter)), "null") << "an applicant's points go nowhere: " << counter;

    // With the whole alliance deleted, even its former duke can't award, turn the week or apply,
    // and the node must still be null at the end.
    ann.set(oaks, "null");
    EXPECT_FALSE(award_as("ann").value);
    EXPECT_EQ(ann.as("ann", [](AllianceNodes& alliance) { return alliance.turn_the_week(6); }), Verdict::gone);
    EXPECT_EQ(ann.as("ann", [](AllianceNodes& alliance) { return alliance.apply({"Ann", "ann"}); }), Verdict::gone);
    EXPECT_EQ(ann.json(oaks), "null");
}

TEST_F(AllianceRules, LeavingIsDecidedFromTheMembersAsTheyAreNow) {
    // Both lines are handed over every time; which one is posted depends on what the transaction
    // finds, an heir taking over or nobody remaining.
    const Aliance_chat abdication{"Ann", "stepping down"}, farewell{"Ann", "bye"};
    const auto leave = [&](AllianceNodes& alliance) { return alliance.leave(abdication, farewell); };

    // An heir whom no list has shown yet.
    ann.lay_out({{"ann", rank_duke}, {"bob", rank_applicant}, {"cho", rank_viscount}});
    // The dukedom passes over bob, who has rank 0, and goes to cho.
    EXPECT_EQ(ann.as("ann", leave), Verdict::done);
    EXPECT_EQ(ann.rank_of("cho"), rank_duke);
    EXPECT_EQ(ann.node(cloud::marker_path("ann")).as_text(), "");
    EXPECT_NE(ann.json(oaks.child("Chat")).find("stepping down"), std::string::npos);

    // No heir but a rank 0: the alliance goes, and every marker with it.
    ann.lay_out({{"ann", rank_duke}, {"bob", rank_applicant}});
    EXPECT_EQ(ann.as("ann", leave), Verdict::done);
    EXPECT_EQ(ann.json(oaks), "null");
    for (const char* key : {"ann", "bob"}) EXPECT_EQ(ann.node(cloud::marker_path(key)).as_text(), "") << key;

    // The last one out says goodbye first.
    ann.lay_out({{"ann", rank_count}});
    // Leaving and removing are two transactions here: after the first the alliance still exists
    // with the farewell in its chat, and the second deletes it.
    EXPECT_EQ(ann.as("ann", leave), Verdict::done_and_deserted);
    EXPECT_NE(ann.json(oaks.child("Chat")).find("bye"), std::string::npos);
    EXPECT_EQ(ann.as("ann", [](AllianceNodes& alliance) { return alliance.remove_if_deserted(); }), Verdict::done);
    EXPECT_EQ(ann.json(oaks), "null");
}

TEST_F(AllianceRules, SkillsArePaidFromThePointsAndLevelsAsTheyAreNow) {
    // Ann has 6 points. Slot 1 is already at its top level of 10, and slots 7 and 10 are partly
    // bought.
    ann.lay_out({{"ann", rank_duke}, {"bob", rank_count}}, R"(,"Point_num":6,"Skill":{"1":10,"10":3,"7":2})");
    const auto buy = [](int slot) { return [slot](AllianceNodes& alliance) { return alliance.buy_skill(slot); }; };
    EXPECT_EQ(ann.as("bob", buy(0)), Verdict::not_permitted);
    EXPECT_EQ(ann.as("ann", buy(1)), Verdict::skill_complete);
    EXPECT_EQ(ann.as("ann", buy(8)), Verdict::not_permitted) << "the later slots are not for sale";
    EXPECT_EQ(ann.as("ann", buy(7)), Verdict::too_few_points) << "the third island costs 10";
    EXPECT_EQ(ann.as("ann", buy(2)), Verdict::done);
    EXPECT_EQ(ann.as("ann", buy(2)), Verdict::done);
    // Two purchases of slot 2 cost a point each, 6 - 1 - 1 = 4, and the refused ones before them
    // cost nothing.
    EXPECT_EQ(ann.json(oaks.child("Point_num")), "4");
    // The numeric keys come back as an array whose index is the slot: 10 at index 1, the new 2 at
    // index 2, 2 at index 7 and 3 at index 10, with nulls between.
    EXPECT_EQ(ann.json(oaks.child("Skill")), "[null,10,2,null,null,null,null,2,null,null,3]");

    const auto levels = stored::skills(ann.node(oaks.child("Skill")));
    EXPECT_EQ(levels[1], 10);
    EXPECT_EQ(levels[10], 3) << "a slot is its child's key, not its place";
    EXPECT_EQ(levels[2], 2);
}

TEST_F(AllianceRules, TheNoticeNeedsACount) {
    ann.lay_out({{"ann", rank_viscount}, {"bob", rank_count}});
    const auto write = [](AllianceNodes& alliance) { return alliance.set_notice({"Title", "Text", "Ann", "Intro"}); };
    EXPECT_EQ(ann.as("ann", write), Verdict::not_permitted);
    // The refusal must leave no notice at all, not an empty one.
    EXPECT_FALSE(ann.node(oaks.child("Notice")).exists());
    EXPECT_EQ(ann.as("bob", write), Verdict::done);
    EXPECT_EQ(ann.node(oaks.child("Notice").child("Title")).as_text(), "Title");
}

TEST_F(AllianceRules, AnApplicantIsKnownByTheKeyOfTheirNode) {
    ann.lay_out({{"ann", rank_duke}});
    // Eve's record claims another key and rank 5, and carries two control characters in its name;
    // each of those becomes a space. The bare number under "junk" is no record.
    ann.set(oaks.child("not_Member"), R"({"eve":{"user_name":"Eve\u0007\n/x","user_mail":"../ann","Rank":5,"Wave":9},
                                           "zz":{"user_name":"Zed"},"junk":7})");
    const auto applicants = stored::overview(ann.node(oaks), "ann").applicants;
    ASSERT_EQ(applicants.size(), 2u) << "what is no record is passed over";
    EXPECT_EQ(applicants[0].user_mail, "eve");
    EXPECT_EQ(applicants[0].user_name, "Eve  /x");

    // The newcomer is copied into the returned change, so the change stays valid apart from the
    // list it was taken from.
    const auto accept = [](Al_User newcomer) {
        return [newcomer](AllianceNodes& alliance) { return alliance.accept(newcomer); };
    };
    EXPECT_EQ(ann.as("ann", accept(applicants[1])), Verdict::unusable_key) << "a key too short for a bucket";
    EXPECT_EQ(ann.as("ann", accept(applicants[0])), Verdict::done);
    EXPECT_EQ(ann.rank_of("eve"), rank_baron) << "not the rank that the application claims";
    EXPECT_EQ(ann.node(cloud::marker_path("eve")).as_text(), "Oaks");
    // Had the claimed mail been used as a path, the row would have landed here instead of under
    // "eve".
    EXPECT_FALSE(ann.node(oaks.child("Members").child("..")).exists());
}

TEST_F(AllianceRules, ARecordWithMissingOrBrokenPartsStillReads) {
    // Junk has no name and a word for its level, so only two of the three are listed. Oaks, with 9
    // rating points, is expected ahead of Bare, which has none.
    ann.set({"Aliance"}, R"({"Bare":{"Name":"Bare","Members":{"ann":{"Rank":5}}},
                             "Junk":{"Level":"high"},
                             "Oaks":{"Name":"Oaks","Rating_Score":9,"Notice":{"Intro":"we\u0000win"},"Skill":[1,2]}})");
    const auto all = stored::directory(ann.node({"Aliance"}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Name, "Oaks");
    EXPECT_EQ(all[0].notice.Intro, "we win");
    EXPECT_EQ(all[0].Skill[1], 2);
    EXPECT_EQ(all[1].Name, "Bare");
    EXPECT_EQ(all[1].notice, Al_Notice{});

    const AllianceOverview bare = stored::overview(ann.node({"Aliance", "Bare"}), "bob");
    ASSERT_TRUE(bare.record);
    EXPECT_EQ(bare.record->My, Al_User{}) << "no row of one's own";
    EXPECT_FALSE(stored::overview(ann.node({"Aliance", "Gone"}), "ann").record);
}

TEST_F(AllianceRules, OthersNamesAndLinesReadAsPlainText) {
    ann.set({"Aliance"}, R"({"Oaks":{"Name":"Oaks",
        "Members":{"eve":{"user_name":"\u202eEve\u0007 the great","Rank":1}},
        "Chat":{"-1":{"user_name":"\u2066Eve","Message":"hi\u202e\nall"}}},
        "Ev\u202eil":{"Name":"Ev\u202eil"}})");

    const AllianceOverview oaks = stored::overview(ann.node({"Aliance", "Oaks"}), "ann");
    ASSERT_EQ(oaks.members.size(), 1u);
    EXPECT_EQ(oaks.members[0].user_name, "Eve  the gre");
    const auto line = stored::chat_line(ann.node({"Aliance", "Oaks", "Chat", "-1"}));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->line(), "Eve : hi all");
    const auto all = stored::directory(ann.node({"Aliance"}));
    ASSERT_EQ(all.size(), 1u) << "an alliance whose very name would turn the list around is passed over";
    EXPECT_EQ(all[0].Name, "Oaks");
}

/// Twenty members' games, each winning two rounds at the same moment.
TEST(AlliancePoints, TwentyMembersAwardAtOnceAndNoneIsLost) {
    // All the games open the same database, each through its own Member, so their transactions
    // really compete for the Oaks node.
    const std::string location = PostgresqlServer::shared().new_database();
    std::vector<std::unique_ptr<Member>> members;
    Ranks ranks;
    for (int i = 0; i < My_Aliance::most_members; ++i) {
        members.push_back(std::make_unique<Member>(location));
        ranks.emplace_back(fmt::format("m{:02}", i), i == 0 ? rank_duke : rank_baron);
    }
    // Starting at 9900 puts the level-up in the middle of the race: 20 awards of 5 reach 10000,
    // and the other 20 count towards the next level.
    members[0]->lay_out(ranks, R"(,"exp":9900)");

    std::vector<std::optional<AllianceTally>> tallies;
    // Every award is started before any is waited for. A member's two awards carry different ids,
    // "0" and "1", so neither can pass for a repeat of the other.
    for (int award = 0; award < 2; ++award) {
        for (int i = 0; i < std::ssize(members); ++i) {
            AllianceNodes::transact(
                members[i]->database, "Oaks", ranks[i].first,
                [award](AllianceNodes& alliance) { return alliance.award(5, {std::to_string(award)}); },
                members[i]->owner,
                [&](const Result<std::optional<AllianceTally>>& result) { tallies.push_back(result.value); });
        }
    }
    // Steps all the games in turn until 40 answers are in, giving up after 600 rounds so that a
    // lost answer fails the test rather than hanging it.
    for (int wait = 0; wait < 600 && tallies.size() < 40; ++wait)
        for (auto& member : members) member->run(1);
    ASSERT_EQ(tallies.size(), 40u);
    EXPECT_TRUE(std::ranges::all_of(tallies, [](const auto& tally) { return tally.has_value(); }));

    const Snapshot alliance = members[0]->node(oaks);
    // 40 awards of 5 make 200, and any update overwritten by another would leave less.
    EXPECT_EQ(alliance.child("Rating_Score").as_int(), 200);
    EXPECT_EQ(alliance.child("exp").as_int(), 100) << "the 20th award reached 10000 and started the level afresh";
    EXPECT_EQ(alliance.child("Level").as_int(), 2);
    EXPECT_EQ(alliance.child("Point_num").as_int(), 1);
    // Each member's own scores must hold both awards, 2 * 5 = 10.
    for (const auto& [key, rank] : ranks) {
        EXPECT_EQ(alliance.child("Members").child(key).child("Score").as_int(), 10) << key;
        EXPECT_EQ(alliance.child("Members").child(key).child("Week_Score").as_int(), 10) << key;
    }
}

}  // namespace
