/*
 * Drives the wall traps as looping or one-off routines. The ballista's bolts start one another and
 * then sweep independently, the crane's clip event takes a hidden rock and sends it down, and the
 * stone fortification sets off its eruptions on a timer. Setting the ballista's damage or the
 * swing stops the old routines first, since their loops have no end of their own.
 */
#include "battle/defences/traps.h"

#include "battle/allies/golem_awakenings.h"
#include "battle/defences/passing_effect.h"
#include "platform/animation/animator.h"

namespace {

constexpr float arrival = 0.1f;
constexpr float sweep_end_z = 28, next_bolt_z = 6, sweep_radius = 3, sweep_share = 0.01f;
constexpr float rock_radius = 2;
constexpr float swing_period = 3;

}  // namespace

void Trap_balista::Set_Damage(float DMG) {
    stop_routines();
    Speed_arrow = random().range(7.f, 9.f);
    Damage = DMG;
    hide_all(Balista_Arrow);
    start(Trap_arrow(0));
}

Routine Trap_balista::Trap_arrow(std::size_t index) {
    Object& bolt = *Balista_Arrow[index];
    const Vec3 End_pos{origin_pos.x, origin_pos.y, sweep_end_z};
    // The last bolt has no successor, so it counts as having started one.
    bool next_started = index + 1 == Balista_Arrow.size();
    for (;;) {
        bolt.set_position(origin_pos).restart();
        co_await next_frame();
        while (distance(bolt.position(), End_pos) > arrival) {
            bolt.move_towards(End_pos, Speed_arrow * frame_time());
            // Passing z 6 starts the next bolt once: bolt 0 starts 1, and 1 starts 2. The flag
            // stays set on later sweeps, so no bolt gets a second routine.
            if (bolt.position().z > next_bolt_z && !std::exchange(next_started, true)) start(Trap_arrow(index + 1));
            // A pause withholds the damage but not the movement. A hit is 1% of the damage per
            // frame: 200 gives 2.
            if (!paused())
                hurt_enemies_near(scene(), bolt.position(), sweep_radius, layerMask, Damage * sweep_share,
                                  Damage_source::balista);
            co_await next_frame();
        }
    }
}

float CrushShares::of(const EnemyUnit& enemy) const {
    // Size selects the slime and walker shares, while the siege share is the same for both. With
    // the defaults, a stone of 100 costs a small walker 60 and a big one 30.
    const bool small = enemy.get_scaletype() < Unit::middle;
    return ClassShares{small ? small_slime : big_slime, small ? small_walker : big_walker, siege}.of(enemy);
}

void crush(Scene& scene, Vec3 point, float radius, float damage, const CrushShares& shares) {
    for (EnemyUnit* enemy : enemies_near(scene, point, radius, masks::ground_enemies))
        if (enemy->active()) enemy->Damage_unit(damage * shares.of(*enemy), Damage_source::catapult);
}

void falling_rock::Fly(float Damage) {
    stop_routines();
    start(fall(Damage, random().range(1.8f, 2.2f)));
}

Routine falling_rock::fall(float Damage, float Speed) {
    // The landing point is straight below the rock at the moment the fall starts, so it must be in
    // place before Fly is called.
    const Vec3 End_pos = with_y(position(), ground_y);
    while (distance(position(), End_pos) > arrival) {
        object().move_towards(End_pos, Speed * frame_time());
        co_await next_frame();
    }
    Rock_down->play_at(position());
    // The landing effect plays in a pause too, but the damage is left out.
    if (!paused()) crush(scene(), position(), rock_radius, Damage, {});
    hide();
}

void Trap_rock::on_wire() {
    object().need<Animator>().on("R_shoot", [this] { R_shoot(); });
}

void Trap_rock::R_shoot() {
    falling_rock* rock = first_hidden(Rock_);
    // With every rock still falling, this clip event drops nothing.
    if (!rock) return;
    rock->object().set_position(anim_rock->position()).show();
    rock->Fly(damage);
}

void Wall_Stone::Set_Swing(int what, float damage) {
    stop_routines();
    start(swing(what, damage));
}

Routine Wall_Stone::swing(int What, float Damage) {
    for (;;) {
        // The wait comes first, so the first eruption is three seconds after the swing is set.
        co_await seconds(swing_period);
        for (PassingEffect* eruption : Swing) {
            eruption->object().restart();
            eruption->object().need<Stone_Golem_Gacksung>().Gacksung(Damage, What);
        }
    }
}
