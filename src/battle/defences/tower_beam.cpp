/*
 * Runs a beam through its states each unpaused frame: stopped, it counts time until its stop
 * duration has passed; with a target in play, it calls hold; otherwise it lets go and searches.
 * Derived beams supply search and hold, and can use follow to aim and stretch the object.
 */
#include "battle/defences/tower_beam.h"

#include "core/game_manger.h"
#include "platform/visuals/effect_view.h"

namespace {

constexpr float base_extend_speed = 3, extend_speed_per_level = 2.25f;

}  // namespace

void TowerBeam::Stop_tower() {
    if (!active()) return;
    let_go();
    // The count restarts from zero, so a second stop during the first extends it.
    Start_time = 0;
    GO_start = false;
}

void TowerBeam::on_trigger_enter(Object& /*other*/) {
    if (target) bhp->play();
}

void TowerBeam::let_go() {
    target = nullptr;
    bhp->stop();
    object().set_local_scale({1, 1, rest_length});
}

void TowerBeam::follow(float height, float near_side, float far_side) {
    const Vec3 middle = body_point(*target, height), depth = axis_z * target->object().scale().z;
    // At skill 2 the speed is 3 + 2.25 * 2 = 7.5.
    const float beamExtendSpeed = base_extend_speed + extend_speed_per_level * float(GameManager->Tower_skill[kind_]);
    // The length aims for the far side, while the direction and the hit effect use the near side,
    // so the beam reaches into the target.
    const float distanceToHitPoint = distance(position(), middle + depth * far_side);
    object().set_local_scale(
        {1, 1, blend(object().local_scale().z, distanceToHitPoint, beamExtendSpeed * frame_time())});
    const Vec3 tar_pos = middle - depth * near_side;
    object().look_at(tar_pos);
    bhp->object().set_position(tar_pos);
}

void TowerBeam::on_frame() {
    if (paused()) return;
    if (!GO_start) {
        Start_time += frame_time();
        GO_start = Start_time > stop_duration_;
    } else if (in_play(target)) {
        hold();
    } else {
        // Letting go before the search takes the beam back to its rest length and silences the hit
        // effect, even if no new target turns up.
        let_go();
        search();
    }
}
