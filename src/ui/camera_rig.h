#pragma once

#include "content/world/layout.h"
#include "platform/scene/component.h"

class Camera;

/// How far a drag may take the camera from its pose, along the ground: x to the right of the view and y ahead.
struct PanRange {
    Vec2 low{};
    Vec2 high{};
};

/// Moves the camera on its own object: to a pose, in a glide, by a drag or after a unit. It writes the pose only while
/// one of these is going on, so others may place the camera in between.
class CameraRig : public Component {
public:
    void jump_to(const layout::CameraPose& pose, PanRange range);
    void glide_to(const layout::CameraPose& pose, PanRange range);
    void follow(Object& unit);
    bool following() const { return followed_; }
    /// Drags the ground along by a share of the screen's height.
    void pan(Vec2 drag);

private:
    void on_wire() override;
    void on_late_frame() override;

    void take_over(const layout::CameraPose& pose, PanRange range);
    void place(Vec3 position, Quat rotation, float field_of_view, float lean);
    Routine glide();

    Camera* camera_ = nullptr;
    layout::CameraPose pose_;
    PanRange range_;
    Vec2 panned_{};
    Object* followed_ = nullptr;
    RoutineHandle glide_;
};
