/*
 * Aims the laser tower's beam and fires the small bolts of its awakening. A search resets the
 * damage and chooses an enemy; holding follows it and, about every tenth of a second, strengthens
 * the beam and tries to send a bolt from a pool.
 */
#include "battle/defences/laser.h"

#include "battle/defences/passing_effect.h"
#include "ui/frame.h"

namespace {

constexpr float tick = 0.1f;
constexpr int first_ramp_level = 4;
constexpr float ramp_per_level = 0.008f, top_ramp = 2.5f;
constexpr int bolts_per_level = 4;
constexpr float bolt_share = 0.2f, bolt_speed = 15, bolt_aim_height = 0.2f;
constexpr AreaHit bolt_burst{.radius = 5, .source = Damage_source::laser_tower, .shares = {1, 1, 1.2f}};

}  // namespace

void Laser_shoot::fly(Vec3 start_point, EnemyUnit& target, float Damage) {
    object().set_position(start_point).show();
    start(flight(target, Damage));
}

Routine Laser_shoot::flight(EnemyUnit& Target, float Damage) {
    // Taken once at launch, so the bolt does not follow a moving target.
    const Vec3 pretar_pos = body_point(Target, bolt_aim_height);
    while (!object().move_towards(pretar_pos, bolt_speed * frame_time())) co_await next_frame();
    if (Target.active()) Target.Damage_unit(Damage, Damage_source::laser_tower);
    Laser_exp->play_at(position());
    strike(bolt_burst, Damage);
    hide();
}

void LowPolyLaser::setDamage(float dmg, int wakeup) {
    wake_up = wakeup;
    target = nullptr;
    GO_start = true;
    Damage = Origin_DMG = dmg;
}

void LowPolyLaser::Raid_ready() {
    let_go();
    raid_ = active();
}

void LowPolyLaser::search() {
    // Drops what the beam gained on its last target, so growth starts over with each search.
    Damage = Origin_DMG;
    const auto found = enemies_within(tower_reach);
    target = raid_ ? any_or_first(found) : any_or_last(found);
    if (target) Sound->Sound(Sound_clip::beam_lock);
}

void LowPolyLaser::hold() {
    follow(0.5f, 0.7f, 0.25f);
    Shooter_time += frame_time();
    // A raid stops both the growth and the bolts here, while the beam still follows its target.
    if (raid_ || Shooter_time <= tick) return;
    Shooter_time = 0;
    if (wake_up >= first_ramp_level)
        Damage = std::min(Damage * (1 + ramp_per_level * float(wake_up)), Origin_DMG * top_ramp);
    spit_bolt();
}

void LowPolyLaser::spit_bolt() {
    // Level 2 may have eight bolts in the air at once and level 0 none. If all are flying, this
    // tick sends nothing.
    Laser_shoot* bolt = first_hidden(Laser_ss | std::views::take(bolts_per_level * wake_up));
    if (!bolt) return;
    if (EnemyUnit* enemy = any_or_last(enemies_within(tower_reach), 1))
        bolt->fly(position(), *enemy, Damage * bolt_share);
}
