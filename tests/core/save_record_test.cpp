/*
 * Checks the step between a PlayerState and its JSON text in both directions. Text that is
 * malformed, too deep, too long or of the wrong types must give no record at all, while values of
 * the right type but out of range are pulled back into it. Texts written by players are cut and
 * tidied on reading, so writing and reading a second time changes nothing. The last test loads a
 * record and checks the damage, health and squad figures computed from it.
 */
#include "core/save_record.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

/// Turns every value of a record into another that is still in range.
void change_every_value(Json& value) {
    // Arrays and objects are walked down to their plain values. Of the numbers only a zero is
    // changed, to 1; one that is set already, such as the gold of 123456789012345.5, stays and is
    // compared as it is.
    if (value.is_structured()) {
        for (Json& entry : value) change_every_value(entry);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        value = "2026-03-04-05-06-07";
    } else if (value == 0) {
        value = 1;
    }
}

TEST(SaveRecord, EveryFieldSurvivesWritingAndReading) {
    PlayerState state;
    state.my_aliance.emplace();
    state.gold = 123456789012345.5;
    state.towerinfo = {tower_fire, empty_slot, tower_fire_golem, tower_ice};
    state.Tower_plus[3] = 1.1f;
    state.owed_gifts = {{"ann", "welcome", "c1"}, {"ann", "spring", "c2"}};
    state.owed_points = {{"ann", "Oaks", 5, "a1"}};
    Json written = Json::parse(write_record(state));
    change_every_value(written);
    // Names are shorter than a date.
    written["SSave_nick"] = written["Smy_aliance"]["My"]["user_name"] = written["Smy_aliance"]["notice"]["Name"] =
        "Ann";
    // Both arrays are set whole, to values that the reader hands back unchanged. Changing them
    // entry by entry can give a combination that it replaces, as it does with an all-zero
    // STEXT_Damage, which it reads as {0, 0, 1, 0, 0}.
    written["STEXT_Damage"] = {0, 0, 0, 0, 1};
    written["Sisland_tower"] = {2, 2, 1, 4, 0, 0, 0, 0};

    const auto read = read_record(written.dump());

    ASSERT_TRUE(read);
    EXPECT_EQ(Json::parse(write_record(*read)), written);
    // The comparison above cannot notice a field that the writer leaves out, since it would be
    // missing on both sides. The count of top-level keys does, and has to be raised with each key
    // added to the record.
    EXPECT_EQ(written.size(), 79u);
    EXPECT_EQ(read->my_aliance->Skill[17], 1);
    EXPECT_EQ(read->TrainingT[5], date_time({2026, 3, 4, 5, 6, 7}));
}

TEST(SaveRecord, RefusesWhatIsNoRecord) {
    // The cases run from text that is no JSON object, through an absent, zero or mistyped Sround,
    // to a good round beside one field of the wrong type. Such a field refuses the whole record
    // and is not replaced by a default, unlike a number that is merely out of range.
    for (const char* text :
         {"", "null", "[1]", "17", "{}", R"({"Sround": 5)", R"({"Sround": 0})", R"({"Sround": "5"})",
          R"({"SHororos": "device"})", R"({"Sround": 5, "Sgold": "much"})", R"({"Sround": 5, "Stowerinfo": 3})",
          R"({"Sround": 5, "Sbgm": [1, 0]})", R"({"Sround": 5, "Smy_aliance": {"Skill": ["x"]}})",
          R"({"Sround": 5, "SOwed_gifts": [3]})", R"({"Sround": 5, "SOwed_points": {"0": {"Points": "5"}}})"})
        EXPECT_FALSE(read_record(text)) << text;
}

TEST(SaveRecord, RefusesTextThatNestsTooDeepWithoutRunningOutOfStack) {
    // A reader that calls itself once per bracket would use up the stack on these 100,000 levels,
    // which ends the whole test program and not just this test.
    const std::string deep = R"({"Sround": 5, "SFood": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    EXPECT_FALSE(read_record(deep));
    // Brackets inside a name are only text.
    EXPECT_TRUE(read_record(R"({"Sround": 5, "SSave_nick": "[[[[[[[[[[[[[[[[[[[[\"[[[[[[[[[["})"));
}

TEST(SaveRecord, MakesEveryIndexAndFactorSafe) {
    // SNewiteminfo comes as an object whose keys are indices, with 0 and 2 left out, and fills the
    // same array that a JSON list would. The null SLoadTime does not refuse the record.
    const auto state = read_record(R"({"Sround": 1e30, "Sgold": -5, "Sgem": 99999999999,
        "Stower_util_up": [9, 9, 0], "Sweapon_up": [0, 7], "STower_plus": [0], "Sminimi_plus": [0], "Sitemsinfo": [0],
        "Stowerinfo": [3, 3, 13, -7, 2, 2], "Sunit_population_up": [1, 0, 2, 1], "Sfarminfo": [1, 3],
        "SBonus_farminfo": 2, "SNewiteminfo": {"1": 1, "3": 9}, "Sselect_item": [1, 0], "Stown_int": [0, 50],
        "SMock_num": [0, 0, 0, 12], "SMove_island_z": 0, "STEXT_Damage": [0, 0, 0, 0, 0], "SLoadTime": null})");

    ASSERT_TRUE(state);
    EXPECT_EQ(state->round, 2'000'000'000);
    EXPECT_EQ(state->gold, 0);
    EXPECT_EQ(state->gem, 2'000'000'000);
    // The upper limit depends on the position: the same 9 becomes 5 in the first entry and 3 in
    // the second. The 0 is raised to 1, which is also what the absent entries get.
    EXPECT_EQ(state->tower_util_up, (ByCastleTower<int>{5, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(state->weapon_up, (std::array{1, 3, 1, 1, 1, 1, 1}));
    // One zero left in any of the three factors would make the product 0.
    EXPECT_EQ(state->Tower_plus[0] * state->minimi_plus[0] * state->iteminfo[0], 1);
    // The first 3 keeps its slot and the second, a duplicate, is emptied, as are 13 and -7. The
    // two entries of 2 lie past the fourth slot and are dropped, not moved up into the empty ones.
    EXPECT_EQ(state->towerinfo, (std::array{3, -1, -1, -1}));
    EXPECT_EQ(state->farminfo, (std::array{-1, -1})) << "a squad that is not hired, and the archers";
    EXPECT_EQ(state->select_item, (std::array{1, -1})) << "only what is owned";
    EXPECT_EQ(state->Newiteminfo[equip_glorious_cup], 3);
    EXPECT_EQ(state->bonus_farminfo, -1) << "the cup is not equipped";
    EXPECT_EQ(state->Town_int, (std::array{5, 3, 0, 0, 0, 0}));
    EXPECT_EQ(state->Mock_num[ranch_dragon], stage_shadow);
    EXPECT_EQ(state->Move_island_z, 63);
    EXPECT_EQ(state->TExt_Damage, (std::array{0, 0, 1, 0, 0}));
}

TEST(SaveRecord, KeepsAShortListOfOwedClaims) {
    Json record = {{"Sround", 5}, {"SOwed_gifts", Json::array()}, {"SOwed_points", {{"1", {{"Points", 9}}}}}};
    for (int gift = 0; gift < 1000; ++gift) record["SOwed_gifts"].push_back({{"Gift", std::to_string(gift)}});
    // The ordered JSON type keeps the order of insertion, so "1" stands before "0" in the text.
    // The claims must still come out by index, with the -5 of entry 0 raised to 0.
    record["SOwed_points"]["0"] = {{"Points", -5}, {"Award", "a"}};

    const auto state = read_record(record.dump());

    ASSERT_TRUE(state);
    EXPECT_EQ(state->owed_gifts.size(), 64u);
    // Gifts 0 to 63 remain, so a list that is too long loses its end and not its beginning.
    EXPECT_EQ(state->owed_gifts.back().gift, "63");
    ASSERT_EQ(state->owed_points.size(), 2u) << "a list that the database handed over as children";
    EXPECT_EQ(state->owed_points[0].points, 0);
    EXPECT_EQ(state->owed_points[1].points, 9);
    EXPECT_TRUE(read_record(R"({"Sround": 5})")->owed_gifts.empty()) << "a save from before the lists";
}

TEST(SaveRecord, BrokenTextAndNumbersStillGiveARecord) {
    PlayerState state;
    // JSON has no infinity, and the library's dump throws by default on a byte that is not UTF-8,
    // so the writer has to deal with both before a record can come back.
    state.save_nick = "bad \xff byte";
    state.gold = std::numeric_limits<double>::infinity();

    const auto read = read_record(write_record(state));

    ASSERT_TRUE(read);
    EXPECT_EQ(read->gold, std::numeric_limits<double>::max());
}

/// Texts that a player writes, each as another player's game would show it.
TEST(SaveRecord, EveryTextIsOnePlainLineWithinItsLimit) {
    Json record = Json::parse(write_record({.round = 5, .my_aliance = My_Aliance{}}));
    const std::string hostile = "Ann\u202e\u2066Eve\x07\n\xc2\x9b" + std::string(1000, 'x');
    // The two direction marks vanish, while the bell, the line break and the control character
    // U+009B each become a space. That makes 9 characters, and x fills the rest: 3 more for a name
    // of 12, 31 for a title of 40, 131 for a content of 140.
    const std::string shown = "AnnEve   ";
    const struct {
        std::vector<std::string> field;
        std::string read;
    } cases[]{
        {{"SSave_nick"}, shown + "xxx"},
        {{"SAliance_me"}, hostile.substr(0, 16) + std::string(9, 'x')},  // a key is cut, never changed: it names a node
        {{"SLogOutTime"}, shown + std::string(23, 'x')},
        {{"Smy_aliance", "My", "user_name"}, shown + "xxx"},
        {{"Smy_aliance", "notice", "Title"}, shown + std::string(31, 'x')},
        {{"Smy_aliance", "notice", "Content"}, shown + std::string(131, 'x')},
        {{"Smy_aliance", "notice", "Intro"}, shown + std::string(31, 'x')},
        {{"Smy_aliance", "notice", "Name"}, shown + "xxx"},
    };
    // Looking up a missing key on a JSON object inserts a null, so a field lost on the way shows
    // up below as a mismatch with its name.
    const auto at = [](Json& json, const std::vector<std::string>& field) -> Json& {
        Json* node = &json;
        for (const std::string& name : field) node = &(*node)[name];
        return *node;
    };
    for (const auto& [field, read] : cases) at(record, field) = hostile;

    const auto state = read_record(record.dump());

    ASSERT_TRUE(state);
    Json read_back = Json::parse(write_record(*state));
    for (const auto& [field, read] : cases) EXPECT_EQ(at(read_back, field), read) << field.back();
    // Tidying is stable: a state that has been through it once comes back equal.
    EXPECT_EQ(*read_record(write_record(*state)), *state);
}

/// The largest record that the game can write is a small part of the limit; a larger one is no record of the game's.
TEST(SaveRecord, RefusesARecordOverItsSizeAndWritesNoneThatLarge) {
    PlayerState longest{.save_email = std::string(300, 'k'), .save_nick = std::string(100, 'n'), .Hororos = "d"};
    longest.my_aliance.emplace();
    longest.my_aliance->notice = {std::string(100, 't'), std::string(500, 'c'), "n", std::string(100, 'i')};
    longest.gold = -std::numeric_limits<double>::max();
    longest.item_material.fill(-2'000'000'000);
    // This state never went through the reader, so its texts are longer than reading allows, such
    // as a nickname of 100 letters against 12.
    EXPECT_LT(write_record(longest).size(), longest_record / 8);

    const auto with_nickname_of = [](std::size_t bytes) {
        return R"({"Sround": 5, "SSave_nick": ")" + std::string(bytes, 'n') + R"("})";
    };
    // The text around the name takes 31 bytes. This record therefore ends 9 bytes under the limit
    // and is read, with its name cut to 12, while the next one is 31 bytes over it.
    EXPECT_EQ(read_record(with_nickname_of(longest_record - 40))->save_nick, std::string(12, 'n'));
    EXPECT_FALSE(read_record(with_nickname_of(longest_record)));
    EXPECT_FALSE(new_game_with(with_nickname_of(100'000'000)));
    // The limit holds for the whole text, so a key that the record does not know counts too.
    EXPECT_FALSE(read_record(R"({"Sround": 5, "junk": ")" + std::string(longest_record, ' ') + R"("})"));
}

TEST(PlayerState, FiguresFollowLevelsGradesAndItems) {
    // The item at index 3, the cup, is owned at 2 and chosen in the second place. The bonus squad
    // depends on that, as a record without the cup equipped has its SBonus_farminfo read as -1.
    const auto state = new_game_with(R"({"Stower_damage_up": [10, 0, 20], "STower_plus": [1, 1.1],
        "Sitemsinfo": [1.1, 1, 1.1], "Shero_damage_up": [10], "Shero_util_up": [3], "Sweapon_up": [3, 1, 1, 2],
        "Sunit_damage_up": [10, 0, 0, 10], "Sunit_population_up": [3, 3], "Sfarminfo": [0], "SBonus_farminfo": 1,
        "SNewiteminfo": [0, 0, 0, 2], "Sselect_item": [-1, 3]})");

    ASSERT_TRUE(state);
    EXPECT_FLOAT_EQ(state->tower_damage(tower_fire), 102.85f);
    EXPECT_FLOAT_EQ(state->cannon_damage(), 14.3f);
    EXPECT_FLOAT_EQ(state->hero_damage(minimi_sword), 167.31f);
    EXPECT_FLOAT_EQ(state->hero_health(minimi_sword), 630);
    EXPECT_FLOAT_EQ(state->squad_damage(minimi_sword), 66.495f);
    EXPECT_FLOAT_EQ(state->squad_damage(minimi_archer), 44.85f) << "the archers have an item of their own";
    EXPECT_EQ((std::array{state->squad_size(0), state->squad_size(1), state->squad_size(2)}), (std::array{9, 0, 6}));
}

}  // namespace
