/*
 * Gives the upgrade list, the placement window and the training page one way to read prices,
 * grades, pictures and figures of different things. tables_of picks the arrays and rule tables for
 * a tab, and the other methods index them. The level and grade arrays are spans over the player's
 * state, so writing through level() or grade() changes the state, which must outlive the subject.
 */
#include "menus/subject.h"

#include "content/allies/troops.h"
#include "content/defences/castle.h"
#include "content/defences/towers.h"
#include "core/player_state.h"

namespace {

constexpr float golem_base_health = 250;
constexpr float golem_health_per_damage = 10;

}  // namespace

Subject::Subject(PlayerState& state, int tab, int index)
    : state(state), tab(tab), index(index), tables_(tables_of(state, tab)) {}

Subject::Tables Subject::tables_of(PlayerState& state, int tab) {
    using R = Rules;
    switch (tab) {
        case tab_towers:
            return {state.tower_damage_up, state.tower_util_up, R::towerGoldbase,
                    R::towerGoldrate,      R::towerGembase,     R::towerGemrate};
        case tab_squads:
            return {state.unit_damage_up, state.unit_population_up, R::unitGoldbase, R::unitGoldrate,
                    R::unitGembase,       R::unitGemrate,           R::unitHInfo};
        case tab_heroes:
            return {state.hero_damage_up, state.hero_util_up, R::heroGoldbase, R::heroGoldrate,
                    R::heroGembase,       R::heroGemrate,     R::HeroHInfo};
        default:
            // Weapons leave the level and gold spans empty, so level() and level_price() must not
            // be called for them. Every tab not named above lands here as well.
            return {.grades = state.weapon_up,
                    .gem_base = R::weaponGembase,
                    .gem_rate = R::weaponGemrate,
                    .first_name = R::weaponHInfo};
    }
}

std::vector<Subject> Subject::offered(PlayerState& state, int tab) {
    std::vector<Subject> subjects;
    // The grades array sets how many rows there are. Skipped entries leave gaps, so a subject's
    // index can differ from its position in the result.
    for (int index = 0; index < std::ssize(tables_of(state, tab).grades); ++index) {
        if (tab == tab_towers && state.round < Rules::towerLock[index]) continue;
        if (tab == tab_heroes && index == minimi_archer) continue;
        subjects.emplace_back(state, tab, index);
    }
    return subjects;
}

bool Subject::is_castle() const {
    return tab == tab_towers && index == castle_index;
}

bool Subject::is_golem() const {
    return tab == tab_towers && ::is_golem(kind_of_tower(index));
}

std::int64_t Subject::level_price(std::int64_t level) const {
    return tables_.gold_base[index] + level * tables_.gold_rate[index];
}

double Subject::bulk_price(int count) const {
    // Takes the prices at both ends times half the count. With base 100, rate 10, level 0 and
    // count 10 it is (100 + 200) * 5 = 1500, against 1450 bought singly. The halving is in
    // integers, so the count should be even.
    return double(level_price() + level_price(std::int64_t{level()} + count)) * (count / 2);
}

bool Subject::at_top_grade() const {
    return grade() >= (is_castle() ? Rules::top_castle_grade : Rules::top_grade);
}

int Subject::grade_price() const {
    return tables_.gem_base[index] + grade() * tables_.gem_rate[index];
}

const Subject::Hunt* Subject::lock() const {
    if (tab != tab_weapons || at_top_grade()) return nullptr;
    // Weapon grades count from 1: grade 1 waits for 3333 red slimes, grade 2 for 10 king slimes.
    // The top grade has no entry, which is why it returned above.
    const Hunt& hunt = weapon_hunts[grade() - 1];
    return state.Achievements[hunt.record] < hunt.needed ? &hunt : nullptr;
}

float Subject::stars() const {
    // A castle of grade 1 has 1 star, grade 2 has 1.5 and grade 5 has 3.
    return is_castle() ? float(grade() + 1) / 2 : float(grade());
}

Artwork Subject::picture() const {
    switch (tab) {
        case tab_towers: return is_castle() ? models::castle(grade()) : models::tower(kind_of_tower(index), grade());
        // A squad is drawn with the weapon it carries, so the weapon's grade counts here and not
        // the squad's own.
        case tab_squads: return models::armed_minimi(index, state.weapon_up[index]);
        case tab_heroes: return models::armed_hero(index, grade());
        default: return models::weapon(index, grade());
    }
}

float Subject::damage() const {
    if (tab == tab_squads) return state.squad_damage(index);
    if (tab == tab_heroes) return state.hero_damage(index);
    if (is_castle()) return float(Rules::towerbase[index]) + Rules::towerrate[index] * float(level());
    return state.tower_damage(kind_of_tower(index));
}

float Subject::health() const {
    // Golems are towers, so they must be handled before the next line returns 0. With damage 20
    // and grade 2 the health is 20 * 10 * 2 + 250 = 650.
    if (is_golem()) return damage() * golem_health_per_damage * float(grade()) + golem_base_health;
    if (tab == tab_towers || index == minimi_archer) return 0;
    const float health = tab == tab_squads ? state.squad_health(index) : state.hero_health(index);
    return health * state.iteminfo[item_troop_health];
}
