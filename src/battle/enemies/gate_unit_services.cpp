/*
 * Serves the units in battle with damage numbers, camera changes and pets raised from kills.
 * Numbers and pets come from fixed pools: the number methods return null when none may be shown,
 * and a pet without a free object is left out.
 */
#include "battle/allies/ally_slime.h"
#include "battle/allies/char_ally.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/damage_number.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/enemy_unit.h"
#include "core/game_manger.h"
#include "ui/frame.h"

namespace {

/// The options limit how many numbers of a pool may show at once.
template <class FullPool>
DamageNumber* free_number(std::span<DamageNumber* const> pool, int allowed, FullPool& known) {
    // Saves searching a full pool on every hit; a changed limit makes the search run again.
    if (known.full && known.allowed == allowed) return nullptr;
    DamageNumber* found = first_hidden(pool.first(std::min(pool.size(), std::size_t(allowed))));
    known = {.full = !found, .allowed = allowed};
    return found;
}

}  // namespace

DamageNumber* Enemy_Gate::return_Attack_text() const {
    return free_number(Damage_T, gameManger->current_damage_t, full_pools_[0]);
}

DamageNumber* Enemy_Gate::return_Cri_text() const {
    return free_number(cri_Damage_T, gameManger->Current_Cridamage_t, full_pools_[1]);
}

int Enemy_Gate::view() const {
    return frame->camera_view;
}

void Enemy_Gate::camera_change(int view) {
    for (EnemyUnit& enemy : scene().active<EnemyUnit>()) enemy.Camera_chang(view);
    for (AllyUnit* pet : Mypet_list) pet->Camera_chang(view);
}

void Enemy_Gate::Mypet_Awake(bool what, const Object& current_transform, float hp, float damage, bool Great) {
    // The kill that raises a pet may also have won the round.
    const Enemy_pool* pool = in_round() ? My_pet[what ? 0 : Great ? 2 : 1] : nullptr;
    Object* taken = pool ? first_hidden(*pool) : nullptr;
    if (!taken) return;
    AllyUnit& pet = taken->need<AllyUnit>();
    // A reused pet may still be listed from an earlier life, and a second entry would pass it each
    // camera change twice.
    if (std::ranges::find(Mypet_list, &pet) == Mypet_list.end()) Mypet_list.push_back(&pet);
    pet.show();
    if (what)
        taken->need<AllySlime>().initUnit(hp, damage, Wall->position(), current_transform);
    else
        taken->need<CharAlly>().initunit_undead(hp, damage, current_transform);
    // A pet raised now missed earlier camera changes, so it is given the current view.
    pet.Camera_chang(view());
}
