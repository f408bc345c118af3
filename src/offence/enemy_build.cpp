/*
 * Runs an enemy building: init_build gives it health and, if it owns an arrow, starts the shooting
 * loop, while damage leads to its fall and, for the castle, to victory.
 */
#include "offence/enemy_build.h"

#include "offence/lobbed_shots.h"
#include "offence/offence_manager.h"

namespace {

constexpr float reload_seconds = 0.81f;
constexpr float arrow_reach = 5;

}  // namespace

void Enemy_Build::init_build(float HP, float damage) {
    health.restore(HP);
    parti->hide();
    Damage = damage;
    if (Arrow) start(shooting_, Arrow_Attack());
}

Routine Enemy_Build::Arrow_Attack() {
    for (;; co_await next_frame()) {
        Arrow_time += frame_time();
        // The building has one arrow, so a shot waits for both the reload and the arrow's return.
        // Time keeps adding up without a target, so the first unit to come in reach can be shot at
        // immediately.
        if (Arrow_time <= reload_seconds || Arrow->shown()) continue;
        Object* target = pick_target();
        if (!target) continue;
        OFM->sound(OffenceClip::arrow);
        Arrow->fly(position(), target, Damage, &object());
        Arrow_time = 0;
    }
}

/// The newest unit in reach is spared, unless it is alone.
Object* Enemy_Build::pick_target() const {
    const Found<Object> near = scene().physics.overlap(position(), arrow_reach, masks::allies);
    return near.empty() ? nullptr : near[random().range(0, int(near.size()) - 1)];
}

void Enemy_Build::Build_Damage(float damage) {
    if (health.take(damage)) Death();
}

void Enemy_Build::Death() {
    play_over(*parti, position());
    hide();
    OFM->ca_sound(Offence_Manager::Fallen::enemy_building);
    if (Catles) OFM->Victory();
}
