#pragma once

#include "platform/scene/component.h"

class Animator;
class ModelView;
class frame;

/// How an evolved dragon carries itself, which changes no rule: its body swings after its heading and banks, it stands
/// when on the ground, and it draws itself in while the camera rides on it, so that the rider can see past its head.
class DragonLook : public Component {
public:
    Required<Object> mouth;  ///< kept at the model's mouth
    float size = 1;

    /// Degrees from the heading to where the body points.
    float yaw_lag() const;

private:
    void on_wire() override;
    void on_late_frame() override;

    Sole<frame> screen;
    ModelView* body_ = nullptr;
    Animator* animator_ = nullptr;
    float shown_yaw_ = 0;
    Vec3 last_position_{};
};
