/*
 * Moves the camera by jump, glide, follow or drag. The first three begin by taking over, which
 * ends whatever was moving the camera before, so two movements never compete. A drag starts no
 * movement of its own: it shifts the camera from the last pose and is refused during a glide, a
 * follow or while something carries the camera.
 */
#include "ui/camera_rig.h"

#include "platform/visuals/camera.h"
#include "platform/visuals/camera_shaker.h"

namespace {

constexpr float glide_seconds = 0.6f;
/// How high a glide arcs for each unit of its length, to clear the roofs and hills on the way.
constexpr float glide_arc = 0.15f;
/// The ground that a drag of one screen height covers.
constexpr float pan_per_screen = 22;

// The position is an offset from the followed unit here, not a place in the world.
constexpr layout::CameraPose follow_camera{{0, 12, -10}, {40, 0, 0}, 80};

}  // namespace

void CameraRig::on_wire() {
    camera_ = &object().need<Camera>();
}

void CameraRig::take_over(const layout::CameraPose& pose, PanRange range) {
    // The camera is detached before a new pose is written, so that the pose is not taken relative
    // to its carrier.
    if (object().parent()) object().detach();
    object().need<CameraShaker>().shakeshake = false;
    glide_.stop();
    followed_ = nullptr;
    pose_ = pose;
    range_ = range;
    panned_ = {};
}

void CameraRig::place(Vec3 position, Quat rotation, float field_of_view, float lean) {
    object().set_position(position).set_rotation(rotation);
    camera_->field_of_view = field_of_view;
    camera_->lean = lean;
}

void CameraRig::jump_to(const layout::CameraPose& pose, PanRange range) {
    take_over(pose, range);
    place(pose.position, euler(pose.angles), pose.field_of_view, pose.lean);
}

void CameraRig::glide_to(const layout::CameraPose& pose, PanRange range) {
    take_over(pose, range);
    start(glide_, glide());
}

/// By steps rather than game time, so that the speed and a pause make no difference.
Routine CameraRig::glide() {
    const Vec3 from = position();
    const Quat from_rotation = object().rotation();
    const float from_field = camera_->field_of_view, from_lean = camera_->lean;
    const int steps = int(glide_seconds * SceneTime::steps_per_second);
    // Being attached to a carrier ends the glide early, which leaves the camera to the carrier.
    for (int step = 1; step <= steps && !object().parent(); ++step) {
        const float share = smooth(float(step) / float(steps));
        // The factor 4s(1 - s) is 0 at both ends and 1 at the middle, so a glide of 40 units rises
        // by 0.15 * 40 = 6 halfway and still lands exactly on the pose.
        const float lift = 4 * share * (1 - share) * glide_arc * distance(from, pose_.position);
        place(blend(from, pose_.position, share) + axis_y * lift, blend(from_rotation, euler(pose_.angles), share),
              blend(from_field, pose_.field_of_view, share), blend(from_lean, pose_.lean, share));
        co_await next_frame();
    }
}

void CameraRig::follow(Object& unit) {
    take_over(follow_camera, {});
    followed_ = &unit;
    // Places the camera at once instead of waiting for the next late frame.
    on_late_frame();
}

void CameraRig::on_late_frame() {
    // A carrier ends the follow for good; it does not resume after the camera is detached.
    if (object().parent()) followed_ = nullptr;
    if (in_play(followed_))
        place(followed_->position() + pose_.position, euler(pose_.angles), pose_.field_of_view, pose_.lean);
}

void CameraRig::pan(Vec2 drag) {
    if (followed_ || glide_.running() || object().parent()) return;
    // Dragging right moves the camera left, so the ground goes with the finger. From rest, a drag
    // of 0.5 asks for -11 and stops at range_.low.x if that is nearer.
    panned_ = glm::clamp(panned_ + Vec2{-drag.x, drag.y} * pan_per_screen, range_.low, range_.high);
    object().set_position(pose_.position + euler(0, pose_.angles.y, 0) * Vec3{panned_.x, 0, panned_.y});
}
