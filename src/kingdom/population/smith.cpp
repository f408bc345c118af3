/*
 * Keeps a smith busy without end. `Smith_GOGO` draws a new item and pace, and `work` carries the
 * item to the anvil, hammers, and calls `Smith_GOGO` for the next round.
 */
#include "kingdom/population/smith.h"

#include "platform/animation/animator.h"
#include "platform/visuals/effect_view.h"

namespace {

constexpr float hammering_time = 15;

}  // namespace

void Smith::Smith_GOGO() {
    particles->play();
    anim->cross_fade("human_jump");
    Random_speed = random().range(0.8f, 1.2f);
    sel_target_pos = havior[fetching];
    Random_item = random().range(0, int(items.size()));
    stop_routines();
    start(work());
}

Routine Smith::work() {
    while (!has_stood()) co_await next_frame();
    if (Step == fetching) {
        items[Random_item]->show();
        Step = hammering;
        head_for(havior[hammering]);
        do co_await next_frame();
        while (!has_stood());
    }
    anim->cross_fade("Smith_hammer");
    hide_all(items);
    do co_await next_frame();
    while (!has_stood(hammering_time));
    Time_t = 0;
    Step = fetching;
    // Called from inside the routine that it stops and replaces, so it must stay the last
    // statement.
    Smith_GOGO();
}
