/*
 * Moves the object along a path found by name, over a fixed time whatever the path's length, while
 * a routine keeps turning it towards the target.
 */
#include "battle/allies/dragons/dragon_wing.h"

#include "platform/animation/path_tween.h"

namespace {

constexpr float flight_seconds = 5;
constexpr float look_seconds = 0.1f;

}  // namespace

void Dragon_wing::fly() {
    const Object* path = scene().find(Left ? "BonePath" : "BonePath2");
    // An empty path must stop here, since `follow` ends on its last point.
    if (!path || path->child_count() == 0) return;
    std::vector<Vec3> points;
    for (const Object* point : path->children()) points.push_back(point->position());
    start(flight_, follow(std::move(points)));
}

Routine Dragon_wing::follow(std::vector<Vec3> path) {
    for (float time = 0; time < flight_seconds; time += frame_time()) {
        object().set_position(point_on_path(path, time / flight_seconds));
        const Quat facing = look_rotation(target->position() - position());
        object().set_rotation(blend(object().rotation(), facing, frame_time() / look_seconds));
        co_await next_frame();
    }
    // The loop ends short of the full share, so the end point is set exactly.
    object().set_position(path.back());
}
