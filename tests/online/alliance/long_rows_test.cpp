/*
 * Runs Ann's game, and launches of Bob's, against rows put straight into the nodes table with
 * values longer than row_limits allows. The fixture builds Ann's game and then inserts its rows;
 * the first test opens the gift box, alliance window, chat and ranking in turn. Members, chat
 * lines, ranking places and gifts each pair a long row with a short one, so an empty list fails
 * too. The second test starts a new player for each launch row.
 */
#include "core/row_limits.h"
#include "core/scene_names.h"
#include "online/alliance/alliance_game.h"
#include "online/alliance/ranking.h"
#include "online/alliance/row_list.h"
#include "online/alliance/rows.h"
#include "platform/services/device.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

/// Ann of Oaks, on a database where others wrote, by hand, rows longer than any that the game writes in their places.
struct LongRows : testing::TestWithParam<BackEnd> {
    LongRows() {
        // Each filler alone is as long as row_limits::alliance, so the JSON around it takes the
        // value past that number: the huge gift is 28 characters and then the blanks.
        const std::string long_text(row_limits::alliance, 'e'), blanks(row_limits::alliance, ' ');
        const auto row = [](const std::string& path, const std::string& value) {
            return fmt::format("('{}', '{}')", path, value);
        };
        // Ann's marker, her member row and the SAliance_me of her save must agree, since a marker
        // without a member row is cleared when the game settles.
        const std::vector<std::string> rows{
            row("Aliance/Oaks/Name", R"("Oaks")"),
            row("Aliance/Oaks/Members_num", "2"),
            row("Aliance/Oaks/Members/ann@example", R"({"user_name": "Ann", "Rank": 5})"),
            row("Aliance/Oaks/Members/eve@example", R"({"user_name": ")" + long_text + R"(", "Rank": 1})"),
            row("Aliance/Oaks/not_Member/mal@example", R"({"user_name": ")" + long_text + R"(", "Wave": 3})"),
            row("Aliance/Oaks/Notice", R"({"Title": ")" + long_text + R"(", "Name": "Eve"})"),
            row("Aliance/Oaks/Chat/-0000000000000001", R"({"user_name": "Bob", "Message": "hello"})"),
            row("Aliance/Oaks/Chat/-0000000000000002", R"({"user_name": "Eve", "Message": ")" + long_text + R"("})"),
            row("Userss/ann/ann@example/SAliance_me", R"("Oaks")"),
            row("WaveRank/bob@example", R"({"id": "Bob", "wave": 5})"),
            row("WaveRank/eve@example", R"({"id": ")" + long_text + R"(", "wave": 9})"),
            // A sound gift behind blanks that make its row longer than a player's gifts can be.
            row("Gift/ann@example/huge", R"({"Kind": "GEM", "Gasu": 300})" + blanks),
            row("Gift/ann@example/small", R"({"Kind": "GEM", "Gasu": 5})"),
        };
        run_as_operator(database, fmt::format("INSERT INTO nodes VALUES {}", fmt::join(rows, ", ")));
    }

    bool lists(const std::string& key) {
        return row_in<PlayerRow>(ann.sole<Aliance>().object(),
                                 [&](const PlayerRow& row) { return row.user.user_mail == key; }) != nullptr;
    }

    // The order matters: the database is made in the folder and the game plays on the database,
    // and destruction runs the other way, so the folder goes last.
    TemporaryFolder folder;
    std::string database = new_database(GetParam(), folder.path());
    PlayedGame ann{veteran("Ann") + R"(, "SAliance_me": "Oaks")", player_of("ann", database)};
};

INSTANTIATE_TEST_SUITE_P(, LongRows, both_back_ends, back_end_name);

TEST_P(LongRows, AreNotReadAndTheRestIsShown) {
    settle({&ann});
    ann.sole<Glogin>().Mail();
    ann.step(3);
    ASSERT_EQ(ann.sole<Glogin>().My_Gift.size(), 1u);
    EXPECT_EQ(ann.sole<Glogin>().My_Gift[0].Key, "small");
    ann.dismiss();

    ann.tap("alliance");
    ann.wait(0.3f);
    EXPECT_TRUE(lists("ann@example"));
    EXPECT_FALSE(lists("eve@example")) << "a member's row";
    EXPECT_FALSE(lists("mal@example")) << "an application";
    // The writer's name is short, so an empty writer shows that the whole notice was dropped and
    // not just its long title.
    EXPECT_EQ(ann.caption("notice_card/title"), "");
    EXPECT_EQ(ann.caption("notice_card/writer"), "");

    ann.tap("chat");
    ann.wait(0.3f);
    EXPECT_EQ(ann.sole<Aliance>().show_chat->text(), "Bob : hello\n");
    ann.tap("close");

    ann.tap("ranking");
    ann.tap("boards/wave");
    ann.step(2);
    std::vector<std::string> names;
    // Hidden children are skipped, so that only places on view count. Eve's wave 9 beats Bob's 5,
    // so her row, if read, would add a second name.
    for (Object* child : ann.sole<Glogin>().Ranking_panel[wave_list]->view->object().children())
        if (const Ranking_data* place = child->get<Ranking_data>(); place && child->shown())
            names.push_back(place->Name->text());
    EXPECT_EQ(names, std::vector<std::string>{"Bob"});
}

/// A newer version or a ban, each behind blanks that make its row longer than its kind can be, halts no launch.
TEST_P(LongRows, AVersionCheckOrABanTooLongToBeOneIsNone) {
    // The blanks alone fill the limit, so the ban, for one, is a single character over it.
    const std::pair<const char*, std::string> cases[]{
        {"VersionCheck", std::to_string(Device::this_version + 1) + std::string(row_limits::version, ' ')},
        {"BlackList/bob@example/Char", "1" + std::string(row_limits::ban, ' ')},
    };
    for (const auto& [path, value] : cases) {
        // Clears both paths, so that each launch meets only one of the two rows.
        run_as_operator(database, "DELETE FROM nodes WHERE path IN ('VersionCheck', 'BlackList/bob@example/Char')");
        run_as_operator(database, fmt::format("INSERT INTO nodes VALUES ('{}', '{}')", path, value));
        PlayerOptions options = player_of("bob", database);
        options.from_launch = true;
        options.state = "{" + veteran("Bob") + "}";
        Player bob(options);
        const auto playing = [&] { return bob.scene().name() == scene_names::main && !bob.scene().quit_requested(); };
        if (!bob.wait_for(playing, 5)) {
            ADD_FAILURE() << path << " halted the launch";
            continue;
        }
        // A late answer could still ask the game to quit, so the scene is checked again after a
        // while.
        bob.wait(1);
        EXPECT_TRUE(playing()) << path;
        // A ban that was obeyed would have left 0 gems.
        EXPECT_EQ(bob.state().gem, 1000) << path;
    }
}

}  // namespace
