#pragma once

#include "platform/scene/scene.h"
#include "platform/visuals/viewpoint.h"

/// Looks along its object's +z. Of the active cameras, the one shown last is drawn from. Screen positions are pixels
/// from the top left corner, as in `Input`.
class Camera : public Listed<Camera> {
public:
    explicit Camera(float field_of_view = 60) : field_of_view(field_of_view) {}

    /// Null when the scene has no active camera.
    static Camera* current(const Scene& scene);

    Viewpoint viewpoint() const;
    Ray screen_ray(Vec2 pixel) const;
    /// None for a point behind the camera.
    std::optional<Vec2> world_to_screen(Vec3 point) const;

    float
        field_of_view;  ///< degrees from top to bottom on a 16:9 screen, which a narrower one widens to keep its sides
    /// At 1, the width that a 16:9 screen has over a 4:3 one lies all on the right; at 0, evenly on both sides.
    float lean = 0;
};
