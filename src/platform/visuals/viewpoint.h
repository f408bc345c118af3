#pragma once

#include <array>
#include <optional>

#include "platform/physics/shapes.h"

/// Where a ray meets the level plane at `height`, if it does.
std::optional<Vec3> point_at_height(const Ray& ray, float height);

/// A place to look from and the lens to look through. Screen points are shares of the screen: (0, 0) is its top left
/// corner and (1, 1) its bottom right.
struct Viewpoint {
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    float field_of_view = 60;  ///< degrees from top to bottom
    float aspect = 16.f / 9;
    float shift = 0;  ///< slides the picture's window to the right, in half screen widths, without turning the lens
    float near_plane = 0.3f;
    float far_plane = 1500;

    Vec3 right() const { return rotation * axis_x; }
    Vec3 up() const { return rotation * axis_y; }
    Vec3 forward() const { return rotation * axis_z; }

    Mat4 view_projection() const;
    Ray ray_through(Vec2 screen_point) const;

    /// None for a point behind the lens.
    std::optional<Vec2> to_screen(Vec3 point) const;
};

struct BoundingSphere {
    Vec3 centre{};
    float radius = 0;
};

/// The part of space that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& view_projection);

    bool touches(const BoundingSphere& sphere) const;

private:
    std::array<Vec4, 6> planes_{};
};
