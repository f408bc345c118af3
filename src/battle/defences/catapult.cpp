/*
 * The frame step swings between two states: loaded, it aims and raises the Attack flag; empty, it
 * waits and reloads. The clip's Fire event throws the main stone at the target and the others
 * around the same aim. Each stone flies in its own routine, crushes what is near its landing point
 * and lies there until load returns it to the cup.
 */
#include "battle/defences/catapult.h"

#include "battle/defences/balista.h"
#include "battle/defences/passing_effect.h"
#include "battle/defences/traps.h"
#include "platform/animation/animator.h"
#include "ui/frame.h"

struct Wall_rock::Weight {
    float landing_radius;
    float pull_radius;
    CrushShares shares;
};

namespace {

constexpr float pull_from = 0.9f, pull_share_per_level = 0.05f;
constexpr float scatter = 3;
constexpr float aim_time = 3.1f, reload_time = 4;

float flight_time(Random& random) {
    return random.range(2.f, 3.f);
}

}  // namespace

void Wall_rock::setDamage(float DMG, int wakeup) {
    Wake_up = wakeup;
    Damage = DMG;
}

Vec3 Wall_rock::fly(const EnemyUnit* target) {
    // Static because the flight routine keeps a reference to it after this call has returned.
    static constexpr Weight main_stone{2, 6, {}};
    const float time = flight_time(random());
    in_play(target) ? launch(engine_lead(*target, time), time, main_stone) : hide();
    return arc.aim();
}

void Wall_rock::fly(Vec3 target) {
    static constexpr Weight lesser_stone{1.5f, 4.5f, {0.65f, 0.1f, 0.55f, 0.05f, 0.5f}};
    launch(target, flight_time(random()), lesser_stone);
}

void Wall_rock::load() {
    // Without this, a flight still running would move the stone out of the cup again.
    stop_routines();
    arc.end();
    dust->hide();
    object().set_local_position(origin).show();
}

void Wall_rock::launch(Vec3 aim, float time, const Weight& weight) {
    arc.launch(object(), position(), with_y(aim, random().range(0.9f, 1.2f)), time);
    dust->show();
    stop_routines();
    start(flight(weight));
}

Routine Wall_rock::flight(const Weight& weight) {
    while (arc.advance(object(), frame_time())) {
        // In a flight of 2 seconds this covers the last 0.2. A paused frame takes no time, so it
        // must not add another pull.
        if (Wake_up > 0 && arc.progress() > pull_from && !paused()) pull(weight.pull_radius);
        co_await next_frame();
    }
    dust->hide();
    Rock_down->play_at(with_y(position(), ground_y));
    Sound->Sound(Sound_clip::wall_hit_2);
    crush(scene(), position(), weight.landing_radius, Damage, weight.shares);
}

// Runs once a frame, so its figure is per frame: damage 100 at level 2 passes 100 * 2 * 0.05 = 10.
void Wall_rock::pull(float radius) {
    if (pull_effect) pull_effect->object().set_position(with_y(position(), ground_y)).show();
    for (EnemyUnit* enemy : enemies_within(radius))
        if (enemy->active())
            enemy->Close_slime(position(), Damage * float(Wake_up) * pull_share_per_level, Damage_source::catapult);
}

void Wall_Veh::on_wire() {
    animator = &object().need<Animator>();
    animator->on("Fire", [this] { Fire(); });
}

void Wall_Veh::setDamage(float damage, int wakeup) {
    Target = nullptr;
    for (Wall_rock* stone : shooter) stone->setDamage(damage, wakeup);
}

void Wall_Veh::Fire() {
    // Attack stays set until Reload, so the event may come again while the cup is empty.
    if (!reload) return;
    if (Sound_set) Sound->Sound(Sound_clip::catapult);
    reload = false;
    cooltime = 0;
    const Vec3 point = shooter.front()->fly(Target);
    for (Wall_rock* stone : shooter | std::views::drop(1))
        stone->fly(point + Vec3{random().range(-scatter, scatter), 0, random().range(-scatter, scatter)});
}

void Wall_Veh::Reload() {
    for (Wall_rock* stone : shooter) stone->load();
    reload = true;
    animator->set("Attack", false);
}

void Wall_Veh::raid_ready() {
    Target = nullptr;
    Reload();
    raid_ = active();
}

void Wall_Veh::on_frame() {
    cooltime += frame_time();
    // After a timed reload cooltime is already past 4, so aiming starts on the next frame. The 3.1
    // seconds count when Reload comes early, as from raid_ready.
    if (reload && cooltime > aim_time) return aim();
    if (cooltime > reload_time) Reload();
}

void Wall_Veh::aim() {
    if (!within(Target, tower_reach)) {
        const auto found = enemies_within(tower_reach);
        Target = raid_ ? any_or_last(found) : any_or_first(found);
    }
    if (Target) object().face(Target->position());
    animator->set("Attack", Target != nullptr);
}
