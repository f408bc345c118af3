/*
 * Runs an animal's endless round: draw a behaviour, let the kind's `plan` choose gait and target,
 * walk there, stay, and start again. A plan either heads for a single spot and leaves `behavior`
 * empty, or sets it to a path that is walked out and then back. The round starts afresh whenever
 * the animal is enabled.
 */
#include "kingdom/population/livestock.h"

#include "core/game_manger.h"

namespace {

// Indexed by `Behaviour`: 3 for wandering, 10 for resting, 15 for eating and 7 for drinking.
constexpr float stay_times[Livestock::behaviour_count]{3, 10, 15, 7};

/// A cow's first two food and water spots are in its pasture; the others stand for the paths to the village.
constexpr int spots_at_home = 2;

}  // namespace

void Livestock::on_create() {
    rand = Random(random().next());
    distance = 0.1f;
}

void Livestock::on_enable() {
    take_animator(object());
    start(Behavior());
}

void Livestock::Havior() {
    Random_behavior = rand.range(0, behaviour_count);
    // Cleared before planning, because a plan for a single spot does not touch it and would
    // otherwise inherit the last path.
    behavior = {};
    plan();
}

Routine Livestock::Behavior() {
    while (true) {
        Havior();
        const int path_length = int(behavior.size());
        co_await go_to_target();
        // The plan has already headed for the path's first point, so this starts at the second. A
        // path of four goes 1, 2, 3 and comes back 2, 1, 0. For a single spot the length is 0 and
        // neither loop runs.
        for (Step = 1; Step < path_length; ++Step) {
            head_for(behavior[Step]);
            co_await go_to_target();
        }
        co_await stay();
        for (Step = path_length - 2; Step >= 0; --Step) {
            head_for(behavior[Step]);
            co_await go_to_target();
        }
    }
}

Routine Livestock::go_to_target() {
    while (!arrived()) {
        enter(gait_);
        // Heights are followed on a path only; a single spot is reached on the level.
        walk(!behavior.empty());
        co_await next_frame();
    }
}

Routine Livestock::stay() {
    Idle();
    enter(pastime());
    // The first test comes a frame after the pose is set.
    do co_await next_frame();
    while (!has_stood(stay_times[Random_behavior]));
    Idle();
}

Anim Livestock::pastime() const {
    if (Random_behavior == resting) return siiit ? Anim::Sit : Anim::Idle;
    return Random_behavior == wandering ? Anim::Idle : Anim::Eat;
}

// One trip in four is a run, and the speed is chosen to match the gait.
void Livestock::choose_gait(float walking_speed, float running_speed) {
    gait_ = rand.one_in(4) ? Anim::Run : Anim::Walk;
    Random_speed = gait_ == Anim::Run ? running_speed : walking_speed;
}

void Livestock::choose_only_gait(Anim gait) {
    gait_ = gait;
    Random_speed = random().range(0.15f, 0.25f);
}

Vec3 Livestock::anywhere_in_pen() {
    return {random().range(around[0].x, around[1].x), 0, random().range(around[0].z, around[1].z)};
}

Vec3 Livestock::usual_spot() {
    if (Random_behavior == eating) return random().pick(Fodds);
    return Random_behavior == drinking ? random().pick(water) : anywhere_in_pen();
}

void CowScript::plan() {
    choose_gait(0.2f, 0.35f);
    if (Random_behavior == eating)
        choose_among(Fodds, food_3, food_4);
    else if (Random_behavior == drinking)
        choose_among(water, water_3, water_3);
    else
        head_for(Random_behavior == resting ? rand.pick(rest) : anywhere_in_pen());
}

void CowScript::choose_among(const Waypoints& spots, const Waypoints& first_path, const Waypoints& other_path) {
    int spot = rand.range(0, int(spots.size()));
    // With four spots, 2 stands for the first path and 3 for the other. Before the village is
    // developed, such a draw is repeated among the two spots at home.
    if (spot >= spots_at_home && !gameManger->developed(project_mountain_village)) spot = rand.range(0, spots_at_home);
    if (spot < spots_at_home) return head_for(spots[spot]);
    behavior = spot == spots_at_home ? first_path : other_path;
    head_for(behavior.front());
}

/// A pig that need not move counts the time that it has already stood towards its new stay.
void PigScript::plan() {
    choose_gait(0.1f, 0.2f);
    sel_target_pos = usual_spot();
}

// Whatever it has drawn, it swims to a random point of the pen; the behaviour then decides just
// the pose and the length of the stay.
void DuckScript::plan() {
    choose_only_gait(Anim::Swim);
    head_for(anywhere_in_pen());
}

Anim DuckScript::pastime() const {
    return Random_behavior == drinking ? Anim::Idle : Livestock::pastime();
}

void RabbitScript::plan() {
    choose_only_gait(Anim::Run);
    head_for(usual_spot());
}
