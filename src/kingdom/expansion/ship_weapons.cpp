/*
 * Each weapon counts its cooldown, looks for a hostile ship around its bow and sends out its
 * single shot; the shot being shown is what marks it as busy. The shot fixes its damage and its
 * landing point at launch, then tests on landing whether its target is there. Once it hides, the
 * weapon may fire again. Cannon and archer differ in what follows a launch, above all in when the
 * cooldown restarts.
 */
#include "kingdom/expansion/ship_weapons.h"

#include <algorithm>

#include "core/game_manger.h"
#include "kingdom/expansion/vessels.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "platform/visuals/effect_view.h"
#include "ui/frame.h"

namespace {

constexpr float coolTime_set = 3;
constexpr float explosion_time = 1;

}  // namespace

ShipShot::ShipShot(Kind kind, Battle_layer::Layer foes, float hit_radius)
    : kind_(kind), layerMask(mask_of(foes)), hit_radius_(hit_radius), arc_(kind == Kind::ball ? 2.5f : 2.f) {}

// A base of 10 and a step of 2 at level 5, with multipliers of 1.5 and 2, give (10 + 10) * 3 = 60.
float ShipShot::fleet_damage() const {
    const float level = float(gamm->unit_damage_up[minimi_archer]);
    return (Rules::unit_dambas(minimi_archer) + Rules::unit_damupg(minimi_archer) * level) *
           (Rules::weapon_inc[gamm->weapon_up[minimi_archer]] * gamm->minimi_plus[minimi_archer]);
}

float ShipShot::share_of_round(float share) const {
    return float(gamm->round) * share;
}

float ShipShot::flight_time(float distance) const {
    // A ball takes two seconds over any distance, while an arrow's time depends on it: 12 units
    // take two seconds and 20 take three.
    if (kind_ == Kind::ball) return 2;
    return distance > 17 ? 3 : distance > 10 && distance < 17 ? 2 : 1;
}

void ShipShot::fly(Vec3 start, Object& target) {
    if (!target.active()) return stow();
    setDamage(launch_damage());
    Target = &target;
    const Vessel& hull = target.need<Vessel>();
    const Vec3 there = target.position();
    const float time = flight_time(distance(start, there));
    arc_.Shadow = Shadow;
    // The aim leads the target by what it can sail during the flight: at speed 2 for two seconds,
    // 4 units along its course, but never past its own destination. The height stays that of the
    // ship.
    arc_.launch(object(), start, move_towards(there, with_y(hull.sel_target_pos, there.y), hull.Speed * time), time);
    Component::start(fly_Arrow, flight());
}

Routine ShipShot::flight() {
    while (arc_.advance(object(), frame_time())) co_await next_frame();
    land();
}

void ShipShot::land() {
    if (explostion_object) {
        explostion_object->set_position(position()).restart();
        after(explosion_time, [this] { exp_false(); });
    }
    const auto struck = scene().physics.overlap(position(), hit_radius_, layerMask);
    // A target that has changed course since the launch may lie outside the radius, and the shot
    // is then spent without damage.
    if (std::ranges::count(struck, Target) > 0) Target->need<Vessel>().Damage(Damage);
    stow();
}

void ShipShot::stow() {
    Shadow->hide();
    hide();
}

void ShipWeapon::on_frame() {
    cooltime += frame_time();
    // The clock runs on while the shot is out, so after a reset a flight of two seconds leaves
    // about one more to wait.
    if (cooltime <= coolTime_set || shooter->shown()) return;
    const Vec3 muzzle = bow->position();
    const auto found = scene().physics.overlap(muzzle, range_, layerMask);
    if (found.empty()) return;

    // The old target is kept only while it is in play and nearer to the bow than the range;
    // otherwise one of the ships just found replaces it.
    const bool needs_target = !in_play(Target) || distance(muzzle, Target->position()) >= range_;
    if (needs_target) Target = random().pick(found);
    object().set_local_rotation(euler(0, yaw_towards(position(), Target->position()), 0));
    shooter->show();
    shooter->fly(muzzle, *Target);
    on_fired(needs_target);
}

void ShipCannon::on_fired(bool at_new_target) {
    sound->Sound(Sound_clip::cannon);
    if (at_new_target)
        shootFire->play();
    else
        cooltime = 0;
}

void ShipArcher::on_fired(bool /*at_new_target*/) {
    sound->SoundArrow();
    object().need<Animator>().play("Shoot");
    cooltime = 0;
}
