/*
 * Lifts a text by 0.06 every 0.01 seconds until its height reaches 1.9; `enemys` must be set for
 * it to start.
 */
#include "offence/offence_gem_text.h"

void Offence_Gem_text::on_enable() {
    if (enemys) start(upup(top));
}

Routine Offence_Gem_text::upup(float loc) {
    for (Vec3 place = first_place_; place.y < loc; place.y += Speed) {
        object().set_local_position(place);
        co_await seconds(step_seconds);
    }
    disable_text();
}
