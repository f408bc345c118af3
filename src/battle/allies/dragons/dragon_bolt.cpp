/*
 * Flies a bolt straight to a fixed point and blasts there. `set_Start` stores aim and damage
 * before it starts `go_bolt`, which reads them on arrival, and `exp_ok` stays false from launch to
 * blast.
 */
#include "battle/allies/dragons/dragon_bolt.h"

namespace {

constexpr float speed = 18;
constexpr float arrival_distance = 0.1f;
constexpr float blast_radius = 3;
constexpr float spent_seconds = 1;

}  // namespace

void Dragon_bolt::set_Start(Vec3 dir, const Object& pos, float DAM) {
    DMAA = DAM;
    dir_pos = dir;
    exp_ok = false;
    object().set_position(pos.position()).look_at(dir);
    head->restart();
    start(flight_, go_bolt());
}

Routine Dragon_bolt::go_bolt() {
    while (distance(position(), dir_pos) >= arrival_distance) {
        // A target 9 away is reached in half a second.
        object().move_towards(dir_pos, speed * frame_time());
        co_await next_frame();
    }
    hurt_enemies_near(scene(), position(), blast_radius, layerMask, DMAA, what_setAttack);
    head->hide();
    exp->set_position(position()).restart();
    after(spent_seconds, [this] { set_false(); });
    exp_ok = true;
}
