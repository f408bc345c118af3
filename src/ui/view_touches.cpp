/*
 * Sorts fingers into those that began on a control and those that began on the world, and acts on
 * the latter. While `Drag_flag` is set they pan the camera and may count as taps; otherwise, with
 * `dragon_rotation` set, they steer the dragon. Nothing moves while the screen is staged.
 */
#include "ui/view_touches.h"

#include "battle/allies/dragons/flight_controls.h"
#include "platform/scene/scene.h"
#include "platform/visuals/camera_shaker.h"
#include "platform/widgets/canvas.h"
#include "ui/camera_rig.h"
#include "ui/frame.h"
#include "ui/kingdom_stops.h"

namespace {

constexpr double double_tap_seconds = 0.4;
// In pixels.
constexpr float tap_slack = 30;
constexpr float dragon_dead_zone = 50;

}  // namespace

void ViewTouches::on_frame() {
    for (const Touch& touch : scene().input.touches) {
        if (!touch.began) continue;
        // The control that it lands on may be gone by the end of a quick tap.
        const bool on_control = canvas->holds(touch.finger) || canvas->covers(touch.start);
        if (!on_control) finger_on_world_ = touch.finger;
        // The remembered number is not cleared when a finger lifts, so a new touch with the same
        // number on a control must clear it.
        if (on_control && finger_on_world_ == touch.finger) finger_on_world_ = -1;
    }

    const Touch* touch = world_touch();
    if (!touch || screen->staged()) return;
    if (screen->Drag_flag) {
        // Dividing by the screen's height makes the pan independent of resolution.
        rig->pan(touch->moved / scene().input.screen.y);
        if (touch->ended && distance(touch->position, touch->start) < tap_slack) note_tap(touch->position);
    } else if (screen->dragon_rotation) {
        turn_dragon(*touch);
    }
}

const Touch* ViewTouches::world_touch() const {
    const std::vector<Touch>& touches = scene().input.touches;
    if (touches.empty() || touches.size() > 2) return nullptr;
    return touches.back().finger == finger_on_world_ ? &touches.back() : nullptr;
}

void ViewTouches::turn_dragon(const Touch& touch) {
    const Vec2 pull = touch.position - touch.start;
    if (length(pull) < dragon_dead_zone || !screen->joys) return;
    object().need<CameraShaker>().shakeshake = false;
    screen->joys->dragon_rotation(normalised(pull).x);
}

void ViewTouches::note_tap(Vec2 place) {
    const double now = scene().time.real;
    const bool is_second = now - last_tap_time_ < double_tap_seconds && distance(place, last_tap_) < 2 * tap_slack;
    last_tap_ = place;
    // After a double tap the time is set back to -1, so a quick third tap starts a new pair and
    // does not count as another double.
    last_tap_time_ = is_second ? -1 : now;
    if (is_second && screen->in_kingdom()) stops->Pick_mod(place);
}
