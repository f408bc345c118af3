/*
 * Interprets a route: the walker stands at its target, carries out the next step's actions, takes
 * that step's waypoint as the new target and repeats until a step restarts. `set_out` begins a
 * route, and its end calls `what_havior`, which is expected to set out again. `Step` and the
 * target outlast hiding, so enabling resumes the same route. Thrown water flies in a routine of
 * its own beside the walk.
 */
#include "kingdom/population/route_walker.h"

#include "platform/animation/animator.h"

namespace {

constexpr float flight_time = 1;
constexpr float flight_gravity = 1.5f;

}  // namespace

void RouteWalker::on_create() {
    rand = Random(random().next());
}

void RouteWalker::on_enable() {
    if (!route_) return what_havior();
    flying_cube_ = nullptr;
    // Forgetting the last motion makes `mime` start its animation anew.
    motion_.reset();
    resume();
    start(Behavior, follow_route());
}

void RouteWalker::set_out(int number, const Route& route, const Waypoints& waypoints) {
    // Water still in the air goes back to its bucket before the old route is dropped.
    end_flight();
    Random_around = number;
    // Route and waypoints are kept by address, so both must outlive the walk.
    route_ = &route;
    sel_target = &waypoints;
    Step = 0;
    aim(route.front());
    start(Behavior, follow_route());
}

Routine RouteWalker::follow_route() {
    while (true) {
        // A route has to end in a restarting step; without one, `at` would throw after the last
        // entry.
        const RouteStep& step = route_->at(Step + 1);
        while (!has_stood(step.stand, fly)) {
            // The legs keep going through the short stand at a waypoint, which would otherwise look like a stumble.
            if (Time_t == 0) mime(Motion::walking);
            // Reached in long stands only. The work is mimed before the prop appears, as in the 3
            // seconds of `wait(3).show(food)`.
            if (Time_t > 2 * pause) mime(step.shows ? Motion::working : Motion::standing);
            co_await next_frame();
        }
        if (step.facing) turn_to(sel_target->at(*step.facing));
        // The throw comes before `act` hides the bucket, while its water can still be seen. It
        // reads `hides` too, which `empty` sets together with the target.
        if (step.throwing_at) co_await throw_water(*items[*step.hides], sel_target->at(*step.throwing_at));
        act(step);
        if (step.restarts) break;
        ++Step;
        co_await next_frame();
    }
    ++routes_walked_;
    what_havior();
}

void RouteWalker::act(const RouteStep& step) {
    if (step.shows) items[*step.shows]->show();
    if (step.hides) items[*step.hides]->hide();
    // The gait depends on whether a prop is shown, so the next `mime` must not take the old "Run"
    // or "Carry" for current.
    if (step.shows || step.hides) motion_.reset();
    deliver(step.delivery);
    // A walker counts as arrived a little short of its target, so a climb would leave it above or below the level
    // that it walks on next. It ends the climb at the height of the waypoint that it climbed to.
    if (fly && step.climbing == false) object().set_position(with_y(position(), sel_target_pos.y));
    fly = step.climbing.value_or(fly);
    aim(step);
}

void RouteWalker::aim(const RouteStep& step) {
    // Reset even without a waypoint, which is how a bare `stay()` gains another stand.
    Time_t = 0;
    if (!step.waypoint) return;
    const Stray& stray = step.stray;
    // The upper end is excluded: `to_any(2, 5)` has 3 choices and draws 2, 3 or 4.
    sel_target_pos = sel_target->at(random().range(*step.waypoint, *step.waypoint + step.choices)) +
                     Vec3{random().range(stray.least_x, stray.most_x), 0, random().range(stray.least_z, stray.most_z)};
}

void RouteWalker::mime(Motion motion) {
    if (!anim || std::exchange(motion_, motion) == motion) return;
    const char* gait =
        std::ranges::any_of(items, [](const Object* item) { return item && item->shown(); }) ? "Carry" : "Run";
    anim->cross_fade(motion == Motion::walking ? gait : motion == Motion::working ? "Work" : "Idle");
}

Routine RouteWalker::throw_water(Object& bucket, Vec3 target) {
    mime(Motion::standing);
    for (Object* cube : bucket.children()) {
        if (!cube->shown()) continue;
        // Returns the previous cube in case its flight has not quite finished, since one handle
        // and one pointer serve all the cubes.
        end_flight();
        start(Water_cor, Water_Splater(*cube, target));
        co_await seconds(flight_time);
    }
}

Routine RouteWalker::Water_Splater(Object& Water_cube, Vec3 target) {
    flying_cube_ = &Water_cube;
    const Vec3 fly_dir = Water_cube.position();
    // The extra upward speed cancels the fall after exactly one second, so the cube lands on the
    // target. Halfway it is 0.75 - 0.375 = 0.375 above the straight line. Another `flight_time`
    // would need another velocity.
    const Vec3 velocity = target - fly_dir + axis_y * flight_gravity;
    for (float fly_time = frame_time(); fly_time < flight_time; fly_time += frame_time()) {
        const Vec3 place = fly_dir + velocity * fly_time - axis_y * (flight_gravity * fly_time * fly_time);
        const Vec3 back = Water_cube.position() - place;
        Water_cube.set_rotation(euler(degrees(std::atan2(back.z, back.y)), degrees(std::atan2(back.x, back.z)), 0));
        Water_cube.set_position(place);
        co_await next_frame();
    }
    end_flight();
}

void RouteWalker::end_flight() {
    Water_cor.stop();
    // Clearing the pointer first means that a repeated call moves nothing. The zero local position
    // puts the cube back in its bucket.
    if (Object* cube = std::exchange(flying_cube_, nullptr)) cube->set_local_position({});
}
