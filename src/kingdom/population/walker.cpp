/*
 * Moves a walker one frame at a time: `has_stood` either walks or adds to the stand, and reports
 * when the stand is long enough.
 */
#include "kingdom/population/walker.h"

void Walker::walk(bool climbing) {
    turn_to(sel_target_pos);
    object().move_towards(climbing ? sel_target_pos : with_y(sel_target_pos, position().y),
                          Random_speed * frame_time());
    Time_t = 0;
}

bool Walker::has_stood(float wait, bool climbing) {
    if (arrived())
        Time_t += frame_time();
    else
        walk(climbing);
    return Time_t > wait;
}

void Walker::head_for(Vec3 target) {
    sel_target_pos = target;
    Time_t = 0;
}
