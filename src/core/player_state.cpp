/*
 * Works out the figures a battle starts with from the player's stored levels, grades and items,
 * without changing them. Damage and health begin in `at_level`, then damage takes the factors that
 * apply to its owner. `squad_size` builds on `troop_on` and `cup_equipped`. Kinds and slots index
 * arrays unchecked, so callers must pass valid ones.
 */
#include "core/player_state.h"

#include <algorithm>

namespace {

constexpr int minimi_per_grade = 3;
constexpr float hero_health_per_grade = 200;
constexpr float hero_damage_per_grade = 20;
constexpr float wall_health_per_alliance_level = 0.05f;

// Level 1 already adds one rate: a new stone tower has 5 + 2 × 1 = 7 before its factors.
float at_level(auto base, auto rate, int level) {
    return float(base) + float(rate) * float(level);
}

float with_weapon_and_items(const PlayerState& state, int kind, float damage) {
    const Item_index item = kind == minimi_archer ? item_archer_damage : item_troop_damage;
    return damage * Rules::weapon_inc[state.weapon_up[kind]] * state.minimi_plus[kind] * state.iteminfo[item];
}

}  // namespace

int PlayerState::alliance_skill(Alliance_skill_slot slot) const {
    return !Aliance_me.empty() && my_aliance ? my_aliance->Skill[slot] : 0;
}

bool PlayerState::developed(int project) const {
    return (project < first_coast_project ? Forest_devel[project] : Sea_devel[project - first_coast_project]) == 1;
}

bool PlayerState::has_tower(int tower_kind) const {
    return std::ranges::count(towerinfo, tower_kind) > 0;
}

bool PlayerState::has_second_copy(int tower_slot) const {
    // Slot 1 gains its copy at castle grade 2, slot 2 at grade 3; the outer slots never do.
    return (tower_slot == 1 || tower_slot == 2) && tower_util_up[castle_index] > tower_slot;
}

int PlayerState::troop_on(int unit_slot) const {
    return unit_slot == bonus_unit_slot ? bonus_farminfo : farminfo[unit_slot];
}

bool PlayerState::cup_equipped() const {
    return Newiteminfo[equip_glorious_cup] > 0 && std::ranges::count(select_item, equip_glorious_cup) > 0;
}

int PlayerState::squad_size(int unit_slot) const {
    const int kind = troop_on(unit_slot);
    // `empty_slot` is -1, so it must be caught before it indexes the grades.
    if (kind == empty_slot) return 0;
    if (unit_slot != bonus_unit_slot) return minimi_per_grade * unit_population_up[kind];
    // The lower of cup level and squad grade counts: a cup of 1 with a squad of grade 3 sends 3
    // minimi, not 9.
    return cup_equipped() ? minimi_per_grade * std::min(Newiteminfo[equip_glorious_cup], unit_population_up[kind]) : 0;
}

float PlayerState::tower_damage(int tower_kind) const {
    const int index = index_of_tower(tower_kind);
    return at_level(Rules::towerbase[index], Rules::towerrate[index], tower_damage_up[index]) * Tower_plus[tower_kind] *
           iteminfo[item_tower_damage];
}

float PlayerState::cannon_damage() const {
    // `Tower_plus` has no part here: it starts with the stone tower and has no entry for the
    // castle.
    return at_level(Rules::towerbase[castle_index], Rules::towerrate[castle_index], tower_damage_up[castle_index]) *
           iteminfo[item_tower_damage];
}

float PlayerState::squad_damage(int kind) const {
    return with_weapon_and_items(*this, kind,
                                 at_level(Rules::unitDMGbase[kind], Rules::unitDMGrate[kind], unit_damage_up[kind]));
}

float PlayerState::squad_health(int kind) const {
    return at_level(Rules::unitHPbase[kind], Rules::unitHPrate[kind], unit_damage_up[kind]);
}

float PlayerState::hero_damage(int kind) const {
    const float by_level = at_level(Rules::heroDMGbase[kind], Rules::heroDMGrate[kind], hero_damage_up[kind]);
    // The grade bonus joins before the factors, so they multiply it too: a sword hero of level 1
    // and grade 2 brings 7 + 7 + 20 = 34 to them.
    return with_weapon_and_items(*this, kind, by_level + hero_damage_per_grade * float(hero_util_up[kind] - 1));
}

float PlayerState::hero_health(int kind) const {
    return at_level(Rules::heroHPbase[kind], Rules::heroHPrate[kind], hero_damage_up[kind]) +
           hero_health_per_grade * float(hero_util_up[kind] - 1);
}

float PlayerState::wall_health_factor() const {
    return 1 + wall_health_per_alliance_level * float(alliance_skill(alliance_wall_health));
}
