/*
 * Sends a caravan along its itinerary and back. `set_travelling` keeps `Play`, the dust and the
 * running animation in step, and `Play` bars a second departure until `travel` ends.
 */
#include "kingdom/population/traider.h"

#include "kingdom/population/citizen_manager.h"
#include "platform/animation/animator.h"
#include "platform/visuals/effect_view.h"

namespace {

/// The waypoint that each step arrives at.
constexpr std::array itinerary{0, 1, 2, 3, 4, 3, 2, 1, 0, 5};
constexpr int trading_step = 4;
constexpr float trading_time = 15;

}  // namespace

int Traider::items_add() {
    show_first(items, ++items_full);
    return items_full;
}

void Traider::Go_tarider() {
    if (Play) return;
    stop_routines();
    set_travelling(true);
    sel_target_pos = farm.front();
    start(travel());
}

void Traider::on_enable() {
    set_travelling(false);
    // The first enabling only sets the flag; a later one finds it set and departs.
    if (std::exchange(first, true)) Go_tarider();
}

Routine Traider::travel() {
    while (true) {
        while (!has_stood(Step == trading_step ? trading_time : pause)) co_await next_frame();
        // The stand is over by now, so the loads turn to gold after the 15 seconds of trading, not
        // on arrival.
        if (Step == trading_step) {
            hide_all(items);
            show_first(gold_crys, int(gold_crys.size()));
            items_full = 0;
        }
        // Step 5 heads for waypoint 3, the first on the way home. After step 9, the waiting place,
        // the count reaches 10 and the trip ends.
        if (++Step == int(itinerary.size())) break;
        head_for(farm[itinerary[Step]]);
        co_await next_frame();
    }
    hide_all(gold_crys);
    Step = 0;
    Time_t = 0;
    set_travelling(false);
    city->Trader_Gold(traider_num);
}

void Traider::set_travelling(bool travelling) {
    Play = travelling;
    for (EffectView* dust : particles) travelling ? dust->play() : dust->stop();
    for (Animator* part : anim) part->set("Run", travelling);
}
