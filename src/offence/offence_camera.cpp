/*
 * Steers the view by touch. One finger glides it along z, two fingers change the field of view at
 * a steady rate, and `input.pinch` changes it by notches.
 */
#include "offence/offence_camera.h"

#include "platform/visuals/camera.h"
#include "platform/widgets/canvas.h"

namespace {

constexpr float movespeed = 10;  // units, or degrees of view, a second
constexpr float dead_zone = 50;  // pixels
constexpr float least_z = -14, most_z = 5;
constexpr float narrowest_view = 30, widest_view = 80;
constexpr float degrees_a_notch = 4;

}  // namespace

void offence_camera::on_frame() {
    const Input& input = scene().input;
    if (input.pinch != 0)
        cam->field_of_view =
            std::clamp(cam->field_of_view - input.pinch * degrees_a_notch, narrowest_view, widest_view);

    const std::vector<Touch>& touches = input.touches;
    // This stands before the return below, so that a pinch that ends is forgotten even with a
    // finger on the controls; 0 means that none is under way.
    if (touches.size() != 2) preDistance = 0;
    if (std::ranges::any_of(touches, [this](const Touch& touch) { return canvas->holds(touch.finger); })) return;
    if (touches.size() == 1) glide(touches[0]);
    if (touches.size() == 2) pinch(distance(touches[0].position, touches[1].position));
}

void offence_camera::glide(const Touch& touch) {
    const Vec2 pull = touch.position - touch.start;
    if (length(pull) < dead_zone) return;
    // The screen's y runs downwards, so a finger that is drawn down takes the view up the lane.
    const Vec3 next = position() + axis_z * (normalised(pull).y * movespeed * frame_time());
    // A step that would reach a border is dropped whole.
    if (next.z > least_z && next.z < most_z) object().set_position(next);
}

void offence_camera::pinch(float spread) {
    if (preDistance == 0) preDistance = spread;
    float& view = cam->field_of_view;
    // The spread is compared with that at the start, so the zoom goes on while the fingers rest
    // apart.
    if (spread > preDistance && view > narrowest_view) view -= movespeed * frame_time();
    if (spread < preDistance && view < widest_view) view += movespeed * frame_time();
}
