/*
 * A timer counts up frame by frame, and each time it passes the pause a blast hits allies within
 * 40 units of a random spot.
 */
#include "battle/enemies/island_attack.h"

#include "battle/allies/ally_unit.h"

namespace {

constexpr float blast_pause = 15;
constexpr float blast_radius = 40;

}  // namespace

void Island_attack::Corutine(float Damage2) {
    Damage = Damage2;
    start(bombardment_, bombard());
}

Routine Island_attack::bombard() {
    while (true) {
        Time_s += frame_time();
        if (Time_s > blast_pause) {
            Time_s = 0;
            // Moved before the call, because Attaking strikes where Explos stands.
            Explos->set_position({random().range(5.f, 18.f), Explos->position().y, random().range(4.f, 25.f)});
            Attaking();
        }
        co_await next_frame();
    }
}

void Island_attack::Attaking() {
    Explos->restart();
    hurt_allies_near(scene(), Explos->position(), blast_radius, Damage, layerMask);
}
