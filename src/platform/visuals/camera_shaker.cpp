/*
 * Adds up the running shakes into one offset for a view. `shake_once` stamps a shake with the game
 * time, and `shaken` works out its strength and wobble afresh from its age, so drawing changes no
 * state. Nothing shows until `default_pos` has set `shakeshake`, which `shake_here` does first.
 */
#include "platform/visuals/camera_shaker.h"

#include "platform/scene/scene.h"

namespace {

/// Shakes that overlap add up, but no further than this many at full strength.
constexpr float most_strength = 1.5f;

float strength(const Shake& shake, float age) {
    // The root makes the onset sharp: a quarter of the way in, strength is already half. A
    // `fade_in` of 0 never gets here, so nothing is divided by 0.
    if (age < shake.fade_in) return std::sqrt(age / shake.fade_in);
    return shake.fade_out > 0 ? 1 - smooth((age - shake.fade_in) / shake.fade_out) : 0;
}

/// Three unrelated wobbles within -0.5..0.5.
Vec3 wobble(float swings) {
    const float angle = 2 * pi * swings;
    return glm::sin(angle * Vec3{0.83f, 1, 0.71f}) * 0.32f + glm::sin(angle * Vec3{0.37f, 0.53f, 1.27f}) * 0.18f;
}

}  // namespace

void CameraShaker::default_pos(Vec3 pos, Vec3 rot) {
    DefaultPosInfluence = pos;
    DefaultRotInfluence = rot;
    shakeshake = true;
}

void CameraShaker::shake_once(const Shake& shake) {
    const double now = scene().time.game;
    std::erase_if(running_,
                  [&](const Running& old) { return now - old.began > old.shake.fade_in + old.shake.fade_out; });
    running_.push_back({shake, now});
}

void CameraShaker::shake_here(const Shake& shake) {
    default_pos(object().local_position(), euler_angles(object().local_rotation()));
    shake_once(shake);
}

Viewpoint CameraShaker::shaken(Viewpoint view) const {
    if (!shakeshake) return view;
    Vec3 move{}, turn{};
    float total = 0;
    for (const auto& [shake, began] : running_) {
        const float age = float(scene().time.game - began);
        const float share = strength(shake, age);
        const Vec3 swing = wobble(age * shake.roughness) * share * shake.magnitude;
        move += swing * shake.position_influence;
        turn += swing * shake.rotation_influence;
        total += share;
    }
    // Totals up to 1.5 leave this at 1; a total of 3 gives 0.5.
    const float restraint = most_strength / std::max(total, most_strength);
    // Moves along the view's own axes, so it must come before the rotation is changed below.
    view.position += view.rotation * move * restraint;
    view.rotation *= euler(turn * restraint);
    return view;
}
