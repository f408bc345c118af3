/*
 * Converts between world and screen, and tests spheres against what a view shows. `ray_through`
 * and `to_screen` undo each other and must treat `shift` and the flipped y alike, in agreement
 * with `view_projection`.
 */
#include "platform/visuals/viewpoint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

/// Half the width and height of the view, one unit ahead.
Vec2 half_window(const Viewpoint& view) {
    const float half_height = std::tan(radians(view.field_of_view) / 2);
    return {half_height * view.aspect, half_height};
}

}  // namespace

std::optional<Vec3> point_at_height(const Ray& ray, float height) {
    const float rise = height - ray.origin.y;
    // Turns down level rays, planes behind the origin and an origin already on the plane. From a
    // height of 10 with a direction y of -0.5, height 0 is -10 / -0.5 = 20 along.
    if (rise * ray.direction.y <= 0) return std::nullopt;
    return ray.origin + ray.direction * (rise / ray.direction.y);
}

Mat4 Viewpoint::view_projection() const {
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
    const Mat4 lens = glm::perspectiveLH_NO(radians(field_of_view), aspect, near_plane, far_plane);
    // Applied after the lens, so the shift is the same on screen at any depth.
    return glm::translate(Mat4{1}, -axis_x * shift) * lens * view;
}

Ray Viewpoint::ray_through(Vec2 screen_point) const {
    const Vec2 offset = Vec2{screen_point.x * 2 - 1 + shift, 1 - screen_point.y * 2} * half_window(*this);
    return {position, normalised(rotation * Vec3{offset, 1})};
}

std::optional<Vec2> Viewpoint::to_screen(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    if (local.z <= 0) return std::nullopt;
    const Vec2 offset = Vec2{local} / local.z / half_window(*this);
    return Vec2{offset.x - shift + 1, 1 - offset.y} / 2.f;
}

Frustum::Frustum(const Mat4& view_projection) {
    const Mat4 rows = glm::transpose(view_projection);
    for (int side = 0; side < 6; ++side) {
        // Each pair of sides takes one axis: w - x, w + x, then y and z. A point inside has all
        // six at 0 or more.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? 1.f : -1.f);
        // With a normal of unit length, the dot product below is a distance that can be compared
        // with a radius.
        planes_[side] = plane / length(Vec3{plane});
    }
}

bool Frustum::touches(const BoundingSphere& sphere) const {
    const Vec4 centre{sphere.centre, 1};
    return std::ranges::all_of(planes_, [&](const Vec4& plane) { return dot(plane, centre) >= -sphere.radius; });
}
