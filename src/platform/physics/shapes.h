#pragma once

#include <optional>

#include "platform/scene/math.h"

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< of length 1
};

/// A collider's shape in the world: a rotated box, or all points within `radius` of a segment, which makes a capsule,
/// a sphere (a segment of no length) and the path of a moving sphere.
struct Volume {
    Vec3 centre{};
    Vec3 half_segment{};
    float radius = 0;
    bool is_box = false;
    Vec3 half_size{};
    Quat rotation{1, 0, 0, 0};

    bool is_sphere() const { return !is_box && half_segment == Vec3{}; }
    /// The radius of a sphere about the centre that holds it all.
    float reach() const { return is_box ? length(half_size) : length(half_segment) + radius; }
    /// 0 or less inside.
    float distance_to(Vec3 point) const;
};

bool overlaps(const Volume& a, const Volume& b);

/// How far along the ray it first meets the volume.
std::optional<float> first_hit(const Ray& ray, float reach, const Volume& volume);
