/*
 * Flies a bat from its start point to an ally or to a spot at the wall, one step a frame, then
 * deals the damage and hides it.
 */
#include "battle/bosses/bat_attack.h"

#include "battle/allies/ally_unit.h"
#include "battle/defences/test_wall.h"

namespace {

constexpr float homing_speed = 12;
constexpr float wall_speed = 5;
constexpr float stray = 8;

}  // namespace

void bat_attack::Crab_fly(Vec3 start_point, AllyUnit& target, float Damage) {
    object().set_position(start_point);
    start(flight_, home_in(&target, Damage));
}

void bat_attack::fly(Vec3 start_point, Vec3 target, float Damage, TestWall& wall_t) {
    object().set_position(start_point);
    // The stray is drawn once, at launch, so the flight is straight.
    start(flight_, going_fly(target + axis_x * random().range(-stray, stray), Damage, &wall_t));
}

Routine bat_attack::home_in(AllyUnit* Target, float damage) {
    // The ally's position is read again in every frame, so the bat follows one that moves.
    while (distance(position(), Target->position()) > 0.05f) {
        flap_towards(Target->position(), homing_speed);
        co_await next_frame();
    }
    // An ally who has become inactive during the flight is spared, but the bat still hides.
    if (Target->active()) Target->Damage_unit(damage);
    hide();
}

Routine bat_attack::going_fly(Vec3 end_bat, float damage, TestWall* wall_t) {
    while (distance(position(), end_bat) > 0.1f) {
        flap_towards(end_bat, wall_speed);
        co_await next_frame();
    }
    wall_t->Small_DMG(damage);
    hide();
}

void bat_attack::flap_towards(Vec3 point, float speed) {
    object().face(point);
    object().move_towards(point, speed * frame_time());
}
