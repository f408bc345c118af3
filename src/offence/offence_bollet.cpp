/*
 * Flies a gunner's bullet at its target and drops lightning for a charged shot. `fly` places and
 * shows the bullet and starts `flight`, which moves it a step in each frame. It hides on arrival,
 * or without doing harm once its two seconds are up.
 */
#include "offence/offence_bollet.h"

#include "offence/combat.h"

namespace {

constexpr float bullet_speed = 20;
constexpr float longest_flight = 2;
constexpr float arrival = 0.1f;

constexpr float lightning_factor = 1.2f;
constexpr float lightning_seconds = 1;

}  // namespace

void offence_lighting_bullet::drop_down(float Damage, Object& sel_target, Object* Me) {
    // This comes on top of the bullet's own damage: a shot of 10 asks for 10 and then for 12.
    hurt_foe(sel_target, Damage * lightning_factor, Me);
    after(lightning_seconds, [this] { Stop(); });
}

void Offence_bollet::fly(Vec3 from, Object& target, float Damage, bool lightning, Object* ME) {
    object().set_position(from).show();
    start(flight_, flight(&target, Damage, lightning, ME));
}

Routine Offence_bollet::flight(Object* Target, float Damage, bool lightning, Object* Me) {
    Vec3 tar_pos{};
    bool target_gone = false;
    for (float time_rate = frame_time(); time_rate <= longest_flight; time_rate += frame_time()) {
        // The place is read once more in the frame that finds the target gone, and stays fixed
        // from then on.
        if (!target_gone) tar_pos = middle_of(*Target, Target->position());
        target_gone |= !Target->active();
        object().move_towards(tar_pos, bullet_speed * frame_time());
        if (distance(position(), tar_pos) < arrival) {
            hurt_foe(*Target, Damage, Me);
            if (lightning) {
                Lightning_off->object().set_position(position()).restart();
                Lightning_off->drop_down(Damage, *Target, Me);
            }
            break;
        }
        co_await next_frame();
    }
    hide();
}
