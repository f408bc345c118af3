/*
 * Flies an object along a Catmull-Rom curve, sampling it each frame by the share of time gone.
 */
#include "platform/animation/path_tween.h"

Vec3 point_on_path(std::span<const Vec3> points, float share) {
    const int last = int(points.size()) - 1;
    const float along = clamp01(share) * float(last);
    const int stretch = int(along);
    // The end points stand in for neighbours beyond them. With four points, a share of 0.5 gives
    // 1.5 along: halfway between points 1 and 2.
    const auto point = [&](int offset) { return points[std::clamp(stretch + offset, 0, last)]; };
    const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
    const float t = along - float(stretch);
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

void PathTween::follow(std::vector<Vec3> points, float duration, std::function<void()> arrived) {
    start(flight_, fly(std::move(points), duration, std::move(arrived)));
}

Routine PathTween::fly(std::vector<Vec3> points, float duration, std::function<void()> arrived) {
    constexpr float look_ahead = 0.01f;
    for (float time = 0; time < duration; time += frame_time()) {
        object().set_position(point_on_path(points, time / duration));
        object().look_at(point_on_path(points, time / duration + look_ahead));
        co_await next_frame();
    }
    // The loop stops short of the last point, and a duration of 0 skips it altogether.
    object().set_position(points.back());
    if (arrived) arrived();
}
