/*
 * Turns, banks, sizes and shifts the dragon's model without touching the object's own position or
 * heading. Each late frame derives the pose from how the object has turned and moved since the
 * last one.
 */
#include "battle/allies/dragons/dragon_look.h"

#include "battle/allies/dragons/dragon_rules.h"
#include "platform/animation/animator.h"
#include "platform/visuals/camera.h"
#include "platform/visuals/model_view.h"
#include "ui/frame.h"

namespace {

/// The share of the way that the body catches up in a step.
constexpr float easing = 0.12f;
constexpr float most_bank = 24;
constexpr float bank_per_degree = 0.7f;
constexpr float bank_per_sideways_step = 400;

constexpr float ridden_size = 0.55f;
constexpr float ridden_drop = 0.55f;
constexpr float ridden_lead = 0.3f;
constexpr Vec3 model_mouth{0, 1, 1.1f};

}  // namespace

void DragonLook::on_wire() {
    body_ = &object().need<ModelView>();
    animator_ = &object().need<Animator>();
    last_position_ = position();
}

float DragonLook::yaw_lag() const {
    // Wrapped to between -180 and 180, so the body takes the short way round: shown 350 against a
    // heading of 10 is -20, not 340.
    return std::remainder(shown_yaw_ - object().yaw(), 360.f);
}

void DragonLook::on_late_frame() {
    const float altitude = position().y - dragon_ground;
    const bool landed = altitude <= 0;
    animator_->set("Landed", landed);

    const float lag = yaw_lag() * (1 - easing);
    shown_yaw_ = object().yaw() + lag;
    // The last position in the dragon's present axes: a step of 0.05 to the right reads as -0.05,
    // which adds -20 degrees of bank.
    const float sideways = object().to_local(std::exchange(last_position_, position())).x;
    const float bank = std::clamp(lag * bank_per_degree + sideways * bank_per_sideways_step, -most_bank, most_bank);
    body_->turn = {0, lag, blend(body_->turn.z, landed ? 0 : bank, easing)};

    const bool ridden = screen->cam->object().parent() == &object();
    body_->scaled(ridden ? ridden_size : size);
    // The drop never exceeds the altitude, so a low dragon is not pushed into the ground.
    body_->offset = ridden ? euler(0, lag, 0) * Vec3{0, -std::min(altitude, ridden_drop), ridden_lead} : Vec3{};
    mouth->set_local_position(body_->offset + euler(0, lag, 0) * model_mouth * body_->scale);
}
