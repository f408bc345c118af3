/*
 * Fires shells at enemies in reach. Each gun runs an endless loop that picks a target and hands it
 * to a shell, which then flies, bursts and hides itself in a routine of its own. The shell's
 * visibility ties the two together: a gun does not fire a shell that is still shown. Damage is
 * stored in the shell beforehand and read at the burst.
 */
#include "battle/defences/wall_guns.h"

#include "battle/defences/passing_effect.h"
#include "platform/animation/animator.h"
#include "ui/frame.h"

namespace {

constexpr float cannon_period = 4, shell_flight_time = 2;
constexpr AreaHit shell_burst{.radius = 2.5f, .source = Damage_source::cannon, .shares = {0.8f, 0.7f, 0.5f}};

constexpr float turret_share = 0.7f, turret_shell_speed = 15, turret_shell_rest = 1;
constexpr AreaHit turret_burst{.radius = 3, .source = Damage_source::archer_mini, .most = 6};

}  // namespace

void Wall_cannonboulet::setDamage(float DMG, int /*wakeup*/) {
    hide();
    Damage = DMG;
}

void Wall_cannonboulet::fly(Vec3 start_point, const EnemyUnit& target) {
    // The lead and the arc share one flight time, so that the shell lands when the target is due
    // at the aimed point.
    arc.launch(object(), start_point, goal_lead(target, shell_flight_time), shell_flight_time);
    show();
    start(flight());
}

Routine Wall_cannonboulet::flight() {
    while (arc.advance(object(), frame_time())) co_await next_frame();
    explostion_object->play_at(position());
    strike(shell_burst, Damage);
    hide();
}

Routine Wall_cannon::shoot() {
    for (;;) {
        co_await next_frame();
        cooltime += frame_time();
        if (paused() || cooltime <= cannon_period || shooter->shown()) continue;
        if (within(Target, tower_reach)) {
            cooltime = 0;
        } else {
            // A new target does not reset cooltime. If this shot leaves at 4 s, the shell is
            // hidden again at about 6 s, still past the period, so the next shot follows at once
            // and sets cooltime to 0.
            Target = any_or_last(enemies_within(tower_reach), 1);
            if (!Target) continue;
            fire->object().restart();
        }
        Sound->week_sound(Sound_clip::cannon);
        object().need<Animator>().play("Shoot");
        shooter->fly(fire->position(), *Target);
    }
}

void Fly_Cannon::setDamage(float DMG, int /*wakeup*/) {
    hide();
    Damage = DMG;
}

void Fly_Cannon::fly(Vec3 start_point, Vec3 target) {
    object().set_position(start_point).show();
    ball->show();
    start(flight(target));
}

Routine Fly_Cannon::flight(Vec3 Target) {
    while (!object().move_towards(Target, turret_shell_speed * frame_time())) co_await next_frame();
    ball->hide();
    explostion_object->play_at(position() + axis_y * 0.5f);
    strike(turret_burst, Damage);
    // The ball is gone but the shell itself stays shown, which keeps Archer_Cannon from reusing it
    // during the rest.
    co_await seconds(turret_shell_rest);
    hide();
}

void Archer_Cannon::setting_damge(float DAM) {
    for (Fly_Cannon* shell : shooter) shell->setDamage(DAM * turret_share, 0);
}

Routine Archer_Cannon::shoot(float Max_Cooltime) {
    for (;;) {
        co_await seconds(Max_Cooltime);
        for (Fly_Cannon* shell : shooter) {
            const EnemyUnit* Target = shell->shown() ? nullptr : any_or_last(enemies_within(archer_reach), 1);
            if (!Target) continue;
            Sound->week_sound(Sound_clip::cannon);
            object().face(Target->position());
            object().need<Animator>().play("Shoot");
            shell->fly(position(), Target->position());
        }
    }
}
