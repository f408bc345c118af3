#pragma once

#include <functional>

#include "platform/scene/component.h"

class Animator;

/// Walks its object by a stick's input at each physics step, turning a model towards the way that it goes.
class LeftJoystickPlayerController : public Component {
public:
    std::function<Vec2()> leftJoystick;
    Object* rotationTarget = nullptr;
    float moveSpeed = 6;
    int rotationSpeed = 8;
    Animator* animator = nullptr;
    Vec3 leftJoystickInput{};

    void Bite();
    void Bite_out();

private:
    void on_first_frame() override;
    void on_physics_step() override;

    void set(const char* parameter, bool value);

    Object* rigidBody = nullptr;  ///< its own object, if that has a collider
};
