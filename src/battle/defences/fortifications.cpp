/*
 * Shows and arms the extra defences that awakening levels from 4 upwards bring, and hides them all
 * again after the round. Traps are counted out by level from prepared lists, while the golems are
 * single objects that are simply shown.
 */
#include "battle/defences/fortifications.h"

#include "battle/allies/char_ally.h"
#include "battle/bosses/move_fire.h"
#include "battle/defences/test_wall.h"
#include "battle/defences/traps.h"

namespace {

constexpr float stone_swing_share = 0.1f;

/// Shows `step` traps at level 4, twice as many at 5 and all of them at 6, and gives those.
template <class Trap>
std::span<Trap* const> show_for_level(const std::vector<Trap*>& traps, int wakeup, int step) {
    // Level 3 and below give no steps. With a step of 3, level 5 gives two steps and so six traps,
    // or fewer if the list is shorter.
    const int steps = std::max(0, wakeup - Fortifications::first_level + 1);
    const int count = steps > 2 ? int(traps.size()) : std::min(step * steps, int(traps.size()));
    show_first(traps, count);
    return std::span(traps).first(count);
}

}  // namespace

void Fortifications::raise_castle_traps(int wakeup, float damage) {
    for (Catle_trap* trap : show_for_level(Trap_Catle, wakeup, 3)) trap->start_trap(damage);
}

void Fortifications::raise(int kind, int wakeup, float damage) {
    // Returns before touching anything, so what an earlier call has raised stays up until `lower`.
    if (wakeup < first_level) return;
    switch (kind) {
        case tower_balista:
            for (Trap_balista* trap : show_for_level(Balista, wakeup, 2)) trap->Set_Damage(damage);
            break;
        case tower_catapult:
            for (Trap_rock* trap : show_for_level(Gongsung, wakeup, 3)) trap->Set_Damage(damage);
            break;
        case tower_stone_golem:
            Stone_Golem->show();
            // The stone golem swings with a tenth of the damage, 20 out of 200, whereas the ice
            // golem gets it whole.
            Stone_Golem->Set_Swing(Damage_source::stone_golem, damage * stone_swing_share);
            break;
        case tower_ice_golem:
            Ice_Golem->show();
            Ice_Golem->Set_Swing(Damage_source::ice_golem, damage);
            break;
        case tower_fire_golem:
            Fire_Golem->show();
            for (Object* child : Fire_Golem->children())
                if (auto* flame = child->get<Move_fire>()) flame->Move_Fi(damage);
            break;
    }
}

void Fortifications::lower() {
    hide_all(Trap_Catle);
    hide_all(Balista);
    hide_all(Gongsung);
    // The healers are shown by the heal beam's `setDamage`, not by `raise`, but are put away here
    // with the rest.
    hide_all(Heal_unit);
    Stone_Golem->hide();
    Ice_Golem->hide();
    Fire_Golem->hide();
}
