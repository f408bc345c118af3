/*
 * Checks how Ann's game treats an alliance named in her save that the database does not bear out,
 * or has not answered for yet, and what a ban does to her account. The tests prepare rows or set
 * the state by hand, let the game run, and then compare its state with what they expect; the
 * alliance tests also look at the nodes that are left.
 */
#include "online/account/cloud_record.h"
#include "online/alliance/alliance_game.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

/// Ann's games on one SQLite file, on which the test writes behind the game's back as an operator would.
struct Membership : testing::Test {
    PlayerOptions anns() { return player_of("ann", database); }

    TemporaryFolder folder;
    std::string database = new_database(BackEnd::sqlite, folder.path());
};

TEST_F(Membership, AMarkerWithNoAllianceOrNoRowBehindItIsNoMembership) {
    // In the first case nothing is stored under Oaks; in the second Oaks exists but lists only
    // Bob, so Ann's marker has no member row behind it.
    for (const char* alliance : {R"(null)", R"({"Name":"Oaks","Members":{"bob@example":{"Rank":5}}})"}) {
        run_as_operator(database, "DELETE FROM nodes");
        // Doubled braces are fmt's escape for single ones; the alliance is an argument, so its own
        // braces stay as they are.
        run_as_operator(database, fmt::format("INSERT INTO nodes VALUES ('Aliance/Oaks', '{}'), "
                                              "('Userss/ann/ann@example', '{{\"SAliance_me\": \"Oaks\"}}')",
                                              alliance));
        PlayedGame ann(veteran("Ann") + R"(, "SAliance_me": "Oaks")", anns());
        settle({&ann});
        EXPECT_EQ(ann.state().Aliance_me, "") << alliance;
        EXPECT_FALSE(ann.state().my_aliance) << alliance;
        EXPECT_EQ(node_of(ann, cloud::marker_path("ann@example")).as_text(), "") << "so that others may accept her";
        ann.tap("alliance");
        EXPECT_TRUE(ann.sees("found")) << "the window offers the search";
    }
}

TEST_F(Membership, TheWindowWaitsForARecordThatHasNotArrived) {
    PlayedGame ann(veteran("Ann"), anns());
    ann.services().database().script({.delay = 3600});
    // Sets up the state in between: the alliance is named but its record is missing, and the long
    // delay keeps any answer from filling it in.
    ann.state().Aliance_me = "Oaks";
    ann.state().my_aliance.reset();

    ann.tap("alliance");
    for (const char* tab : {"main", "skills", "boss", "settings", "chat", "area"}) {
        ann.tap(tab);
        ann.step(2);
    }
    EXPECT_EQ(ann.state().alliance_skill(alliance_wall_health), 0);
    ann.tap("main");
    ann.tap("notice_card/top/edit");
    EXPECT_EQ(ann.caption("alliance_message/frame/body/message"), "You don't have permission.");
    ann.dismiss();
    ann.tap("skills");
    ann.tap("skill_0");
    EXPECT_TRUE(ann.sees("alliance_message")) << "rank and skills count as 0";
    ann.dismiss();
    ann.tap("settings");
    ann.tap("leave");
    ann.tap("leave_question/frame/body/buttons/yes");
    // Leaving and winning points are both tried without a record; the last check of the test shows
    // that neither created an alliance node.
    ann.sole<Glogin>().Transaction_point(5);
    ann.step(2);

    ann.services().database().script({});
    settle({&ann});
    EXPECT_EQ(ann.state().Aliance_me, "");
    EXPECT_FALSE(node_of(ann, stored::alliances).exists()) << "no step wrote below an alliance that is not there";
}

TEST_F(Membership, ABanTakesTheGemsAndClosesTheGameAtEveryStart) {
    run_as_operator(database, "INSERT INTO nodes VALUES ('BlackList/ann@example/Char', '1')");
    Player ann([&] {
        PlayerOptions options = anns();
        options.from_launch = true;
        options.state = "{" + veteran("Ann") + "}";
        return options;
    }());
    ASSERT_TRUE(ann.wait_for([&] { return ann.scene().quit_requested(); }, 10));
    // The second launch starts from what the first one left, and the ban must close it again.
    ann.relaunch();
    ASSERT_TRUE(ann.wait_for([&] { return ann.scene().quit_requested(); }, 10));
    EXPECT_EQ(ann.state().gem, 0);
    EXPECT_EQ(ann.state().item_material[material_turtle_shell], 100) << "only the gems go";
}

}  // namespace
