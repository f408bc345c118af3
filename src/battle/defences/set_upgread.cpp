/*
 * Passes a round's damage and awakening level to the weapons, golems and fortifications of one
 * tower, and later the round's end and the skill's start and stop. SetUp refreshes the stored
 * level first, because the calls after it use that value.
 */
#include "battle/defences/set_upgread.h"

#include "battle/allies/char_ally.h"
#include "battle/defences/defence_weapon.h"
#include "battle/defences/fortifications.h"
#include "core/game_manger.h"

void setUpgread::SetUp(float Up) {
    if (NoWake) real_wakeup = GM->Tower_Wakeup[what_wakeup];
    for (DefenceWeapon* weapon : slot_objects) weapon->setDamage(Up, real_wakeup);
    for (CharAlly* golem : golems) {
        // Golems are scattered over x 3 to 20 and z 3 to 6, keeping their own height.
        golem->object().set_position({random().range(3.f, 20.f), golem->position().y, random().range(3.f, 6.f)});
        golem->setDamage(Up, real_wakeup);
        golem->show();
    }
    // Subtracting the index of tower kind 0 makes the castle index count from the first tower.
    fortifications->raise(what_wakeup - index_of_tower(0), real_wakeup, Up);
}

void setUpgread::Round_end() {
    for (DefenceWeapon* weapon : slot_objects) weapon->round_end();
    hide_all(golems);
}

void setUpgread::skill_on(int level) {
    for (DefenceWeapon* weapon : skill_weapons) weapon->Multi_on(level);
    for (CharAlly* golem : golems) golem->Golem_skill_on(level);
}

void setUpgread::skill_off() {
    for (DefenceWeapon* weapon : skill_weapons) weapon->Multi_off();
    for (CharAlly* golem : golems) golem->Golem_skill_off();
}
