/*
 * Hurts allies in an area, either over time from a routine or in a single hit, and lets `Thank`
 * drop such hits from a pool. A clip event makes `Thank` pick an explosion, place it among allies
 * or near the wall, and then strike with it once. `Thank` deals no damage until `EXP_start` has
 * set some.
 */
#include "battle/bosses/lava_attack.h"

#include "battle/allies/ally_unit.h"
#include "battle/defences/test_wall.h"
#include "platform/scene/pool.h"
#include "platform/visuals/effect_view.h"
#include "ui/frame.h"

namespace {

constexpr float share_per_frame = 0.01f;
constexpr float lava_time = 5, blizzard_time = 15;
constexpr float drake_sight = 40, wall_spread = 4;

}  // namespace

void Lava_Attack::appear_among(const std::vector<AllyUnit*>& allies) {
    // The picks are independent, so the spot may be on nobody: allies at x 1, z 5 and x 4, z 9 can
    // give x 1, z 9. The height stays its own.
    object()
        .set_position({random().pick(allies)->position().x, position().y, random().pick(allies)->position().z})
        .restart();
}

void Lava_Attack::start_Lava(float DMG) {
    // The share is dealt per frame, not per second: a DMG of 100 at 60 frames a second adds up to
    // about 300 in five seconds.
    start(running_, Lava(DMG * share_per_frame));
}

void Lava_Attack::Blizzard(float DMG) {
    start(running_, snow(DMG * share_per_frame));
}

void Lava_Attack::Exp(float DMG, bool test) {
    test ? hurt_allies_near(scene(), position(), explosion_radius, DMG) : testss->Small_DMG(DMG);
}

Routine Lava_Attack::Lava(float Damage) {
    for (float Times = 0; Times <= lava_time; Times += frame_time()) {
        if (frame_time() > 0) hurt_allies_near(scene(), position(), lava_radius, Damage);
        co_await next_frame();
    }
    hide();
}

Routine Lava_Attack::snow(float Damage) {
    for (float Times = 0; Times <= blizzard_time; Times += frame_time()) {
        if (frame_time() > 0)
            for (const Object* area : lava) hurt_allies_near(scene(), area->position(), blizzard_radius, Damage);
        co_await next_frame();
    }
    // Only the effects stop here; unlike `Lava`, this routine does not hide its object.
    for (const Object* area : lava) area->need<EffectView>().stop();
}

void Thank::EXPs() {
    for (Lava_Attack* explosion : EXP) {
        // With the first two in use, both are hidden and the third is dropped, so the next event
        // finds the first one free.
        if (!explosion->shown()) return drop(*explosion);
        explosion->hide();
    }
}

void Thank::drop(Lava_Attack& explosion) {
    const auto allies = allies_near(scene(), position(), drake_sight);
    if (allies.empty()) {
        const Vec3 spot = wall->position() + axis_x * random().range(-wall_spread, wall_spread);
        explosion.object().set_position(with_y(spot, explosion.position().y)).show();
    } else {
        explosion.appear_among(allies);
    }
    Sound->week_sound(Sound_clip::meteor_blast);
    explosion.Exp(Damage, !allies.empty());
}

void Thank::on_disable() {
    hide_all(EXP);
}
