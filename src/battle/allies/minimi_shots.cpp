/*
 * Aims and lands the shots and squad skills of mages, healers, swordsmen and gunners. A launch
 * stores the damage and whatever else the hit will need, then the base class moves the shot and
 * calls back when it arrives. Lobbed shots are thrown at where the target is expected to be and
 * can miss, while a bullet is asked for its aim on each frame and so follows.
 */
#include "battle/allies/minimi_shots.h"

#include "battle/allies/ally_unit.h"
#include "battle/allies/area_strikes.h"
#include "content/kit/palette.h"
#include "platform/visuals/model_view.h"
#include "ui/frame.h"

namespace {

constexpr float landing_radius = 1.2f;
constexpr Splash hero_burst{{landing_radius, masks::all_enemies, 2}, {0.7f, 0.7f, 0.3f, 0.4f}};

constexpr ClassShares squad_skill_shares{0.5f, 0.5f, 0.3f, 0.4f};
constexpr float meteor_radius = 2;
constexpr Splash sword_cut{{1.5f, masks::ground_enemies, 1}, squad_skill_shares};

constexpr float bullet_speed = 15, bullet_aim_height = 0.2f;
constexpr ClassShares bullet_shares{1, 1, 0.7f, 0.8f};
constexpr float lightning_factor = 0.8f, lightning_time = 1;
constexpr ClassShares lightning_shares{0.7f, 0.6f, 0.5f, 0.6f};

// Compares objects, not components, because the overlap yields objects. It holds only if the
// target is within reach of the shot at this moment.
bool lands_on(const Component& shot, const Component& target, LayerMask mask) {
    const auto found = shot.scene().physics.overlap(shot.position(), landing_radius, mask);
    return std::ranges::find(found, &target.object()) != found.end();
}

}  // namespace

void MiniMagic::fly(Vec3 start, EnemyUnit* target, float damage, bool hero, int source) {
    if (!in_play(target)) return hide();
    Target = target;
    Damage = damage;
    hero_s = hero;
    What_attack = source;
    // The same time serves for the lead and for the flight, so that shot and target should meet:
    // at a distance of 12 both use 1.5 seconds.
    const float time = flight_time(distance(start, target->position()));
    lob(start, goal_lead(*target, time), time);
}

void MiniMagic::land() {
    if (hero_s) {
        // Strikes up to two enemies, whoever they are. When nobody is hit the shot vanishes
        // without its explosion.
        if (hero_burst.strike(scene(), position(), Damage, What_attack) > 0) exp();
    } else if (lands_on(*this, *Target, masks::all_enemies)) {
        exp();
        Target->Damage_unit(Damage, What_attack);
    }
}

void MiniMagic::exp() {
    Explosion->set_position(position()).restart();
    hide();
}

void Mini_heal::fly(Vec3 start, AllyUnit* target, float amount) {
    if (!in_play(target) || !target->sel_target) return hide();
    Target = target;
    Damage = amount;
    const float time = flight_time(distance(start, target->position()));
    lob(start, ally_lead(*target, time), time);
}

void Mini_heal::land() {
    if (!lands_on(*this, *Target, masks::allies)) return;
    // A negative amount of damage heals. An ally who has left the landing radius gets nothing.
    Target->Damage_unit(-Damage);
    Target->object().need<ModelView>().flash(palette::heal);
}

void Mini_Mateo_shot::shot_init(Vec3 Me, float damage, Vec3 fallback, int mini_up) {
    object().set_position(Me);
    Damage = damage;
    hero_up = mini_up;
    const EnemyUnit* target = any_enemy_near(scene(), Me, search_radius, masks::ground_enemies);
    const Vec3 predic = target ? goal_lead(*target, usual_flight_time)
                               : fallback + Vec3{random().range(-1.f, 1.f), 0, random().range(-1.f, 1.f)};
    fall_to(with_y(predic, random().range(0.6f, 0.8f)));
}

void Mini_Mateo_shot::land() {
    exp();
    // Built on landing, unlike the constant splashes above, because its limit of victims is set by
    // each launch.
    const Splash blast{{meteor_radius, masks::ground_enemies, hero_up, Reach::oldest_first}, squad_skill_shares};
    blast.strike(scene(), position(), Damage, Damage_source::magic_mini);
}

void Mini_sword_skill::Down_of_Swrod(float damage, float speed, Vec3 Start, Vec3 target) {
    // Stored before the drop, since cut reads it when the blade lands.
    Damage = damage;
    drop(Start, target, speed);
}

void Mini_sword_skill::cut() {
    sword_cut.strike(scene(), position(), Damage, Damage_source::sword_mini);
}

void Lightining_bullet::drop_down(float Damage, EnemyUnit& sel_target, int what_setAttack) {
    Sound->Thunder_sound();
    if (sel_target.active())
        sel_target.Damage_unit(Damage * lightning_factor * lightning_shares.of(sel_target), what_setAttack);
    // A timer left over from an earlier strike would hide this one too soon.
    end_.cancel();
    end_ = after(lightning_time, [this] { Stop(); });
}

void Gun_Boulet::fly(Vec3 start, EnemyUnit& target, float damage, bool with_lightning, bool of_hero, int source) {
    Target = &target;
    Damage = damage;
    lightning = with_lightning;
    hero = of_hero;
    what_attack = source;
    first = false;
    // Gives aim a point to return even if the target falls before the first call.
    pretar_pos = body_point(target, bullet_aim_height);
    shoot(start, bullet_speed);
}

Vec3 Gun_Boulet::aim() {
    // Once set, this stays set for the whole flight, so the bullet does not swerve if the target's
    // object becomes active again somewhere else.
    first = first || !Target->active();
    if (!first) pretar_pos = body_point(*Target, bullet_aim_height);
    return pretar_pos;
}

void Gun_Boulet::arrive() {
    // A hero's bullet bursts on up to two enemies where it arrives, whether or not its target is
    // among them.
    if (hero)
        hero_burst.strike(scene(), position(), Damage, what_attack);
    else
        Target->Damage_unit(Damage * bullet_shares.of(*Target), what_attack);
    if (!lightning) return;
    Lightning_off->object().set_position(position()).restart();
    if (Target->active()) Lightning_off->drop_down(Damage, *Target, what_attack);
}
