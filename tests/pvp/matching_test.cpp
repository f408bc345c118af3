/*
 * Checks how the arena rates armies, chooses opponents from the saves in the database, and guards
 * the start of a match. Helpers write a valid save, damage one field of it and store the result;
 * opening the panel then reads the saves and sorts the usable ones into bands by power. Where a
 * band finds no fitting save, made-up opponents take the places. The saves must be stored before
 * open_panel(), because that is when they are read.
 */
#include <climits>
#include <sstream>

#include <nlohmann/json.hpp>
#include "arena_game.h"
#include "core/save_record.h"
#include "platform/services/database.h"
#include "platform/services/database/snapshot.h"
#include "platform/services/services.h"
#include "platform/widgets/text.h"
#include "support/postgresql_server.h"

namespace {

User_pvp uniform_army(int level, int grade, int weapon) {
    return {.Sunit_damage_up = filled<6>(level),
            .Sunit_population_up = filled<6>(grade),
            .Shero_damage_up = filled<6>(level),
            .Shero_util_up = filled<6>(grade),
            .Sweapon_up = filled<6>(weapon)};
}

/// With grades of 1, level 1000 has a power of 121.
std::string save_of(const std::string& name, int hero_level, int minimi_level) {
    PlayerState player;
    player.save_email = name + "@example";
    player.save_nick = name;
    // The tests know a stored save by this round, which tells a nameless one from a made-up
    // opponent.
    player.round = 77;
    player.hero_damage_up.fill(hero_level);
    player.unit_damage_up.fill(minimi_level);
    return write_record(player);
}

// Swaps the first array after the field's name for any text, which need not be an array. The field
// must be present, or replace() throws, and its array must be flat, because the cut ends at the
// first closing bracket.
std::string replaced(std::string record, const std::string& field, const std::string& value) {
    const std::size_t start = record.find('[', record.find(field));
    return record.replace(start, record.find(']', start) + 1 - start, value);
}

void store(ArenaGame& game, const std::vector<std::string>& records) {
    // Two digits keep the keys in the order of the records for up to a hundred of them. The step
    // afterwards lets the database take the writes before the panel reads them.
    for (int index = 0; const std::string& record : records)
        game.services().database().set({"Userss", "abc", fmt::format("key{:02}", index++)}, DbValue::json(record));
    game.step();
}

std::vector<std::string> names_in(const ArenaGame& game, Band band) {
    std::vector<std::string> names;
    for (const User_pvp& army : game.lobby().bands[band].all) names.push_back(army.SSave_nick);
    return names;
}

using Names = std::vector<std::string>;

TEST(ArenaPower, FollowsLevelsAndGradesWithoutOverflow) {
    const struct {
        // Grade 0 means that no squad has any population, so the minimi come to 0 where a mean
        // over the squads would have nothing to divide by. Five heroes of INT_MAX exceed an int
        // when added up, yet the mean must come out as INT_MAX.
        int level, grade, weapon, heroes, minimi;
    } cases[]{{10, 0, 0, 10, 0}, {10, 0, 2, 2, 0}, {300, 3, 3, 151, 151}, {INT_MAX, 3, 0, INT_MAX, INT_MAX}};
    for (const auto& [level, grade, weapon, heroes, minimi] : cases) {
        EXPECT_EQ(Heros_cal(uniform_army(level, grade, weapon)), heroes) << level;
        EXPECT_EQ(Mini_cal(uniform_army(level, grade, weapon)), minimi) << level;
    }

    User_pvp mixed = uniform_army(0, 0, 0);
    // The fourth troop's 999 must not show in either result. Heroes are divided by all five of the
    // others, even those of level 0: (10 + 14) / 5 gives 4. The second squad's level of 14 is left
    // out of the minimi because its population is 0, which leaves two squads.
    mixed.Shero_damage_up = mixed.Sunit_damage_up = {10, 14, 0, 999, 0, 0};
    mixed.Sunit_population_up = {1, 0, 1, 1, 0, 0};
    EXPECT_EQ(Heros_cal(mixed), 4);  // 24 / 5, without the archers
    EXPECT_EQ(Mini_cal(mixed), 5);   // 11 / 2 squads
}

TEST(ArenaPower, UnitsEnterWithTheRuleTablesFigures) {
    const User_pvp army = uniform_army(100, 2, 3);
    EXPECT_EQ(Cal_HP(army, true, minimi_sword), 1150);
    EXPECT_EQ(Cal_HP(army, false, minimi_gun), 240);
    EXPECT_NEAR(Cal_DM(army, true, minimi_sword), 31.503, 0.001);
    EXPECT_NEAR(Cal_DM(army, false, minimi_magic), 21.927, 0.001);
    // With weapon grade 0 the gun hero does no damage at all.
    EXPECT_EQ(Cal_DM(uniform_army(100, 2, 0), true, minimi_gun), 0);
    // The highest possible level must still give a large positive health and not wrap round to a
    // negative one.
    EXPECT_GT(Cal_HP(uniform_army(INT_MAX, 3, 3), true, minimi_shield), 2e9f);
}

TEST(ArenaPanel, AnEmptyDatabaseGivesMadeUpOpponentsWhoShareThePlayersGrades) {
    ArenaGame game(1000);
    game.open_panel();
    EXPECT_FALSE(game.sees("arena_message"));
    // The total adds both powers of the player: 121 for the heroes and 121 for the minimi.
    EXPECT_EQ(game.lobby().My_juntu[2]->text(), "Minimis&Heros\n242");
    for (const Band band : {real_heros, real_minimi, real_hero_minimi}) {
        EXPECT_EQ(names_in(game, band), (Names{"Player", "Player"}));
        for (const User_pvp& army : game.lobby().bands[band].all) {
            // Made-up opponents have levels from 0.8 to 1.5 times the player's 1000.
            EXPECT_GE(army.Shero_damage_up[0], 800);
            EXPECT_LE(army.Shero_damage_up[0], 1500);
        }
    }

    // The grade is raised after the panel was filled, yet the opponent fights with it. Made-up
    // armies therefore take the player's grades when the fight starts, not when they are listed.
    game.state().hero_util_up[minimi_gun] = 3;
    game.tap("fight_2");
    EXPECT_EQ(game.hero(1, minimi_gun).Hero_up, 3);
}

TEST(ArenaPanel, SortsRealSavesIntoBandsAndSkipsDamagedOnes) {
    // The "me" save matches the player exactly and would suit every band, but it carries the
    // player's own address and so must turn up in none.
    ArenaGame game(1000, R"("SSave_ID": "me@example")");
    const std::string fit = save_of("damaged", 1000, 1000);
    // The second and third arguments set heroes and minimi apart, so a save can suit one band and
    // not another. From the phone record on, the records are damaged: wrong kinds of JSON, a grade
    // of 4, an array that is too short, a negative level and text in place of an array.
    store(game, {save_of("even", 1000, 1000), save_of("heroic", 1400, 100), save_of("weak", 600, 600),
                 save_of("strong", 1900, 1900), save_of("me", 1000, 1000), save_of("", 100, 700),
                 R"({"SHororos": "phone"})", R"("text")", "[1, 2]", replaced(fit, "Sweapon_up", "[1,1,4,1,1,1,1]"),
                 replaced(fit, "Shero_util_up", "[1,1,1]"), replaced(fit, "Sunit_damage_up", "[1000,1000,-1,1,1,1]"),
                 replaced(fit, "SWeapon_Awake", R"("none")")});
    game.open_panel();

    // Six of the thirteen records are kept.
    EXPECT_EQ(game.lobby().heros.size(), 6);
    // "heroic" has strong heroes but minimi of level 100, so it is missing from the minimi band.
    // "strong" is too much for either single band but fits the combined one, and "weak" fits none.
    EXPECT_EQ(names_in(game, real_heros), (Names{"even", "heroic"}));
    EXPECT_EQ(names_in(game, real_minimi), (Names{"even", "Player"}));
    EXPECT_EQ(game.lobby().bands[real_minimi].all[1].Sround, 77);  // the nameless save, not a made-up one
    EXPECT_EQ(names_in(game, real_hero_minimi), (Names{"even", "heroic", "strong"}));

    // The two opponents may be shown in either order, so the row of "heroic" is looked up before
    // its figures are checked.
    const int row = game.lobby().PVPinfos_[0]->Nickname->text() == "heroic" ? 0 : 1;
    EXPECT_EQ(game.lobby().PVPinfos_[row]->Wave->text(), "WAVE\n77");
    EXPECT_EQ(game.lobby().PVPinfos_[row]->Score->text(), "Power\n169");
    EXPECT_TRUE(game.clipped_texts().empty());
    game.tap(fmt::format("fight_{}", row));
    EXPECT_EQ(game.minimi(1, minimi_sword).unit.HP, 475);
}

/// A record that another player's game could not have written, as the arena meets it.
TEST(ArenaPanel, ARivalOfGradeZeroFightsWithHealthUnderAPlainName) {
    ArenaGame game(1000);
    std::string record = replaced(save_of("rival", 10, 10), "Shero_util_up", "[0,0,0,0,0,0]");
    record = replaced(record, "Sweapon_up", "[0,0,0,0,0,0,0]");
    // Grades of 0 are within the accepted range, so this save is read as an opponent and the units
    // have to cope with it.
    const std::optional<User_pvp> rival = read_opponent(Snapshot("rival", nlohmann::json::parse(record)));
    ASSERT_TRUE(rival);
    game.match().Setting_pvp1(*rival);
    game.match().setting_num(two_hero);
    for (Player_script* hero : game.match().armies[1].Heros) EXPECT_GT(hero->unit.HP, 0) << hero->object().name();

    ArenaGame lobby(1000);
    // Being a raw string, this keeps the backslashes, and the JSON parser turns them into the
    // characters themselves.
    const std::string hostile = R"(Eve\u202e\u2066\u0007\n\u009bknows a very long name)";  // as JSON writes it
    std::string named = save_of("x", 1000, 1000);
    // Replaces the quoted name, quotes included, searching from the nickname field on. The text
    // must go in as it is, since writing it through PlayerState would escape the backslashes.
    named.replace(named.find(R"("x")", named.find("SSave_nick")), 3, '"' + hostile + '"');
    store(lobby, {named, named});
    lobby.open_panel();
    // The five marks after "Eve" leave just three spaces, and the whole name is cut to twelve
    // characters, so it can neither break its line nor outgrow its row.
    EXPECT_EQ(lobby.lobby().PVPinfos_[0]->Nickname->text(), "Eve   knows ");
    EXPECT_EQ(lobby.lobby().PVPinfos_[1]->Nickname->text(), "Eve   knows ");
}

/// However many players there are, the arena reads a bounded share of their saves, so that its panel fills as soon as
/// with many times the players of today as with the 5,000 of its benchmark.
TEST(ArenaPanel, ReadsABoundedShareOfManySaves) {
    ArenaGame game(1000);
    std::string rows;
    for (int index = 0; index < 12000; ++index) {
        const std::string key = fmt::format("{:05}@example", index);
        // Groups the keys by their first three characters, which gives 120 groups of 100 saves.
        // The rows go into the database file in one statement, without passing through the game.
        rows += fmt::format("{}('Userss/{}/{}', '{}')", rows.empty() ? "" : ", ", key.substr(0, 3), key,
                            save_of(key, 1000, 1000));
    }
    run_as_operator((game.services().data_folder() / "online.db").string(), "INSERT INTO nodes VALUES " + rows);
    game.open_panel();
    // Loading this many takes a while, so the panel gets up to ten seconds of waiting, ending as
    // soon as its first row is shown.
    for (int look = 0; look < 100 && !game.lobby().PVPinfos_[0]->shown(); ++look) game.wait(0.1f);
    // At most half of the 12000 may be read, but still enough to show that the share is not cut
    // too short.
    EXPECT_GT(game.lobby().heros.size(), 5000);
    EXPECT_LE(game.lobby().heros.size(), 6000);
}

TEST(ArenaPanel, StartsNothingWithoutOpponentsOrPlaysOrDuringARound) {
    ArenaGame offline(10);
    offline.services().database().script({.outcome = Outcome::faulted});
    offline.open_panel();
    EXPECT_EQ(offline.lobby().Message_window_text->text(), "Failed to load.");
    offline.lobby().pv_pvsetting();
    // Runs from one below the valid set-ups to one above. After the failed load none of them may
    // start a match or use up a play.
    for (int num = -1; num <= set_up_count; ++num) offline.lobby().PVP_btn(num);
    EXPECT_FALSE(offline.match().running());
    EXPECT_EQ(offline.state().PVP_num, (std::array<int, 6>{}));

    ArenaGame game(10);
    game.state().PVP_num[0] = 2;
    game.open_panel();
    game.lobby().PVP_btn(two_hero3);  // before its view was opened
    // Set-ups 0 and 1 share the first count, which is already at its limit of 2, so this shows the
    // message and starts nothing.
    game.tap("fight_1");
    EXPECT_TRUE(game.sees("\"No plays left today\""));
    game.state().RoundStart();
    game.lobby().PVP_btn(two_hero);
    EXPECT_FALSE(game.match().running());
    // None of the refused attempts may cost a play, so the counts are as they were set.
    EXPECT_EQ(game.state().PVP_num, (std::array{2, 0, 0, 0, 0, 0}));
}

}  // namespace

// Uses PlayedGame directly, because ArenaGame's save fields are not needed here. The database is
// empty, so the search for "Player" also covers the names of made-up opponents. Lines outside the
// windows are left out, which limits the check to the panel.
TEST(ArenaPanel, SpeaksThePlayersLanguage) {
    PlayedGame game(R"("Sround": 100)", {.language = "ko"});
    game.tap("menus/arena");
    game.wait(0.5f);
    std::istringstream lines(game.describe_screen());
    std::string panel;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("canvas/windows/")) panel += line + '\n';
    EXPECT_NE(panel.find("미니미&영웅"), std::string::npos) << panel;
    for (const char* english : {"Minimi", "Heros", "Power", "Player"})
        EXPECT_EQ(panel.find(english), std::string::npos) << english;
}
