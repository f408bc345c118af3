#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: y is up, yaw 0 faces +z and yaw 90 faces +x. Angles are in degrees.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265f;
inline constexpr Vec3 axis_x{1, 0, 0};
inline constexpr Vec3 axis_y{0, 1, 0};
inline constexpr Vec3 axis_z{0, 0, 1};

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::length;
using glm::radians;

constexpr float clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1.f) : 0.f;
}

/// The point a fraction of the way from `from` to `to`; the fraction is clamped to 0..1.
template <class T>
constexpr T blend(const T& from, const T& to, float fraction) {
    return from + (to - from) * clamp01(fraction);
}

Quat blend(const Quat& from, const Quat& to, float fraction);

/// Eases in and out over 0..1.
constexpr float smooth(float fraction) {
    const float t = clamp01(fraction);
    return t * t * (3 - 2 * t);
}

constexpr Vec3 with_y(Vec3 point, float y) {
    return {point.x, y, point.z};
}

/// Zero stays zero.
Vec3 normalised(Vec3 vector);
Vec2 normalised(Vec2 vector);

/// Never overshoots.
Vec3 move_towards(Vec3 from, Vec3 to, float step);
float move_towards(float from, float to, float step);

/// The distance on the ground plane, ignoring height.
float level_distance(Vec3 a, Vec3 b);

/// The yaw that faces from `from` to `to`.
float yaw_towards(Vec3 from, Vec3 to);

/// Euler angles (pitch, yaw, roll), applied z, x, y.
Quat euler(Vec3 angles);
Quat euler(float pitch, float yaw, float roll);

/// The angles of a rotation, each in 0..360.
Vec3 euler_angles(Quat rotation);

/// The rotation that turns +z along `direction` with no roll; none for a zero direction.
Quat look_rotation(Vec3 direction);
