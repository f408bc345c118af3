/*
 * Plays out two field-wide skills as routines that advance once a frame. The meteor falls from a
 * fixed height, burning what is near it on the way, then shows its blast and hides until the next
 * shot. The storm shows its thunders, and each one strikes, moves to its victim and finally hides
 * itself along with its chain.
 */
#include "battle/allies/field_skills.h"

#include "battle/allies/area_strikes.h"
#include "battle/defences/electric.h"
#include "content/world/layout.h"
#include "platform/visuals/camera_shaker.h"
#include "platform/visuals/effect_view.h"
#include "ui/frame.h"

namespace {

constexpr float meteor_height = 30, landing_height = 1, first_speed = 10;
constexpr Splash burn{{.radius = 5, .order = Reach::oldest_first}, {0.7f, 0.7f, 0.7f}};

constexpr float storm_time = 10, storm_damage = 0.1f;
constexpr float strike_period = 0.2f, strike_reach = 40;

}  // namespace

void Skill_Meteor::shot_init(float Damage) {
    object().set_position(with_y(position(), meteor_height)).restart();
    Meteo_shot->hide();
    Sound->SkillSound(Sound_clip::meteor_fall);
    Sound->object().need<CameraShaker>().shake_here();
    start(fall(Damage));
}

Routine Skill_Meteor::fall(float Damage) {
    const Vec3 target_pos = with_y(position(), landing_height);
    float speed = first_speed, speed_pow = 0;
    while (distance(position(), target_pos) >= 0.05f) {
        // A frame without time, as in a pause, must neither move the meteor nor burn anyone.
        if (frame_time() > 0) {
            speed_pow += frame_time();
            // `speed_pow` is the time fallen so far, and its square is added once a frame: with
            // frames of 0.5 s the speed goes 10, 10.25, 11.25.
            speed += speed_pow * speed_pow;
            object().move_towards(target_pos, speed * frame_time());
            if (distance(position(), target_pos) >= 0.1f)
                burn.strike(scene(), position(), Damage, Damage_source::magic_hero);
        }
        co_await next_frame();
    }
    exp();
}

void Skill_Meteor::exp() {
    Sound->Sound(Sound_clip::meteor_blast);
    // This also ends `fall`, whose last act is to call `exp`. It comes before the timer below, so
    // that the timer is not stopped with the rest.
    stop_routines();
    Meteo_shot->set_position(with_y(position(), layout::field_y)).restart();
    after(random().range(1.f, 1.5f), [this] { waitFor(); });
}

void Skill_Meteor::waitFor() {
    object().set_position(with_y(position(), meteor_height)).hide();
}

void Thunder::set_Damage(float damage) {
    // A storm that is still running is dropped, so two never strike side by side.
    stop_routines();
    start(rumble(damage));
}

Routine Thunder::rumble(float damage) {
    for (float Time_t = 0, Time_off = 0; Time_off <= storm_time; Time_off += frame_time()) {
        Time_t += frame_time();
        if (Time_t > strike_period) {
            // The surplus is discarded: with frames of 0.125 s a strike comes at every second
            // frame, 0.25 s apart.
            Time_t = 0;
            strike(damage);
        }
        co_await next_frame();
    }
    Chain->A_chaing[0]->Chain_close();
    Chain->hide();
    hide();
}

void Thunder::strike(float damage) {
    EnemyUnit* Target = any_enemy_near(scene(), position(), strike_reach, masks::ground_enemies);
    if (!Target) return;
    Sound->week_sound(Sound_clip::thunder);
    // Only the ground position changes; the height is kept. The next search starts from here, so
    // the thunder wanders from victim to victim.
    object().set_position(with_y(Target->position(), position().y));
    object().need<EffectView>().play();
    Target->Damage_unit(damage, Damage_source::unnamed);
}

void Skill_Thunder::on_enable() {
    // The member `Thunder` hides the class of that name, hence the `::`.
    for (::Thunder* thunder : Thunder) {
        thunder->show();
        thunder->set_Damage(storm_damage);
        thunder->Chain->show();
    }
}
