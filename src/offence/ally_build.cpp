/*
 * Tracks a barracks from construction to its fall, which is reported by number before the building
 * is hidden.
 */
#include "offence/ally_build.h"

#include "offence/offence_manager.h"

void Ally_Build::init_build(float HP) {
    Detroy_Partcle->hide();
    Build_Particle->restart();
    health.restore(HP);
}

void Ally_Build::unit_damage(float Damage) {
    if (health.take(Damage)) Death();
}

void Ally_Build::Death() {
    off_Mg->Build_Detroy(Build_number);
    play_over(*Detroy_Partcle, position());
    hide();
}
