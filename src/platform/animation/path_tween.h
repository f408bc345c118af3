#pragma once

#include "platform/scene/scene.h"

/// The point a share (0..1) of the way along a smooth curve through `points`, which takes as long over each stretch.
Vec3 point_on_path(std::span<const Vec3> points, float share);

/// Carries its object along a smooth curve through world points, facing the way that it goes.
class PathTween : public Component {
public:
    /// Replaces a flight under way. Hiding the object ends it without calling `arrived`.
    void follow(std::vector<Vec3> points, float duration, std::function<void()> arrived = {});
    void stop() { flight_.stop(); }
    bool moving() const { return flight_.running(); }

private:
    Routine fly(std::vector<Vec3> points, float duration, std::function<void()> arrived);

    RoutineHandle flight_;
};
