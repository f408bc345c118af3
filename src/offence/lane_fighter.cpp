/*
 * Moves a fighter along its lane, one decision per frame. Run picks press_on or hold by
 * advance_on, so a changed order takes effect on the next frame without a restart. Both hand a
 * living target to engage, which walks up to it or takes a stance. What_behavior records the
 * choice, and opponent and the position forecasts read it, so it must be set on each path that
 * changes the goal.
 */
#include "offence/lane_fighter.h"

namespace {

constexpr float at_home = 0.1f;

}  // namespace

void LaneFighter::enter_play(const Unit& stats, const Orders& orders) {
    unit = stats;
    unit.Damage_Range = orders.reach;
    ori_SP = unit.move_Speed;
    health.restore(unit.HP);

    advance_on = orders.advance;
    layerMask = orders.foes;
    // Home is wherever the fighter stands now, so it must be placed before this call. The march
    // goal shares its x and y and differs only in z.
    First_pos = position();
    Catles_pos = {First_pos.x, First_pos.y, orders.line};
    sel_target = Defence_target = nullptr;
    What_behavior = Behaviour::going_home;
    Defence_attack = false;

    object().face(Catles_pos);
    start(run, Run());
}

Routine LaneFighter::Run() {
    for (;; co_await next_frame()) advance_on ? press_on() : hold();
}

void LaneFighter::press_on() {
    if (in_play(sel_target)) return engage(*sel_target, Behaviour::attacking);
    // Also reached before a first target has been found, so an override of lose has to accept a
    // null pointer.
    lose(sel_target);
    What_behavior = Behaviour::marching;
    if (distance(position(), Catles_pos) < unit.Damage_Range) return wait_at_castle_line(Catles_pos);
    walk_towards(Catles_pos);
    look_for_target();
}

// Defence_attack splits this into two phases. While false, the fighter walks home without looking
// for intruders. While true, it fights or searches, and an empty search sets it false again, which
// sends a fighter that strayed back home. One already at home just alternates between the two
// phases.
void LaneFighter::hold() {
    if (!Defence_attack) {
        if (distance(position(), First_pos) >= at_home) {
            What_behavior = Behaviour::going_home;
            return walk_towards(First_pos);
        }
        halt();
        object().face(Catles_pos);
        Defence_attack = true;
        return;
    }
    if (in_play(Defence_target)) return engage(*Defence_target, Behaviour::defending);

    lose(Defence_target);
    halt();
    Object* intruder = search();
    Defence_attack = intruder;
    if (!intruder) return;
    Defence_target = intruder;
    on_intruder();
}

void LaneFighter::engage(const Object& target, Behaviour behaviour) {
    What_behavior = behaviour;
    const Vec3 place = target.position();
    level_distance(position(), place) >= unit.Damage_Range ? walk_towards(place) : take_stance(place);
}

void LaneFighter::walk_towards(Vec3 point) {
    unit.move_Speed = ori_SP;
    show_motion(Motion::walking);
    object().face(point);
    object().move_towards(level_with_me(point), unit.move_Speed * frame_time());
}

void LaneFighter::take_stance(Vec3 point) {
    // Zero speed makes position_after return the present spot, so shots at a standing fighter
    // don't lead it. walk_towards restores the speed from ori_SP.
    unit.move_Speed = 0;
    show_motion(Motion::striking);
    object().face(point);
}

void LaneFighter::halt() {
    unit.move_Speed = 0;
    show_motion(Motion::standing);
}

Object* LaneFighter::search() const {
    // The radius is at least 4, but a fighter with a reach of 6 searches out to 6 and can use its
    // full range.
    const Found<Object> near = scene().physics.overlap(position(), std::max(sight, unit.Damage_Range), layerMask);
    return near.empty() ? nullptr : near.back();
}

void LaneFighter::look_for_target() {
    if (Object* found = search()) sel_target = found;
}

Object* LaneFighter::opponent() const {
    Object* target = What_behavior == Behaviour::attacking   ? sel_target
                     : What_behavior == Behaviour::defending ? Defence_target
                                                             : nullptr;
    return in_play(target) ? target : nullptr;
}

Vec3 LaneFighter::Behaviour_what() const {
    if (What_behavior == Behaviour::marching) return Catles_pos;
    if (What_behavior == Behaviour::going_home) return First_pos;
    const Object* target = opponent();
    // Without an opponent the goal is its own position, so the forecast is that it stays put.
    return target ? level_with_me(target->position()) : position();
}

Vec3 LaneFighter::position_after(float time) const {
    return move_towards(position(), Behaviour_what(), unit.move_Speed * time);
}
