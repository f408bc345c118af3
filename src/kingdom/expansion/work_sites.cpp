/*
 * Gives trees, rocks and road pieces their sounds and effects when a worker strikes or lays them.
 * Both kinds of blow pass through one latch, so a repeated blow does nothing.
 */
#include "kingdom/expansion/work_sites.h"

#include <utility>

#include "platform/animation/animator.h"
#include "platform/scene/pool.h"
#include "platform/visuals/effect_view.h"
#include "ui/frame.h"

namespace {

constexpr float fall_time = 2;
constexpr float burst_time = 0.5f;
constexpr float dust_time = 2;

}  // namespace

void Forest_tree::on_wire() {
    if (anim) anim->on("set_Sound", [this] { set_Sound(); });
}

bool Forest_tree::take_first_blow(float time_to_vanish) {
    if (std::exchange(first, true)) return false;
    particle->play();
    after(time_to_vanish, [this] { false_tree(); });
    return true;
}

void Forest_tree::set_Damage() {
    // The latch is tested before `anim`, so a tree without an animator still plays its effect and
    // vanishes after two seconds.
    if (take_first_blow(fall_time) && anim) anim->play("Fall");
}

void Forest_tree::set_Rock() {
    if (take_first_blow(burst_time)) screen->Sound(Sound_clip::wall_hit_2);
}

void Forest_tree::set_Sound() {
    screen->Sound(Sound_clip::wreck);
}

void Road_sound::Sound() {
    screen->Sound(Sound_clip::catapult);
    particle->show();
    after(dust_time, [this] { particle->hide(); });
}

void Clearing::on_enable() {
    hide_all(growth);
}
