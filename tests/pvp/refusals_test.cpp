#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "arena_game.h"
#include "core/save_record.h"
#include "platform/services/settings.h"
#include "platform/widgets/text.h"
#include "support/captured_log.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"
#include "ui/panels.h"

namespace {

/// A rival of the player's power, whose field `field` holds `value` as JSON, or who is left as the game writes him.
std::string rival_with(const std::string& name, const std::string& field = "", const std::string& value = "") {
    PlayerState player;
    player.save_email = name + "@example";
    player.save_nick = name;
    player.round = 77;
    player.hero_damage_up.fill(1000);
    player.unit_damage_up.fill(1000);
    nlohmann::json record = nlohmann::json::parse(write_record(player));
    if (!field.empty()) value.empty() ? void(record.erase(field)) : void(record[field] = nlohmann::json::parse(value));
    return record.dump();
}

/// What an operator or another program left at the record of the rival `{0}` or beside it, as SQL values of the rows.
struct PlantedRival {
    const char* what;
    std::function<std::string(const std::string& name, const std::string& place)> rows;
    const char* shown;   ///< the name in the arena, or none where the record is passed over
    const char* logged;  ///< where the log says once what it met, `{0}` being the record's place and `{1}` its bucket
    const char* english = nullptr;  ///< what the arena says
    const char* korean = nullptr;
};

auto record_of(const std::string& field, const std::string& value) {
    return [=](const std::string& name, const std::string& place) {
        return fmt::format("('{}', '{}')", place, rival_with(name, field, value));
    };
}

const PlantedRival rivals[]{
    {"a text", [](auto&, auto& place) { return fmt::format(R"(('{}', '"a save"'))", place); }, nullptr, "{0}"},
    {"a list", [](auto&, auto& place) { return fmt::format("('{}', '[77, 1000]')", place); }, nullptr, "{0}"},
    {"no round", record_of("Sround", ""), nullptr, "{0}"},
    {"a round of 0", record_of("Sround", "0"), nullptr, "{0}"},
    {"a round that is a text", record_of("Sround", R"("77")"), nullptr, "{0}"},
    {"a round past the largest int", record_of("Sround", "1e300"), nullptr, "{0}"},
    {"a negative level", record_of("Shero_damage_up", "[-5, 1000, 1000, 1000, 1000, 1000]"), nullptr, "{0}"},
    {"a level past the largest int", record_of("Sunit_damage_up", "[3000000000, 1, 1, 1, 1, 1]"), nullptr, "{0}"},
    {"a level that is a text", record_of("Sunit_damage_up", R"(["1000", 1, 1, 1, 1, 1])"), nullptr, "{0}"},
    {"a weapon's grade past the top", record_of("Sweapon_up", "[99, 1, 1, 1, 1, 1, 1]"), nullptr, "{0}"},
    {"levels of another kind in a row of their own",
     [](auto& name, auto& place) {
         return fmt::format(R"(('{0}', '{1}'), ('{0}/Shero_util_up', '"high"'))", place, rival_with(name));
     },
     nullptr, "{0}"},
    {"a nickname that is a number", record_of("SSave_nick", "7"), "Player", "{0}/SSave_nick"},
    {"a bucket that is a text", [](auto& name, auto&) { return fmt::format(R"(('Userss/{}', '"x"'))", name); }, nullptr,
     "Userss/{1}"},
    {"every save damaged at once", [](auto&, auto&) { return std::string(R"(('Userss', '{"x": '))"); }, nullptr,
     nullptr, "Failed to load: what is stored there is damaged, and was left as it is.",
     "불러오기 실패: 저장된 내용이 손상되어 그대로 두었습니다."},
};

struct ArenaRefusals : testing::TestWithParam<BackEnd> {};
INSTANTIATE_TEST_SUITE_P(, ArenaRefusals, both_back_ends, back_end_name);

}  // namespace

/// A rival's record that is not what the game writes is kept as it is and never fought: the arena passes over it, or
/// reads a field of another kind as its default, and the log says so once, by its place. Where no save can be read at
/// all, the arena says why in the player's language whenever it is opened, in place of an empty panel.
TEST_P(ArenaRefusals, ADamagedRivalIsPassedOverAndLoggedOnce) {
    int planted = 0;
    for (const PlantedRival& rival : rivals) {
        SCOPED_TRACE(rival.what);
        const bool korean = planted % 2 == 1;
        // A run logs a place once, so each case has a rival of its own.
        const std::string name = fmt::format("{}{}", GetParam() == BackEnd::sqlite ? "sal" : "pal", planted++);
        const DbPath place{"Userss", name, name + "@example"};
        const TemporaryFolder folder;
        const std::string database = new_database(GetParam(), folder.path());
        run_as_operator(database, "INSERT INTO nodes VALUES " + rival.rows(name, place.text()));
        const CapturedLog log;
        {
            ArenaGame game(1000, "",
                           {.language = korean ? "ko" : "en",
                            .adjust_settings = [database](Settings& settings) { settings.database = database; }});
            for (int open = 0; open < 2; ++open) {
                game.open_panel();
                const Glogin& lobby = game.lobby();
                EXPECT_EQ(lobby.Message_window->shown() ? lobby.Message_window_text->text() : "",
                          rival.english ? (korean ? rival.korean : rival.english) : "");
                const auto read = std::ranges::find(lobby.heros, name + "@example", &User_pvp::SSave_ID);
                EXPECT_EQ(read == lobby.heros.end() ? "" : read->SSave_nick, rival.shown ? rival.shown : "");
                if (lobby.Message_window->shown()) game.dismiss();
                game.sole<Panels>().close();
            }
        }
        if (rival.logged) {
            EXPECT_EQ(log.lines_with(fmt::format(fmt::runtime(rival.logged), place.text(), name) + " "), 1)
                << log.text();
        }
    }
}
