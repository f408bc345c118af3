/*
 * The tower loop picks a target and raises the Attack flag; the clip's Fire event sends a bolt,
 * and its Reload event drops the flag. Bolts and arrows are pools in which hidden means free, so
 * each flight ends by hiding its shot. Awakened, the tower also sends an arrow to a random spot.
 */
#include "battle/defences/balista.h"

#include "battle/defences/passing_effect.h"
#include "platform/animation/animator.h"
#include "ui/frame.h"

namespace {

constexpr float aim_period = 0.1f, bolt_radius = 1;
constexpr float arrow_flight_time = 3.5f, arrow_rest = 2, arrow_factor_per_level = 1.25f;
constexpr AreaHit arrow_blast{.radius = 5, .source = Damage_source::balista, .most = 4};

}  // namespace

Vec3 engine_lead(const EnemyUnit& enemy, float duration) {
    return enemy.kind() == EnemyUnit::Kind::ram ? enemy.position_after(duration) : goal_lead(enemy, duration);
}

void Balista_bolt::setDamage(float DMG, int /*wakeup*/) {
    hide();
    Damage = DMG;
}

void Balista_bolt::fly(Vec3 start_point, EnemyUnit& target) {
    // The time comes from the distance now, and the aim from where the target should be after that
    // time: 12 units away gives 1 second of lead.
    const float time = Arc_flight::arrow_time(distance(start_point, target.position()));
    arc.launch(object(), start_point, engine_lead(target, time), time);
    show();
    start(flight(target));
}

Routine Balista_bolt::flight(EnemyUnit& Target) {
    while (arc.advance(object(), frame_time())) co_await next_frame();
    // The target must be within 1 unit of where the bolt comes down, so one that has turned aside
    // takes nothing.
    if (std::ranges::count(enemies_within(bolt_radius), &Target)) Target.Damage_unit(Damage, Damage_source::balista);
    hide();
}

void Down_Arrow::fly(Vec3 start_point, Vec3 End, float Damage) {
    arc.launch(object(), start_point, End, arrow_flight_time);
    show();
    shaft->show();
    start(flight(Damage));
}

Routine Down_Arrow::flight(float Damage) {
    while (arc.advance(object(), frame_time())) co_await next_frame();
    shaft->hide();
    exp->play_at(position());
    strike(arrow_blast, Damage);
    // Still shown, though without its shaft, so the pool cannot hand it out again until the rest
    // is over.
    co_await seconds(arrow_rest);
    hide();
}

void Balista::on_wire() {
    animator = &object().need<Animator>();
    animator->on("Fire", [this] { Fire(); });
    animator->on("Reload", [this] { Reload(); });
}

void Balista::setDamage(float damage, int wakeup) {
    Target = nullptr;
    wake_up = wakeup;
    for (Balista_bolt* bolt : shooter) bolt->setDamage(damage, wakeup);
}

void Balista::Fire() {
    if (Sound_set) Sound->week_sound(Sound_clip::ballista);
    Balista_bolt* bolt = first_hidden(shooter);
    if (!bolt) return;
    // Comes before the target check, so an arrow flies even when the target is gone.
    if (wake_up > 0) Shot_Balista();
    if (in_play(Target)) bolt->fly(muzzle->position(), *Target);
}

void Balista::Reload() {
    animator->set("Attack", false);
}

void Balista::Boss_Raid() {
    Target = nullptr;
    raid_ = active();
}

Routine Balista::TowerRoutine() {
    for (;;) {
        co_await seconds(aim_period);
        if (within(Target, tower_reach)) {
            object().face(Target->position());
            if (first_hidden(shooter)) animator->set("Attack", true);
        } else if (raid_ || !in_play(Target)) {
            // Outside a raid, a target that is in play but out of reach is kept, and the tower
            // waits for it.
            search();
        }
    }
}

void Balista::search() {
    const auto found = enemies_within(tower_reach);
    const auto on_foot = std::ranges::find_if(
        found, [](const EnemyUnit* enemy) { return !enemy->is_siege() && enemy->get_scaletype() != 0; });
    // Chance 0 takes the first one found, chance 1 a random one.
    Target = on_foot != found.end() ? *on_foot : any_or_first(found, raid_ ? 0 : 1);
}

void Balista::Shot_Balista() {
    Down_Arrow* arrow = first_hidden(down_arrows);
    if (!arrow) return;
    const Vec3 landing{random().range(4.f, 18.f), ground_y, random().range(0.f, 26.f)};
    // A bolt damage of 10 at level 2 gives 10 * 2 * 1.25 = 25.
    arrow->fly(muzzle->position(), landing, shooter.front()->Damage * float(wake_up) * arrow_factor_per_level);
}
