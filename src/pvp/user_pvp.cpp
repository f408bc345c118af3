/*
 * Makes the armies of the arena out of the player's state or the saves in the database, and turns
 * their levels into numbers. `read_opponents` walks buckets and records, and `read_opponent`
 * accepts a record only if every level table in it is sound, so the formulas can use the grades as
 * they are. `Heros_cal` and `Mini_cal` sum an army up as one power each, while `Cal_HP` and
 * `Cal_DM` give what a single unit enters a match with. Large results are capped at the top of
 * `int`.
 */
#include "pvp/user_pvp.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "core/player_state.h"
#include "core/save_record.h"
#include "core/text_limits.h"
#include "online/failed_read.h"
#include "platform/services/database/snapshot.h"
#include "platform/text/utf8.h"

namespace {

constexpr int health_per_grade = 200;
constexpr float damage_per_grade = 20;
/// Blows in the arena are this much weaker than in a wave.
constexpr float damage_divisor = 30;

/// A whole number as the record reader takes one: a text that spells it is of another kind.
std::optional<int> whole_number(const Snapshot& node) {
    return node.tree().is_number() ? node.integer() : std::nullopt;
}

// Entries are looked up by the keys "0", "1" and so on, and one that is absent fails the whole
// table. On failure `levels` may be half filled, so the caller must drop it.
bool read_levels(const Snapshot& array, ByMinimi<int>& levels, int most = INT_MAX) {
    for (int kind = 0; kind < minimi_kind_count; ++kind) {
        const std::optional<int> level = whole_number(array.child(std::to_string(kind)));
        if (!level || *level < 0 || *level > most) return false;
        levels[kind] = *level;
    }
    return true;
}

/// Says once, by its place, of a text of a sound record that is of another kind and so reads as if it were not there.
void note_texts_of_another_kind(const DbPath& place, const Snapshot& record) {
    for (const char* field : {"SSave_ID", "SSave_nick"})
        if (const Snapshot text = record.child(field); text.exists() && !text.is_text())
            note_other_kind(place.child(field), text.tree());
}

/// In single precision and in this order, or some powers come out one higher.
int power_of_kind(int level, int grade, int weapon) {
    // Level 100, grade 2 and weapon 1 give 100 * 1.2 * 1.1 = 132, then 132 * 0.1, cut down to 13.
    // Weapon 0 skips the last factor, which would make the power zero.
    const int power = saturated(float(level) * (0.1f * float(grade) + 1) * (0.1f * float(weapon) + 1));
    return weapon == 0 ? power : saturated(float(power) * (0.1f * float(weapon)));
}

}  // namespace

// An army with no `shadow_of` comes back unchanged. Otherwise population, hero grades, weapons and
// awakenings are read anew, while the round and the damage levels stay as they were stored. The
// player's state must outlive the army that points to it.
User_pvp User_pvp::up_to_date() const {
    if (!shadow_of) return *this;
    User_pvp army = *this;
    army.Sunit_population_up = shadow_of->unit_population_up;
    army.Shero_util_up = shadow_of->hero_util_up;
    army.SWeapon_Awake = shadow_of->Awake_Weapon;
    std::copy_n(shadow_of->weapon_up.begin(), minimi_kind_count, army.Sweapon_up.begin());
    return army;
}

User_pvp army_of(const PlayerState& player) {
    User_pvp army{.Sround = player.round,
                  .Sunit_damage_up = player.unit_damage_up,
                  .Shero_damage_up = player.hero_damage_up,
                  .shadow_of = &player};
    // Fills in the four tables not set above, so that the list of them is kept in one place.
    return army.up_to_date();
}

FieldRead opponent_fields(std::string start) {
    // Whatever `read_opponent` looks at has to be named here. Without `Sround` or one of the level
    // tables, each record would be refused. The two levels are the buckets and the records in
    // them.
    return {.path = {"Userss"},
            .levels = 2,
            .fields = {"Sgem", "SSave_ID", "SSave_nick", "Sround", "Sunit_damage_up", "Shero_damage_up",
                       "SWeapon_Awake", "Sunit_population_up", "Shero_util_up", "Sweapon_up"},
            .longest_row = longest_record,
            .start = std::move(start),
            .most_rows_visited = most_rows_of_opponents};
}

std::optional<User_pvp> read_opponent(const Snapshot& record) {
    // As the record reader has it, a save has a round of 1 or more.
    const std::optional<int> round = whole_number(record.child("Sround"));
    if (!round || *round < 1) return std::nullopt;
    User_pvp army{
        .Sgem = record.child("Sgem").as_int(), .SSave_ID = record.child("SSave_ID").as_text(), .Sround = *round};
    // One bad table rejects the record. Damage levels have no upper limit, but grades do, as they
    // serve as indexes, for instance into `Rules::weapon_inc`.
    const bool sound = read_levels(record.child("Sunit_damage_up"), army.Sunit_damage_up) &&
                       read_levels(record.child("Shero_damage_up"), army.Shero_damage_up) &&
                       read_levels(record.child("SWeapon_Awake"), army.SWeapon_Awake) &&
                       read_levels(record.child("Sunit_population_up"), army.Sunit_population_up, Rules::top_grade) &&
                       read_levels(record.child("Shero_util_up"), army.Shero_util_up, Rules::top_grade) &&
                       read_levels(record.child("Sweapon_up"), army.Sweapon_up, Rules::top_grade);
    if (!sound) return std::nullopt;
    // Unlike a grade, an awakening that is too high is lowered and not refused.
    for (int& level : army.SWeapon_Awake) level = std::min(level, Rules::top_weapon_awakening);
    // As the record reader has them: a grade starts at 1, and a hero of grade 0 would enter with less than no health.
    for (int& grade : army.Shero_util_up) grade = std::max(grade, 1);
    for (int& grade : army.Sweapon_up) grade = std::max(grade, 1);
    // A nickname with nothing left after cleaning is not taken over, so the default of
    // `SSave_nick` stands.
    if (std::string nickname = utf8::plain(record.child("SSave_nick").text_view(), text_limits::nickname);
        !nickname.empty())
        army.SSave_nick = std::move(nickname);
    return army;
}

std::vector<User_pvp> read_opponents(const Snapshot& buckets) {
    const DbPath top = opponent_fields().path;
    std::vector<User_pvp> armies;
    for (const Snapshot& bucket : buckets.children()) {
        // A bucket without children is noted, and the loop below then has nothing to do.
        if (!bucket.has_children()) note_other_kind(top.child(bucket.key()), bucket.tree());
        for (const Snapshot& record : bucket.children()) {
            const DbPath place = top.child(bucket.key()).child(record.key());
            std::optional<User_pvp> army = read_opponent(record);
            // A refused record is noted by its place and skipped, so it does not cost the others
            // of its bucket.
            if (!army) {
                note_other_kind(place, record.tree());
                continue;
            }
            note_texts_of_another_kind(place, record);
            armies.push_back(std::move(*army));
        }
    }
    return armies;
}

// Converting a double beyond the range of `int` is undefined, so 3e9 becomes 2147483647 here.
// Fractions are cut off, not rounded. The value must not lie below `INT_MIN`, as only the top is
// capped.
int saturated(double value) {
    return int(std::min<double>(value, INT_MAX));
}

int Heros_cal(const User_pvp& army) {
    // A double, as a few powers near `INT_MAX` would overflow an `int`.
    double sum = 0;
    for (const int kind : field_troops)
        sum += power_of_kind(army.Shero_damage_up[kind], army.Shero_util_up[kind], army.Sweapon_up[kind]);
    return saturated(sum / std::size(field_troops));
}

int Mini_cal(const User_pvp& army) {
    double sum = 0;
    int squads = 0;
    for (const int kind : field_troops) {
        // A squad with no population counts neither in the sum nor in the divisor: with squads of
        // power 100 and 50 alone the result is 75. The population takes the place of the grade in
        // the formula.
        if (army.Sunit_population_up[kind] <= 0) continue;
        sum += power_of_kind(army.Sunit_damage_up[kind], army.Sunit_population_up[kind], army.Sweapon_up[kind]);
        ++squads;
    }
    // Without any squad the division would be by zero.
    return squads == 0 ? 0 : saturated(sum / squads);
}

float Cal_HP(const User_pvp& army, bool hero, int kind) {
    if (!hero)
        return float(saturated(Rules::unitHPbase[kind] + Rules::unitHPrate[kind] * double(army.Sunit_damage_up[kind])));
    // The first hero grade adds nothing and grade 3 adds 400. The sum is made in double and capped
    // before it becomes a float.
    return float(saturated(Rules::heroHPbase[kind] + Rules::heroHPrate[kind] * double(army.Shero_damage_up[kind]) +
                           health_per_grade * (army.Shero_util_up[kind] - 1)));
}

float Cal_DM(const User_pvp& army, bool hero, int kind) {
    // For a hero the last two terms make grade 1 add nothing and grade 3 add 40.
    const float damage = hero
                             ? float(army.Shero_damage_up[kind]) * Rules::heroDMGrate[kind] + Rules::heroDMGbase[kind] +
                                   damage_per_grade * float(army.Shero_util_up[kind]) - damage_per_grade
                             : Rules::unitDMGbase[kind] + Rules::unitDMGrate[kind] * float(army.Sunit_damage_up[kind]);
    // With a weapon factor of 1, a damage of 300 comes out as 10. The weapon grade must be a valid
    // index of `weapon_inc`.
    return damage * Rules::weapon_inc[army.Sweapon_up[kind]] / damage_divisor;
}
