/*
 * Manages the charges, timing and buttons of the tower skills for a round. Round_start refills the
 * charges and shows the buttons; Shot spends a charge, switches the skill on for the kind's towers
 * and schedules Shot_stop, which switches it off and frees the button. Round_end runs the same
 * stop for every kind.
 */
#include "battle/defences/tower_skil.h"

#include "battle/defences/electric.h"
#include "battle/defences/set_upgread.h"
#include "core/game_manger.h"

namespace {

constexpr float skill_duration = 10;  // for the golems, per level
constexpr float electric_power_per_level = 0.2f;

}  // namespace

void Tower_skil::Round_start(std::span<const int> towerinfo, float ele_damage) {
    Tower_skill.fill(charges_per_round);
    Tower_skill_on.fill(true);
    if (const int power = GAMM->Tower_skill[tower_electric]; power > 0) {
        // Each skill level adds a fifth: damage 100 at level 3 becomes 100 * 0.2 * 3 + 100 = 160.
        for (ElectricBolt* bolt : Electric_Tower)
            bolt->setDamage(ele_damage * electric_power_per_level * float(power) + ele_damage,
                            GAMM->Tower_Wakeup[index_of_tower(tower_electric)]);
    }
    for (const int kind : towerinfo) {
        if (kind == empty_slot || kind == tower_balista || kind == tower_catapult) continue;
        Tower_UI[kind] = GAMM->Tower_skill_Active[kind] > 0;
    }
}

void Tower_skil::Round_end() {
    Tower_UI.fill(false);
    for (int kind = 0; kind < tower_kind_count; ++kind) Shot_stop(kind);
}

void Tower_skil::Shot(int kind) {
    // The second test keeps a press during a running skill from spending a charge.
    if (Tower_skill[kind] <= 0 || !Tower_skill_on[kind]) return;
    --Tower_skill[kind];
    Tower_skill_on[kind] = false;
    const int level = GAMM->Tower_skill_Active[kind];
    for (setUpgread* tower : towers[kind]) tower->skill_on(level);
    pending_stops_[kind] = after(duration(kind), [this, kind] { Shot_stop(kind); });
    pressed_at_[kind] = scene().time.game;
}

float Tower_skil::time_left(int kind) const {
    // Four seconds into a ten-second skill this gives 1 - 0.4 = 0.6.
    return Tower_skill_on[kind] ? 0 : 1 - clamp01(float(scene().time.game - pressed_at_[kind]) / duration(kind));
}

float Tower_skil::duration(int kind) const {
    // A golem skill at level 3 lasts 30 seconds; the other kinds get 10 at any level.
    return skill_duration * float(is_golem(kind) ? GAMM->Tower_skill_Active[kind] : 1);
}

void Tower_skil::Shot_stop(int kind) {
    // When the round ends early, the scheduled stop must go too, or it could cut short a skill
    // pressed in the next round.
    pending_stops_[kind].cancel();
    Tower_skill_on[kind] = true;
    for (setUpgread* tower : towers[kind]) tower->skill_off();
}
