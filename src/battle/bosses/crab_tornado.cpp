/*
 * Steers a tornado frame by frame towards its prey, or towards a spot on the wall while no ally is
 * in sight, dealing a small share of its damage in each frame of contact. The loop runs until
 * chase() or assault_wall() gives false.
 */
#include "battle/bosses/crab_tornado.h"

#include "battle/allies/ally_unit.h"
#include "battle/defences/test_wall.h"

namespace {

constexpr float life = 20, speed = 1;
constexpr float sight = 30, radius = 5, nearest = 0.1f;
constexpr float share_per_frame = 0.01f;

}  // namespace

void crab_tornado::Crab_tornado(float Damage) {
    Wall_s = wall_test->position() + axis_x * random().range(-5.f, 5.f);
    damage = Damage;
    cooltime = 0;
    start(whirling_, Tonado_start());
}

Routine crab_tornado::Tonado_start() {
    for (;; co_await next_frame()) {
        // Damage is dealt per frame and not per second, so without this a halted clock would not
        // stop it.
        if (frame_time() == 0) continue;
        if (!sel_target && (sel_target = any_ally_near(scene(), position(), sight))) continue;
        cooltime += frame_time();
        if (!(sel_target ? chase() : assault_wall())) break;
    }
    sel_target = nullptr;
    hide();
}

bool crab_tornado::chase() {
    // Giving true with the prey cleared keeps the tornado alive, and the next frame looks for
    // another.
    if (!sel_target->active()) {
        sel_target = nullptr;
        return true;
    }
    drift_towards(sel_target->position());
    if (cooltime >= life) return false;
    // The hurt falls with distance: damage 1000 takes 2 a frame at distance 5 and 100 at 0.1. The
    // floor of 0.1 also prevents a division by zero.
    for (AllyUnit* ally : allies_near(scene(), position(), radius))
        ally->Damage_unit(damage * share_per_frame / std::max(distance(position(), ally->position()), nearest));
    return true;
}

bool crab_tornado::assault_wall() {
    // Height is left out because drift_towards() never changes it.
    if (level_distance(position(), Wall_s) > nearest) {
        drift_towards(Wall_s);
        return true;
    }
    if (cooltime >= life) return false;
    wall_test->Small_DMG(damage * share_per_frame);
    return true;
}

void crab_tornado::drift_towards(Vec3 point) {
    object().move_towards(with_y(point, position().y), speed * frame_time());
}
