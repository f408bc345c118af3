#include "online/alliance/alliance_game.h"
#include "online/alliance/alliance_nodes.h"
#include "online/once.h"
#include "platform/services/database/node_store.h"
#include "support/counted_connection.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

/// Ann is the Duke of Oaks, on a database that the test lays out as an operator would.
struct PointsUnderFaults : testing::TestWithParam<BackEnd> {
    PointsUnderFaults() {
        make_ann_duke_of_oaks(database);
        settle({&ann});
    }

    /// The member's score and the alliance's total, which every award raises alike.
    std::pair<int, int> tally() {
        const Snapshot oaks = node_of(ann, alliance_path("Oaks"));
        return {oaks.child("Members").child("ann@example").child("Score").as_int(),
                oaks.child("Rating_Score").as_int()};
    }

    void relaunch(bool killed) {
        killed ? ann.relaunch_unsaved() : ann.relaunch();
        ann.services().database().script({});
        ann.dismiss();
        settle({&ann});
    }

    TemporaryFolder folder;
    std::string database = new_database(GetParam(), folder.path());
    PlayedGame ann{veteran("Ann") + R"(, "SAliance_me": "Oaks")", player_of("ann", database)};
};

INSTANTIATE_TEST_SUITE_P(, PointsUnderFaults, both_back_ends, back_end_name);

TEST_P(PointsUnderFaults, AreAwardedOnceWhateverBecomesOfTheAnswer) {
    struct Cut {
        const char* when;
        Script script;
        bool killed;  ///< before any answer could come
    };
    const Cut cuts[]{
        {"a fault", {.outcome = Outcome::faulted, .times = 1}, false},
        {"the database out of reach for a while", {.outcome = Outcome::faulted, .times = 3}, false},
        {"the reply lost", {.outcome = Outcome::faulted, .times = 1, .reply_lost = true}, false},
        {"a cancelled request", {.outcome = Outcome::cancelled, .times = 1}, false},
        {"killed before the database took it", {.outcome = Outcome::cancelled, .times = 1}, true},
        {"killed once the database took it", {}, true},
        {"the reply lost, then killed", {.outcome = Outcome::faulted, .times = 1, .reply_lost = true}, true},
    };
    for (const Cut& cut : cuts) {
        ASSERT_EQ(ann.state().Aliance_me, "Oaks") << cut.when;
        const auto [score, total] = tally();
        ann.services().database().script(cut.script);
        ann.sole<Glogin>().Transaction_point(5);
        if (!cut.killed) settle({&ann});
        for (bool killed : {cut.killed, false}) relaunch(killed);
        EXPECT_EQ(tally(), std::pair(score + 5, total + 5)) << cut.when;
    }
}

TEST_P(PointsUnderFaults, WaitingPointsGoWithTheNextAwardAndNoneTwice) {
    // Each award is asked for twice before it waits.
    ann.services().database().script({.outcome = Outcome::faulted, .times = 4});
    ann.sole<Glogin>().Transaction_point(5);
    settle({&ann});
    ann.sole<Glogin>().Transaction_point(15);
    settle({&ann});
    EXPECT_EQ(tally(), std::pair(0, 0)) << "the database has had nothing yet";

    ann.sole<Glogin>().Transaction_point(5);
    settle({&ann});
    EXPECT_EQ(tally(), std::pair(25, 25));
    EXPECT_EQ(ann.state().my_aliance->My.Score, 25) << "the window shows what the database holds";
    relaunch(false);
    EXPECT_EQ(tally(), std::pair(25, 25));
}

}  // namespace

TEST(AlliancePoints, AnAwardWaitsForTheServerTwiceAndALineThreeTimes) {
    const std::string location = PostgresqlServer::shared().new_database();
    Traffic traffic;
    int& exchanges = traffic.exchanges;
    NodeStore store(std::make_unique<CountedConnection>(connect_postgresql({location}, [] { return false; }), traffic));
    store.atomically([&] {
        store.set({"Aliance", "Oaks"}, DbValue::json(R"({"Name":"Oaks","Members":{"ann@example":{"Rank":5}}})"));
        return true;
    });
    // The first award splits the alliance's row, which takes the lock of the whole alliance.
    const std::vector<int> most{3, 2, 2};
    for (size_t award = 0; award < most.size(); ++award) {
        exchanges = 0;
        std::optional<AllianceTally> tally;
        store.atomically([&] {
            Transaction nodes(store, std::chrono::sys_seconds(std::chrono::seconds(1'800'000'000)));
            tally = AllianceNodes(nodes, "Oaks", "ann@example").award(5, {once::new_id(), {}});
            return true;
        });
        EXPECT_LE(exchanges, most[award]) << "award " << award;
        ASSERT_TRUE(tally);
        EXPECT_EQ(tally->Score, 5 * int(award + 1));
    }
    EXPECT_EQ(store.get({"Aliance", "Oaks", "Members", "ann@example", "Score"}, 16).as_int(), 15);

    exchanges = 0;
    store.atomically([&] {
        Transaction nodes(store, std::chrono::sys_seconds(std::chrono::seconds(1'800'000'000)));
        AllianceNodes(nodes, "Oaks", "ann@example").post({.user_name = "Ann", .Message = "hi"}, {once::new_id(), {}});
        return true;
    });
    EXPECT_LE(exchanges, 3) << "a line";
    EXPECT_EQ(store.get({"Aliance", "Oaks", "Chat"}, any_row).children().size(), 1);
}
