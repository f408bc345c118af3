/*
 * Turns the stick's reading into movement, one physics step at a time. The reading first sets the
 * running animation, then is reshaped into a direction, which turns the model and at last shifts
 * the object itself. The stick, the model, the animator and the collider may each be absent, so
 * every use of them is guarded; without a collider the model still turns but nothing moves.
 */
#include "battle/allies/dragons/left_joystick_player_controller.h"

#include <spdlog/spdlog.h>

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace {

constexpr float step_seconds = 0.02f;

}  // namespace

void LeftJoystickPlayerController::on_first_frame() {
    if (object().get<Collider>()) rigidBody = &object();
    if (!rigidBody) spdlog::debug("A RigidBody component is required on this game object.");
    if (!leftJoystick) spdlog::debug("The left joystick is not attached.");
    if (!rotationTarget) spdlog::debug("The target rotation game object is not attached.");
}

void LeftJoystickPlayerController::on_physics_step() {
    const Vec2 input = leftJoystick ? leftJoystick() : Vec2{};
    set("isRunning", input != Vec2{});
    if (input == Vec2{}) return;

    const float angle = std::atan2(input.y, input.x);
    // Each axis is scaled again by its share of the direction, which shortens diagonals: (0.6,
    // 0.8) becomes (0.36, 0, 0.64), while (1, 0) stays whole.
    const Vec3 way{input.x * std::abs(std::cos(angle)), 0, input.y * std::abs(std::sin(angle))};
    leftJoystickInput = object().rotation() * way * moveSpeed;
    if (rotationTarget) {
        const float share = float(rotationSpeed) * step_seconds;
        rotationTarget->set_local_rotation(blend(rotationTarget->local_rotation(), look_rotation(way), share));
    }
    if (rigidBody) rigidBody->set_position(position() + rigidBody->rotation() * leftJoystickInput * step_seconds);
}

void LeftJoystickPlayerController::Bite() {
    set("isRunning", false);
    set("Bite", true);
}

void LeftJoystickPlayerController::Bite_out() {
    set("Bite", false);
}

void LeftJoystickPlayerController::set(const char* parameter, bool value) {
    if (animator) animator->set(parameter, value);
}
