/*
 * Supplies the vector and angle helpers that the scene shares. The conversions agree on one
 * convention: `euler` builds rotations, `euler_angles` takes them apart, and `look_rotation` goes
 * through `euler`.
 */
#include "platform/scene/math.h"

namespace {

constexpr float negligible = 1e-5f;

template <class Vector>
Vector unit_or_zero(Vector vector) {
    const float size = length(vector);
    return size > negligible ? vector / size : Vector{0};
}

// -90 becomes 270, but a rounding error just below 0 becomes 0 instead of nearly 360.
float within_turn(float angle) {
    return angle < -negligible ? angle + 360 : std::max(angle, 0.f);
}

}  // namespace

Quat blend(const Quat& from, const Quat& to, float fraction) {
    return glm::slerp(from, to, clamp01(fraction));
}

Vec3 normalised(Vec3 vector) {
    return unit_or_zero(vector);
}

Vec2 normalised(Vec2 vector) {
    return unit_or_zero(vector);
}

Vec3 move_towards(Vec3 from, Vec3 to, float step) {
    const float gap = distance(from, to);
    // The test for a zero gap prevents a division by zero when `step` is negative.
    return gap <= step || gap == 0 ? to : from + (to - from) / gap * step;
}

float move_towards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(1.f, to - from) * step;
}

float level_distance(Vec3 a, Vec3 b) {
    return length(Vec2{a.x - b.x, a.z - b.z});
}

float yaw_towards(Vec3 from, Vec3 to) {
    // With x first, +z gives 0 and +x gives 90.
    return degrees(std::atan2(to.x - from.x, to.z - from.z));
}

Quat euler(Vec3 angles) {
    return euler(angles.x, angles.y, angles.z);
}

Quat euler(float pitch, float yaw, float roll) {
    const Quat heading = glm::angleAxis(radians(yaw), axis_y);
    if (pitch == 0 && roll == 0) return heading;
    return heading * glm::angleAxis(radians(pitch), axis_x) * glm::angleAxis(radians(roll), axis_z);
}

Vec3 euler_angles(Quat rotation) {
    const Vec3 right = rotation * axis_x, up = rotation * axis_y, forward = rotation * axis_z;
    const float pitch = std::asin(std::clamp(-forward.y, -1.f, 1.f));
    // Looking straight up or down, yaw and roll turn about the same axis, so yaw takes the whole
    // turn and roll is 0.
    const bool vertical = std::abs(forward.y) > 1 - negligible;
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {within_turn(degrees(pitch)), within_turn(degrees(yaw)), within_turn(degrees(roll))};
}

Quat look_rotation(Vec3 direction) {
    // A downward slope gives a positive pitch: the direction (0, -1, 1) gives 45.
    const float pitch = degrees(std::atan2(-direction.y, level_distance({}, direction)));
    return euler(pitch, yaw_towards({}, direction), 0);
}
