/*
 * Turns a `PlayerState` into the text of the save record and back. The `list_fields` tables serve
 * both directions through `json_fields`, so one line sets a field's key for writing and reading.
 * Text from outside passes through `parse`, which refuses what is oversized or broken, and then
 * `read_state`, which fills a state and repairs it. `read_record` first asks for a played round,
 * and `new_game_with` does not. Writing fits the texts of a copy and dumps that.
 */
#include "core/save_record.h"

#include "core/json_fields.h"
#include "core/text_limits.h"
#include "online/alliance/record_fields.h"
#include "platform/text/json_text.h"
#include "platform/text/utf8.h"

namespace {

using Json = nlohmann::ordered_json;
using json_fields::Range;

constexpr Range count{0, Rules::largest_count};
constexpr Range amount{.low = 0};
constexpr Range flag{0, 1};
constexpr Range grade{1, Rules::top_grade};
constexpr Range skill{0, Rules::top_skill_level};
constexpr Range bonus{1, Rules::bonus_factor};
constexpr int last_tutorial_step = 28;
// The four entries not given are 0, so `cap_counts` brings `Island_tower[4]` to `[7]` down to 0
// whatever the record says.
constexpr std::array<int, 8> island_guard_caps{2, 2, 2, 4};
// In characters: a date as the game writes it, and the device's mark, a hash.
constexpr int longest_date = 32;
constexpr int longest_device_mark = 128;

}  // namespace

// `claim` has to be stored: `GameManger::Restart` carries an owed gift into another record only if
// no entry there has the same claim. `award` does this for owed points.
void list_fields(OwedGift& gift, auto&& field) {
    field("Player", gift.player);
    field("Gift", gift.gift);
    field("Claim", gift.claim);
}

void list_fields(OwedPoints& owed, auto&& field) {
    field("Player", owed.player);
    field("Alliance", owed.alliance);
    field("Points", owed.points, Range{0, Rules::largest_count});
    field("Award", owed.award);
    field("Asked", owed.asked);
    field("Seen", owed.seen, Range{0, Rules::largest_count});
    field("Record", owed.record);
}

void list_fields(AwardsSeen& seen, auto&& field) {
    field("Player", seen.player);
    field("Alliance", seen.alliance);
    field("Count", seen.count, Range{0, Rules::largest_count});
    field("Record", seen.record);
}

/// The field table: the stored name, the live field and its range, in the stored order.
void list_fields(PlayerState& s, auto&& field) {
    field("Spresent_code", s.present_code, flag);
    field("STrainingT", s.TrainingT);
    field("Sbgm", s.bgm);
    field("STrainingB", s.TrainingB);
    field("SAchievements", s.Achievements, count);
    field("Sround", s.round, Range{1, Rules::largest_count});
    field("Sgold", s.gold, amount);
    field("Sgem", s.gem, count);
    field("Stower_damage_up", s.tower_damage_up, count);
    // One range covers the whole array, so it takes the castle's top grade. `cap_counts` then
    // holds the other entries to `Rules::top_grade`.
    field("Stower_util_up", s.tower_util_up, Range{1, Rules::top_castle_grade});
    field("Sunit_damage_up", s.unit_damage_up, count);
    field("Sunit_population_up", s.unit_population_up, Range{0, Rules::top_grade});
    field("Shero_damage_up", s.hero_damage_up, count);
    field("Shero_util_up", s.hero_util_up, grade);
    field("Sweapon_up", s.weapon_up, grade);
    field("SFarm_up", s.Farm_up);
    // No range here, since clamping would turn an unknown kind into a different, valid one.
    // `check_slots` empties such a slot instead, as it does for the farm and item slots.
    field("Stowerinfo", s.towerinfo);
    field("Sfarminfo", s.farminfo);
    field("SFood", s.Food);
    field("Spick_up", s.pick_up, flag);
    field("SLoadTime", s.LoadTime);
    field("SADSkip", s.ADSkip);
    field("STower_plus", s.Tower_plus, bonus);
    field("Sminimi_plus", s.minimi_plus, Range{1, 100});
    // The key is not the member's name. Saves already written hold the key as spelled here, so
    // another spelling would miss their value and leave the field as in a new game.
    field("SMountien", s.Forest_devel, flag);
    field("SMock_num", s.Mock_num, count);
    field("SSea", s.Sea_devel, flag);
    field("SShip", s.ship_num, count);
    field("Stown_int", s.Town_int, count);
    field("STutoSkip", s.TutoSkip);
    field("STutoindex", s.Tutoindex, Range{0, last_tutorial_step});
    field("SDayCheck", s.DayCheck, count);
    field("SLogOutTime", s.LogOutTime);
    field("Sitemsinfo", s.iteminfo, bonus);
    field("SMove_island_z", s.Move_island_z, Range{0, Rules::island_start_z});
    field("SOffence_round", s.Offence_round, Range{1, Rules::largest_count});
    field("Swin_stack", s.win_stack, count);
    field("SDefeat_stack", s.Defeat_stack, count);
    field("Sday_item", s.day_item, flag);
    field("Sselect_item", s.select_item);
    field("STower_skill", s.Tower_skill, skill);
    field("STower_skill_Actie", s.Tower_skill_Active, skill);
    field("SMinimi_skill", s.minimi_skill, skill);
    field("SDevep_docu", s.Devep_docu);
    field("SMinimi_skill2", s.minimi_skill2, Range{0, Rules::top_training_level});
    field("STEXT_Damage", s.TExt_Damage, flag);
    field("SGem_Current", s.Gem_Current);
    field("Stemp_bosang", s.temp_bosang);
    field("SNewiteminfo", s.Newiteminfo, count);
    field("SBoss_Kill", s.BossKill, Range{0, Rules::boss_beaten_today});
    field("Sitem_Material", s.item_material, count);
    field("SBonus_farminfo", s.bonus_farminfo);
    field("STower_wakeup", s.Tower_Wakeup, Range{0, Rules::top_wakeup_level});
    field("SBoss_time", s.Boss_Time, count);
    field("SPick_mode", s.Pick_mode);
    field("SMinimi_Awaking", s.Minimi_Awaking, Range{0, Rules::top_archer_awakening});
    field("SSave_ID", s.save_email);
    field("SSave_nick", s.save_nick);
    field("Sinfinity_value", s.infinity_value, amount);
    field("Smy_aliance", s.my_aliance);
    field("SAliance_me", s.Aliance_me);
    field("SAliance_Scroe", s.Aliance_score);
    field("SCuppont", s.Cuppont, flag);
    field("SWeapon_Awake", s.Awake_Weapon, Range{0, Rules::top_weapon_awakening});
    field("SMonth_pakage", s.month_pakage, count);
    field("SPakage_inapp", s.Pakage_inapp);
    field("Sinit_infinity", s.init_infinity);
    field("SHororos", s.Hororos);
    field("Spvp_num", s.PVP_num, count);
    field("Spvp_reward", s.Pvp_reward, count);
    field("Sisland_", s.Island_, flag);
    field("Sisland_tower", s.Island_tower, count);
    field("Sisland_tower_up", s.Island_tower_up, Range{0, 100});
    field("Sstone_status", s.stone_statue);
    field("SUpjoock", s.Upjoock);
    field("SGold_time", s.Gold_time, Range{0, Rules::gold_waves_a_day});
    field("SOwed_gifts", s.owed_gifts);
    field("SOwed_points", s.owed_points);
    field("SAwards_seen", s.awards_seen);
}

namespace {

template <std::size_t size>
void cap_each(std::array<int, size>& counts, const std::array<int, size>& caps) {
    for (std::size_t i = 0; i < size; ++i) counts[i] = std::min(counts[i], caps[i]);
}

/// Applies the limits that differ between the entries of one array.
void cap_counts(PlayerState& state) {
    auto grade_caps = filled<castle_tower_count>(Rules::top_grade);
    grade_caps[castle_index] = Rules::top_castle_grade;
    cap_each(state.tower_util_up, grade_caps);
    cap_each(state.Town_int, Rules::town_caps);
    cap_each(state.Mock_num, Rules::ranch_caps);
    cap_each(state.ship_num, Rules::ship_caps);
    cap_each(state.Island_tower, island_guard_caps);
    // The floor comes after the town caps, so a record with 0 citizens still ends with the
    // starting number.
    state.Town_int[town_citizens] = std::max(state.Town_int[town_citizens], Rules::starting_citizens);
    state.Newiteminfo[equip_glorious_cup] = std::min(state.Newiteminfo[equip_glorious_cup], Rules::top_cup_level);
}

/// Empties each slot that holds what does not fit, or what an earlier slot holds.
void empty_unfit(std::initializer_list<int*> slots, auto&& fits) {
    // Holds the final values of the slots passed so far, so the first of two equal entries keeps
    // its place: 1, 0, 1 becomes 1, 0, empty if both kinds fit. Several empty slots do not clash,
    // as emptying one again changes nothing.
    std::vector<int> placed;
    for (int* slot : slots) {
        if (!fits(*slot) || std::ranges::count(placed, *slot) > 0) *slot = empty_slot;
        placed.push_back(*slot);
    }
}

void check_slots(PlayerState& s) {
    empty_unfit({&s.towerinfo[0], &s.towerinfo[1], &s.towerinfo[2], &s.towerinfo[3]},
                [](int kind) { return kind >= 0 && kind < tower_kind_count; });
    // The item comes from the record, so its bounds are tested before it indexes `Newiteminfo`. An
    // item with a count of 0 cannot stay in a slot either.
    empty_unfit({&s.select_item[0], &s.select_item[1]},
                [&](int item) { return item >= 0 && item < slotted_item_count && s.Newiteminfo[item] > 0; });
    // The bonus slot is listed last, so it is the one emptied when a farm slot already holds the
    // same troop. The search in `field_troops` comes before `kind` is used as an index.
    empty_unfit({&s.farminfo[0], &s.farminfo[1], &s.bonus_farminfo},
                [&](int kind) { return std::ranges::count(field_troops, kind) > 0 && s.unit_population_up[kind] > 0; });
    if (!s.cup_equipped()) s.bonus_farminfo = empty_slot;
}

void fit(std::string& text, int longest) {
    text = utf8::plain(text, longest);
}

/// Keys are only cut: cleaning one would make it another's.
void fit_key(std::string& key, int longest) {
    key = utf8::first(key, longest);
}

void fit_texts(Al_User& user) {
    fit(user.user_name, text_limits::nickname);
    fit_key(user.user_mail, text_limits::account);
}

void fit_texts(PlayerState& s) {
    fit_key(s.save_email, text_limits::account);
    fit_key(s.Hororos, longest_device_mark);
    fit_key(s.Aliance_me, text_limits::alliance_name);
    fit(s.save_nick, text_limits::nickname);
    fit(s.LogOutTime, longest_date);
    fit(s.LoadTime, longest_date);
    if (!s.my_aliance) return;
    My_Aliance& alliance = *s.my_aliance;
    fit_key(alliance.Name, text_limits::alliance_name);
    fit_texts(alliance.My);
    fit(alliance.notice.Title, Al_Notice::longest_title);
    fit(alliance.notice.Content, Al_Notice::longest_content);
    fit(alliance.notice.Name, text_limits::nickname);
    fit(alliance.notice.Intro, Al_Notice::longest_intro);
}

/// A record that was never played holds zeros where a game needs something else.
void replace_blanks(PlayerState& state) {
    if (state.Move_island_z == 0) state.Move_island_z = Rules::island_start_z;
    // Exactly one option may be on, as `apply_damage_numbers` picks a single one. Flags that are
    // all 0, or 1 twice, give way to the default choice.
    if (std::ranges::count(state.TExt_Damage, 1) != 1) state.TExt_Damage = PlayerState{}.TExt_Damage;
}

// A discarded value from `parse` is not an object, so it ends here as nullopt. The repairs come
// after the read because they work on the values it filled in.
std::optional<PlayerState> read_state(const Json& json) {
    PlayerState state;
    if (!json.is_object() || !json_fields::read(json, state)) return std::nullopt;
    cap_counts(state);
    check_slots(state);
    replace_blanks(state);
    fit_texts(state);
    return state;
}

Json parse(std::string_view text) {
    constexpr int deepest_record = 8;  // the alliance's arrays inside the record are the deepest
    // Both tests run before the parser sees the text. 65536 bytes still pass, and one more gives
    // the same discarded value as broken JSON.
    if (text.size() > longest_record || nests_deeper_than(text, deepest_record)) return Json::value_t::discarded;
    return Json::parse(text, nullptr, false);
}

}  // namespace

std::string write_record(const PlayerState& state) {
    PlayerState fitted = state;
    fit_texts(fitted);
    // The `replace` handler writes a substitute for bytes that are not valid UTF-8. The default
    // handler would throw, and nothing would be saved.
    return json_fields::write<Json>(fitted).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<PlayerState> read_record(std::string_view text) {
    const Json json = parse(text);
    const auto round = json.find("Sround");
    // Judges the raw value, because the field's range would lift a round of 0 to 1 and make a
    // blank record look played. `find` gives `end()` for anything but an object, and `is_number`
    // has to come before `get`, which throws on a string.
    if (round == json.end() || !round->is_number() || round->get<double>() < 1) return std::nullopt;
    return read_state(json);
}

// The test is the full reader, which is why `load_local_save` can dereference the result of
// `read_record` on a loaded text without a check.
const RecordKind save_record_kind{.is_record = [](const std::string& text) { return read_record(text).has_value(); },
                                  .longest = longest_record};

// With no test of the round, `{}` gives a new game, while text that is not a JSON object still
// gives nullopt.
std::optional<PlayerState> new_game_with(std::string_view text) {
    return read_state(parse(text));
}
