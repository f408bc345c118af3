/*
 * Matches the castle on screen to the player's saved state, then arms and disarms its weapons
 * around a round. Dressing reads grades, slots and awakenings from the game manager and decides
 * which prepared objects are shown and where they stand. Readying dresses first and then hands out
 * damage, because some later steps pick their weapons by whether they are shown. Resting ends the
 * round for the skill bar and the shown towers, and puts away the flying archers.
 */
#include "battle/defences/defences.h"

#include "battle/defences/set_upgread.h"
#include "battle/defences/test_wall.h"
#include "battle/defences/tower_skil.h"
#include "battle/defences/waking_archer.h"
#include "battle/defences/wall_archer.h"
#include "battle/defences/wall_guns.h"
#include "content/allies/troops.h"
#include "content/defences/castle.h"
#include "core/game_manger.h"
#include "platform/visuals/model_view.h"

namespace {

// Indexed by the castle's grade itself, not grade minus one, so grade 4 shows two cannons and
// grade 5 shows four.
constexpr std::array cannons_by_grade{0, 0, 0, 0, 2, 4};
constexpr int first_archers = 9, archers_per_grade = 3;
constexpr int awakening_per_turret = 2;

/// The skill bar's own figure for the electric tower, in which the bonuses raise only the part that levels give.
float electric_figure(const GameManger& state) {
    constexpr int index = index_of_tower(tower_electric);
    return float(Rules::towerbase[index]) + Rules::towerrate[index] * float(state.tower_damage_up[index]) *
                                                state.Tower_plus[tower_electric] * state.iteminfo[item_tower_damage];
}

// Without a place the tower is hidden and keeps its last position.
void stand(setUpgread& tower, const Object* place) {
    if (place) tower.object().set_position(place->position());
    tower.set_shown(place != nullptr);
}

}  // namespace

void GameManger::ready_defences() {
    scene().sole<Defences>().ready();
}

void GameManger::rest_defences() {
    scene().sole<Defences>().rest();
}

void Defences::dress() {
    const int grade = gameManger->tower_util_up[castle_index];
    Wall->model = &models::castle_wall(grade);
    keep->model = &models::castle(grade);
    show_first(Canon, cannons_by_grade[grade]);
    place_towers();
    dress_combination();
    dress_archers();
}

// Grades count from 1 here, so a placed tower needs at least grade 1: grade 3 gives
// `tower_prep[kind][2]`, while grade 0 would index before the array.
setUpgread* Defences::tower_on(int slot) const {
    const int kind = gameManger->towerinfo[slot];
    return kind == empty_slot ? nullptr : tower_prep[kind][gameManger->tower_util_up[index_of_tower(kind)] - 1];
}

// Goes by kind rather than by slot, so that the towers of kinds without a slot are hidden too. If
// a kind stood in several slots, the first would win.
void Defences::place_towers() {
    for (int kind = 0; kind < tower_kind_count; ++kind) {
        const int slot = int(std::ranges::find(gameManger->towerinfo, kind) - gameManger->towerinfo.begin());
        const bool placed = slot < tower_slot_count;
        // `placed` is tested first because `tower_on` must not be asked about a slot past the end.
        // Of a placed kind, just the model of the current grade is shown.
        for (setUpgread* tower : tower_prep[kind])
            stand(*tower, placed && tower == tower_on(slot) ? tower_place[slot] : nullptr);
        // `second_place` may be null for a slot, and then the copy is hidden even if the player
        // has it.
        stand(*tower_prep_bonus[kind], placed && gameManger->has_second_copy(slot) ? second_place[slot] : nullptr);
    }
}

void Defences::dress_archers() {
    // Two population upgrades, for example, give 9 + 3 * 2 = 15 archers.
    show_first(MiniarcherS, first_archers + archers_per_grade * gameManger->unit_population_up[minimi_archer]);
    for (Wall_archer* archer : MiniarcherS) archer->wear(models::wall_archer(gameManger->weapon_up[minimi_archer]));
    // Whole division: awakening 3 still shows one turret, and awakening 4 shows two.
    show_first(Trruet, gameManger->Minimi_Awaking[archer_awakening] / awakening_per_turret);
}

void Defences::ready() {
    // Has to come first, since `ready_combination` arms the catapults that are shown at that
    // moment.
    dress();
    TWall->RoundStart();
    for (int slot = 0; slot < tower_slot_count; ++slot) {
        const int kind = gameManger->towerinfo[slot];
        if (kind == empty_slot) continue;
        tower_on(slot)->SetUp(gameManger->tower_damage(kind));
        // The second copy gets the same damage as the first, not a share of it.
        if (gameManger->has_second_copy(slot)) tower_prep_bonus[kind]->SetUp(gameManger->tower_damage(kind));
    }
    for (setUpgread* cannon : Canon) cannon->SetUp(gameManger->cannon_damage());
    ready_combination();
    ready_archers();
    skills->Round_start(gameManger->towerinfo, electric_figure(*gameManger));
}

void Defences::dress_combination() {
    const auto grade_of = [&](int kind) {
        return gameManger->has_tower(kind) ? gameManger->tower_util_up[index_of_tower(kind)] : 0;
    };
    // Walks through every grade so that the sets of other grades are cleared. A grade 2 catapult
    // with a grade 4 stone tower shows 4 - 1 = 3 from the second set. Without a catapult its grade
    // is 0, which matches no set.
    for (int grade = 1; grade <= Rules::top_grade; ++grade)
        show_first(Plus_Tusuc[grade - 1], grade == grade_of(tower_catapult) ? grade_of(tower_stone) - 1 : 0);
}

void Defences::ready_combination() {
    for (const auto& catapults : Plus_Tusuc)
        for (setUpgread* catapult : catapults)
            if (catapult->shown()) catapult->SetUp(gameManger->tower_damage(tower_catapult));
}

void Defences::ready_archers() {
    const float damage = gameManger->squad_damage(minimi_archer);
    for (Wall_archer* archer : MiniarcherS)
        for (Wall_arrow* arrow : archer->shooter) arrow->setDamage(damage, 0);
    // Hidden turrets, griffins and drakes get their damage as well, so it is in place before any
    // of them is shown below.
    for (Archer_Cannon* turret : Trruet) turret->setting_damge(damage);
    for (Waking_Archer* griffin : Griffin_) griffin->setup_Damage(damage);
    for (Waking_Archer* drake : Drake_) drake->setup_Damage(damage);

    const int awakening = gameManger->Minimi_Awaking[archer_awakening];
    const bool drakes = awakening >= Rules::top_archer_awakening;
    // Below the top awakening there is one griffin per level; at the top the drakes replace them
    // altogether.
    show_first(Griffin_, drakes ? 0 : awakening);
    show_first(Drake_, drakes ? int(Drake_.size()) : 0);
}

void Defences::rest() {
    skills->Round_end();
    // Covers what the skill bar holds in `towers`, and skips hidden towers.
    for (const auto& kind : skills->towers)
        for (setUpgread* tower : kind)
            if (tower->shown()) tower->Round_end();
    hide_all(Griffin_);
    hide_all(Drake_);
}
