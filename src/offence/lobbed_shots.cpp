/*
 * Flies a lobbed shot to where its target is expected to be on landing. fly fixes the flight time,
 * the aim point follows from it, and the arc is not corrected afterwards. The target is hurt only
 * if it is found at the landing spot. Each path finishes in land, which hides the shot.
 */
#include "offence/lobbed_shots.h"

#include "battle/enemies/char_enemy.h"
#include "offence/enemy_build.h"
#include "offence/offence_ally.h"
#include "offence/offence_slime.h"

namespace {

constexpr float long_shot = 4, middle_shot = 2, short_shot = 0.5f;
constexpr float hit_radius = 0.1f;

}  // namespace

void LobbedShot::fly(Vec3 from, Object* target, float damage, Object* ME) {
    Target = target;
    Damage = damage;
    Me = ME;
    if (!in_play(Target)) return land();
    // Must be set before aim, which uses it to forecast the target's position.
    time = time_for(distance(from, Target->position()));
    const std::optional<Vec3> predic = aim();
    if (!predic) return land();

    arc_.Shadow = Shadow;
    arc_.launch(object(), from, *predic, time);
    show();
    start(flight_, flight());
}

Routine LobbedShot::flight() {
    while (arc_.advance(object(), frame_time())) co_await next_frame();
    const Found<Object> here = scene().physics.overlap(position(), hit_radius, layerMask());
    // Only the chosen target counts: others at the landing spot are unharmed, and a target that
    // turned away is missed.
    if (std::ranges::count(here, Target) > 0) hit();
    land();
}

void LobbedShot::land() {
    arc_.end();
    hide();
}

float LobbedShot::banded_time(float distance, const Bands& bands) const {
    // A distance exactly on a band's edge keeps the previous flight's time, if there was one.
    // Otherwise 5 takes the first band, 3 the second, 1 the third and 0.3 the last.
    if (time > 0 && (distance == long_shot || distance == middle_shot || distance == short_shot)) return time;
    return bands[distance > long_shot ? 0 : distance > middle_shot ? 1 : distance > short_shot ? 2 : 3];
}

std::optional<Vec3> LobbedShot::aim() const {
    const Vec3 place = Target->position();
    if (const auto* slime = Target->get<Offence_Slime>()) return middle_of(*Target, slime->position_after(time));
    if (Target->get<Enemy_Build>()) return middle_of(*Target, place);
    // An orc is led along its way to the wall by speed times flight time, at its own height.
    if (auto* orc = Target->get<Offence_Orc>() ? Target->get<CharEnemy>() : nullptr)
        return move_towards(place, with_y(orc->Wall, place.y), orc->getUnit().move_Speed * time);
    return {};
}

float Offence_Magic::time_for(float distance) const {
    if (distance > long_shot) return 1.2f;
    return distance > middle_shot && distance < long_shot ? 0.6f : 0.4f;
}

void Offence_Magic::hit() {
    // Does nothing to an Offence_Orc, but the explosion still plays.
    hurt_foe(*Target, Damage, Me);
    exp();
}

void Offence_Magic::exp() {
    Explosion->set_position(position()).restart();
}

std::optional<Vec3> Tower_Arrow::aim() const {
    if (const auto* ally = Target->get<Offence_Ally>()) return middle_of(*Target, ally->position_after(time));
    // With no aim point fly lands the arrow at once, so a target that is not an Offence_Ally is
    // never shot at.
    return {};
}
