/*
 * Fixes a lobbed shot's whole path at launch, then places the shot from the time flown alone, so
 * the frame rate does not bend the path.
 */
#include "battle/defences/arc_flight.h"

void Arc_flight::launch(Object& shot, Vec3 start, Vec3 aim, float flight_time) {
    fly_dir = start;
    predic = aim;
    time = flight_time;
    fly_time = 0;
    // The upward term cancels the fall at the end. With gravity 2 and 2 seconds it adds 4 a
    // second, so a level shot peaks 2 units up after 1 second. The time must not be zero.
    velocity_ = (aim - start) / time + axis_y * gravity_ * time;
    place(shot);
    if (Shadow) Shadow->show();
}

bool Arc_flight::advance(Object& shot, float frame_time) {
    fly_time += frame_time;
    if (fly_time >= time) {
        end();
        return false;
    }
    place(shot);
    return true;
}

void Arc_flight::end() {
    if (Shadow) Shadow->hide();
}

Vec3 Arc_flight::position_at(float moment) const {
    return fly_dir + velocity_ * moment - axis_y * gravity_ * moment * moment;
}

float Arc_flight::arrow_time(float distance) {
    return distance >= 17 ? 2 : distance > 10 ? 1 : 0.5f;
}

void Arc_flight::place(Object& shot) const {
    constexpr float tumble_speed = 240;  // degrees a second
    const Vec3 point = position_at(fly_time);
    shot.set_position(point);
    // The slope of position_at, hence twice the gravity.
    if (heading_ == Heading::along_path)
        shot.set_rotation(look_rotation(velocity_ - axis_y * (2 * gravity_ * fly_time)));
    if (heading_ == Heading::tumble) shot.set_rotation(euler(tumble_speed * fly_time, 0, 0));
    if (Shadow) Shadow->set_position(with_y(point, Shadow->position().y));
}
