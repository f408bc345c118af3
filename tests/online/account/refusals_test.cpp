#include <fmt/format.h>

#include "online/account/cloud_record.h"
#include "online/account/online_game.h"
#include "platform/services/database/connection.h"
#include "platform/services/database/json_tree.h"
#include "support/captured_log.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

/// What an operator or another program left where a player's cloud save should be. `{0}` is its place.
struct PlantedSave {
    const char* what;
    std::string rows;  ///< as SQL values
};

std::string nested(int levels) {
    return std::string(levels, '[') + "1" + std::string(levels, ']');
}

const PlantedSave damages[]{
    {"a text", R"(('{0}', '"a save"'))"},
    {"a list", R"(('{0}', '[30, 7]'))"},
    {"a record with no round", R"(('{0}', '{{"Sgem": 7, "SSave_nick": "Ann"}}'))"},
    {"no JSON", R"(('{0}', '{{"Sround": 30, "Sgem": '))"},
    {"a field nested too deep", "('{0}', '{{\"Sround\": 30, \"Sgem\": " + nested(40) + "}}')"},
    {"a round of the wrong type", R"(('{0}', '{{"Sround": "thirty", "Sgem": 7}}'))"},
    {"a field of the wrong type in a row of its own",
     R"(('{0}', '{{"Sround": 30, "Sgem": 7}}'), ('{0}/SSave_nick', '["Ann"]'))"},
};

/// What an operator reads at `place` from its rows, but for the device lock that the game takes, which lays a record
/// of one row out in rows of its fields. A row that is no JSON reads as its text.
Json content_at(const std::string& database, const DbPath& place) {
    const DatabaseAddress address{database};
    const auto operator_session =
        address.is_postgresql() ? connect_postgresql(address, [] { return false; }) : connect_sqlite(database);
    auto rows = operator_session->run("SELECT path, value FROM nodes WHERE path = $1 OR path LIKE $2",
                                      {place.text(), place.text() + "/%"});
    std::ranges::sort(rows);
    Json tree;
    for (const auto& row : rows) {
        Json* node = &tree;
        const DbPath at = DbPath::from_text(row[0]);
        for (size_t level = place.depth(); level < at.depth(); ++level)
            node = &json_tree::open_child(*node, at.names()[level]);
        const Json value = json_tree::parse(row[1]);
        *node = value.is_discarded() ? Json("no JSON: " + row[1]) : value;
    }
    if (tree.is_object()) tree.erase(cloud::owner_field);
    json_tree::tidy(tree);
    return tree;
}

struct RefusedCloudSave : testing::TestWithParam<BackEnd> {};
struct RefusedGiftBox : testing::TestWithParam<BackEnd> {};

INSTANTIATE_TEST_SUITE_P(, RefusedCloudSave, both_back_ends, back_end_name);
INSTANTIATE_TEST_SUITE_P(, RefusedGiftBox, both_back_ends, back_end_name);

}  // namespace

/// A cloud save that is there but is no record the game reads is neither taken for none, which the game would link to
/// and replace when it quits, nor given way to by the device lock. The restore says why in the player's language, and
/// the log says it once, by its place.
TEST_P(RefusedCloudSave, IsKeptAndTheRestoreSaysItIsDamaged) {
    int planted = 0;
    for (const PlantedSave& damage : damages) {
        SCOPED_TRACE(damage.what);
        const bool korean = planted % 2 == 1;
        // A run logs a place once, so each case has a player of its own.
        const std::string who = fmt::format("{}{}", GetParam() == BackEnd::sqlite ? "sam" : "pam", planted++);
        const DbPath place = cloud::record_path(who + "@example");
        const TemporaryFolder folder;
        const std::string database = new_database(GetParam(), folder.path());
        run_as_operator(database, "INSERT INTO nodes VALUES " + fmt::format(fmt::runtime(damage.rows), place.text()));
        const Json planted_save = content_at(database, place);
        const CapturedLog log;
        PlayerOptions options = anns("phone", database);
        options.language = korean ? "ko" : "en";
        options.adjust_settings = [who, database](Settings& settings) {
            settings.account = who + "@example.com";
            settings.database = database;
        };
        PlayedGame game{R"("Sround": 40, "Sgem": 1000)", options};
        game.wait(1);

        game.sole<Glogin>().Fire_Load();
        game.wait(0.5f);
        EXPECT_EQ(game.caption("load_panel/frame/body/message"),
                  korean ? "클라우드의 저장이 손상되어\n불러오지 않았습니다.\n지금의 게임은 그대로입니다."
                         : "The cloud save is damaged and was not loaded.\nYour game here is unchanged.");
        EXPECT_FALSE(game.sees("load_panel/frame/body/buttons/confirm"));
        game.dismiss();
        game.relaunch();
        game.wait(1);
        EXPECT_EQ(game.state().round, 40);
        EXPECT_EQ(game.state().gem, 1000);
        EXPECT_EQ(content_at(database, place), planted_save) << "kept as it was, through a launch and a quit";
        EXPECT_FALSE(cloud::is_linked(game.services(), who + "@example"));
        EXPECT_EQ(log.lines_with("The cloud save at " + place.text()), 1) << log.text();
    }
}

/// A gift box that cannot be read says why in the player's language, in place of saying that no gift waits, and is left
/// as it is; once mended, its gifts are offered again.
TEST_P(RefusedGiftBox, SaysWhyInPlaceOfSayingNoneWaitAndIsKept) {
    for (const std::string language : {"en", "ko"}) {
        SCOPED_TRACE(language);
        const std::string who = (GetParam() == BackEnd::sqlite ? "gus-" : "pat-") + language;
        const DbPath box{"Gift", who + "@example"};
        const TemporaryFolder folder;
        const std::string database = new_database(GetParam(), folder.path());
        run_as_operator(
            database, fmt::format(R"(INSERT INTO nodes VALUES ('{}', '{{"welcome": {{"Kind": "GEM", '))", box.text()));
        const Json planted_box = content_at(database, box);
        const CapturedLog log;
        PlayerOptions options = anns("phone", database);
        options.language = language;
        options.adjust_settings = [who, database](Settings& settings) {
            settings.account = who + "@example.com";
            settings.database = database;
        };
        PlayedGame game{R"("Sround": 40, "Sgem": 1000)", options};
        for (int look = 0; look < 2; ++look) {
            game.sole<Glogin>().Mail();
            game.wait(0.5f);
        }
        EXPECT_TRUE(game.sees("gift_box/frame/body/sheet/empty"));
        EXPECT_EQ(game.caption("gift_box/frame/body/sheet/empty/note"),
                  language == "ko" ? "불러오기 실패: 저장된 내용이 손상되어 그대로 두었습니다."
                                   : "Failed to load: what is stored there is damaged, and was left as it is.");
        EXPECT_EQ(content_at(database, box), planted_box);
        EXPECT_EQ(log.lines_with(box.text()), 1) << log.text();

        run_as_operator(database, fmt::format(R"(UPDATE nodes SET value = '{{"welcome": {{"Kind": "GEM", "Gasu": 5}}}}'
            WHERE path = '{}')",
                                              box.text()));
        game.sole<Glogin>().Mail();
        game.wait(0.5f);
        EXPECT_TRUE(game.sees("claim"));
        EXPECT_FALSE(game.sees("gift_box/frame/body/sheet/empty"));
    }
}
