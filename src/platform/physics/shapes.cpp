/*
 * Tests volumes against each other and marches rays towards them. Both rest on
 * `Volume::distance_to`, except for two boxes, which are compared by separating lines.
 */
#include "platform/physics/shapes.h"

#include <array>

namespace {

/// The distance to a convex volume is convex along a line, so narrowing by thirds finds where a segment comes closest.
Vec3 closest_on_segment(Vec3 from, Vec3 to, const Volume& volume) {
    constexpr float precision = 0.005f;
    // Each round keeps two thirds: a segment of length 2 is within the precision after 15 rounds.
    for (int round = 0; round < 40 && distance(from, to) > precision; ++round) {
        const Vec3 near = blend(from, to, 1 / 3.f), far = blend(from, to, 2 / 3.f);
        if (volume.distance_to(near) <= volume.distance_to(far))
            to = far;
        else
            from = near;
    }
    return (from + to) / 2.f;
}

/// Two boxes overlap unless a face normal, or a line across two edges, separates them.
bool boxes_overlap(const Volume& a, const Volume& b) {
    const glm::mat3 axes_a = glm::mat3_cast(a.rotation), axes_b = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 line) {
        const float extent = dot(glm::abs(line * axes_a), a.half_size) + dot(glm::abs(line * axes_b), b.half_size);
        // `line` need not have length 1, as distance and extent grow alike with it. Parallel edges
        // give a zero line, for which 0 > 0.00001 fails, so it separates nothing.
        return std::abs(dot(line, b.centre - a.centre)) > extent + 1e-5f;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axes_a[i]) || separates(axes_b[i])) return false;
        for (int j = 0; j < 3; ++j)
            if (separates(cross(axes_a[i], axes_b[j]))) return false;
    }
    return true;
}

}  // namespace

float Volume::distance_to(Vec3 point) const {
    const Vec3 offset = point - centre;
    // In the box's own frame, with half sizes of 1, the point (4, 5, 0) leaves (3, 4, 0) and so 5.
    // Inside a box the result is 0, inside a capsule it is negative.
    if (is_box) return length(glm::max(glm::abs(glm::conjugate(rotation) * offset) - half_size, 0.f));
    const float squared = dot(half_segment, half_segment);
    const float along = squared == 0 ? 0 : std::clamp(dot(offset, half_segment) / squared, -1.f, 1.f);
    return length(offset - half_segment * along) - radius;
}

bool overlaps(const Volume& a, const Volume& b) {
    if (a.is_sphere()) return b.distance_to(a.centre) <= a.radius;
    if (b.is_sphere()) return a.distance_to(b.centre) <= b.radius;
    // Swapping puts the capsule first, so the second call does not come back here.
    if (a.is_box) return b.is_box ? boxes_overlap(a, b) : overlaps(b, a);
    if (a.distance_to(b.centre) > b.reach()) return false;
    return b.distance_to(closest_on_segment(a.centre - a.half_segment, a.centre + a.half_segment, b)) <= a.radius;
}

std::optional<float> first_hit(const Ray& ray, float reach, const Volume& volume) {
    constexpr float touching = 0.001f;
    float travelled = 0;
    for (int stride = 0; stride < 256 && travelled <= reach; ++stride) {
        const float gap = volume.distance_to(ray.origin + ray.direction * travelled);
        if (gap < touching) return travelled;
        // No part of the volume is nearer than `gap`, so a stride of that length cannot pass
        // through it. A start inside returns 0; a ray still short of the surface after 256 strides
        // counts as a miss.
        travelled += gap;
    }
    return std::nullopt;
}
