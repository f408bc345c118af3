/*
 * Carries an arena shot from launch to hit. A subclass's `fly` hands its speed to `launch`, which
 * fixes the aim point, the damage and the mask of foes before it shoots. `arrive` then deals the
 * damage, and the subclasses add an explosion before it or lightning after it.
 */
#include "pvp/arena_shots.h"

#include "pvp/player_script.h"
#include "pvp/set_ups.h"

namespace {

constexpr float bolt_speed = 6, bullet_speed = 10;
/// Of the target's scale.
constexpr float aim_height = 0.7f;

constexpr float hero_radius = 1.2f, hero_share = 0.7f;
constexpr int most_hit_by_hero = 2;

constexpr float lightning_share = 0.8f, lightning_time = 1;

}  // namespace

void ArenaShot::launch(Vec3 start, Player_script* target, float damage, bool hero, int ps, float speed) {
    if (!in_play(target)) return hide();
    Target = target;
    Damage = damage;
    hero_s = hero;
    layerMask = foes_of(ps);
    pretar_pos = target->position() + axis_y * (aim_height * target->object().scale().y);
    shoot(start, speed);
}

void ArenaShot::arrive() {
    if (!hero_s) return Target->Damage_unit(Damage);
    // A hero's shot with a Damage of 100 takes 70 from each foe it finds within 1.2 of the landing
    // point. The target gets no hit of its own: it suffers only if it is one of those found.
    for (Player_script* foe : last_units(scene(), position(), hero_radius, layerMask, most_hit_by_hero))
        foe->Damage_unit(hero_share * Damage);
}

void vs_magicbolt::fly(Vec3 start, Player_script* target, float damage, bool hero, int ps) {
    launch(start, target, damage, hero, ps, bolt_speed);
}

void vs_magicbolt::arrive() {
    Explosion->set_position(position()).restart();
    ArenaShot::arrive();
}

void vs_bollet::fly(Vec3 start, Player_script* target, float damage, bool hero, int ps, bool Lightning) {
    lightning = Lightning;
    launch(start, target, damage, hero, ps, bullet_speed);
}

void vs_bollet::arrive() {
    ArenaShot::arrive();
    // The hit may have ended the match.
    if (!lightning || !active()) return;
    Lightning_off->object().set_position(position()).restart();
    Lightning_off->drop_down(Damage, *Target);
}

void Lightining_player::drop_down(float Damage, Player_script& sel_target) {
    start(Stop());
    // At a Damage of 100 the target loses 80 here, besides whatever the bullet's own hit did.
    sel_target.Damage_unit(lightning_share * Damage);
}

Routine Lightining_player::Stop() {
    co_await seconds(lightning_time);
    hide();
}
