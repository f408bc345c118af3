/*
 * Archer_time starts the active archers in turn, and each then runs his own endless shooting
 * routine. After every interval he keeps his target or picks a new one, and sends a hidden arrow
 * on an arc to where the target should be when it lands. The arrow checks on arrival whether that
 * target is near enough to be hurt, then hides, which makes it available again.
 */
#include "battle/defences/wall_archer.h"

#include "core/game_manger.h"
#include "platform/animation/animator.h"
#include "platform/visuals/model_view.h"
#include "ui/frame.h"

namespace {

constexpr float arrow_radius = 0.5f;
constexpr float fire_arrow_factor = 1.5f;
constexpr float spurred_interval = 0.6f;
constexpr float stray_target_chance = 0.3f;
constexpr int fire_percent_per_skill = 20;
constexpr float string_travel = 0.45f;

float arrow_share(const EnemyUnit& enemy) {
    return enemy.kind() == EnemyUnit::Kind::ballista ? 0.8f : enemy.is_siege() ? 0.7f : 1;
}

}  // namespace

void Wall_arrow::setDamage(float DMG, int /*wakeup*/) {
    hide();
    origin_damage = DMG;
}

void Wall_arrow::fly(Vec3 start_point, EnemyUnit& target, bool fire) {
    fire_arrow = fire;
    GM_fire->set_shown(fire);
    // The flight time comes from the target's present distance, and the aim from where it will be
    // after that time.
    const float time = Arc_flight::arrow_time(distance(start_point, target.position()));
    arc.launch(object(), start_point, target.position_after(time), time);
    show();
    start(flight(target));
}

Routine Wall_arrow::flight(EnemyUnit& Target) {
    while (arc.advance(object(), frame_time())) co_await next_frame();
    // A target that has strayed more than 0.5 from the landing point is missed, and its neighbours
    // take nothing.
    if (std::ranges::count(enemies_within(arrow_radius), &Target))
        Target.Damage_unit(origin_damage * (fire_arrow ? fire_arrow_factor : 1) * arrow_share(Target),
                           Damage_source::archer_mini);
    hide();
}

void Wall_archer::bow_start(bool horo) {
    Target = nullptr;
    const float interval = random().range(1.8f, 2.4f);
    // A drawn interval of 2 seconds becomes 1.2 when spurred, and the whole set of arrows may be
    // used instead of one.
    start(shooting_, horo ? shoot(interval * spurred_interval, shooter.size()) : shoot(interval, 1));
}

void Wall_archer::bow_stop() {
    shooting_.stop();
    object().set_yaw(0);
}

void Wall_archer::wear(const Model& model) {
    ModelView& view = object().need<ModelView>();
    // The exchange stores the new model and compares the old one in one step, so the animator is
    // set up again only on a real change.
    if (std::exchange(view.model, &model) != &model) object().need<Animator>().set_model(model);
}

Routine Wall_archer::shoot(float coolTime_set, std::size_t max) {
    for (;;) {
        co_await seconds(coolTime_set);
        while (paused() || !loose(std::span(shooter).first(max))) co_await next_frame();
    }
}

bool Wall_archer::loose(std::span<Wall_arrow* const> arrows) {
    Wall_arrow* arrow = first_hidden(arrows);
    if (!arrow) return false;
    // Must be read before Target is replaced, since the fire chance depends on whether the target
    // was kept.
    const bool kept = within(Target, archer_reach);
    if (!kept) Target = any_or_last(enemies_within(archer_reach), stray_target_chance);
    if (!Target) return false;
    Sound->SoundArrow();
    object().face(Target->position());
    object().need<Animator>().play("Shoot");
    arrow->fly(bow->position(), *Target, lights_arrow(kept));
    return true;
}

/// Training adds its percents only to shots at a target that he had already.
bool Wall_archer::lights_arrow(bool kept_target) const {
    const int trained = kept_target ? GAMM->minimi_skill2[minimi_archer] : 0;
    // With skill 2 and training 15, the roll must be below 20 * 2 + 15 = 55 at a kept target, and
    // below 40 at a new one.
    return random().range(0, 100) < fire_percent_per_skill * GAMM->minimi_skill[minimi_archer] + trained;
}

void Archer_time::round_start(bool horo) {
    start(set_fire, open_fire(horo));
}

void Archer_time::round_stop() {
    // The opening routine stops first; left running, it could set archers shooting again after
    // their bow_stop.
    set_fire.stop();
    for (Wall_archer* archer : archers) archer->bow_stop();
}

Routine Archer_time::open_fire(bool horo) {
    for (Wall_archer* archer : archers) {
        if (!archer->active()) continue;
        archer->bow_start(horo);
        // The short random gap keeps the archers from shooting in unison.
        co_await seconds(random().range(0.05f, 0.2f));
    }
}

void BowString::on_frame() {
    // The clamp holds the string between rest and full draw, 0.45 along y. At a speed of 0.5 the
    // whole way takes 2 seconds.
    factor = clamp01(factor + speed_ * frame_time());
    object().set_local_position(firstPosition + axis_y * (string_travel * factor));
}
