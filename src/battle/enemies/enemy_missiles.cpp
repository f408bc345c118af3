/*
 * Moves enemy missiles along parabolas and settles what they hit. The shared base places the
 * missile, flies it frame by frame and calls arrive() at the end, where the arrow, magic ball and
 * bolt deal their own damage. Arrows and rocks can also strike earlier, through a trigger. A null
 * Target marks an arrow or ball aimed at the wall, so it must be set before launch().
 */
#include "battle/enemies/enemy_missiles.h"

#include "battle/allies/ally_unit.h"
#include "battle/defences/test_wall.h"

namespace {

constexpr float usual_fall = 2.5f;
constexpr float rock_fall = 5;
constexpr float hit_radius = 1;
constexpr float bolt_hit_radius = 0.2f;
constexpr float ball_wall_damage = 2;
constexpr float ball_delay = 0.1f;

}  // namespace

void EnemyMissile::launch(const Parabola& arc, float delay) {
    // Hidden while it is moved, so that a missile still in flight jumps to its new start unseen.
    hide();
    object().set_position(arc.start);
    show();
    Play = true;
    start(flight_, flyArrow(arc, delay));
}

void EnemyMissile::launch_at(Vec3 from, AllyUnit& target, float height, float delay) {
    Target = &target;
    if (!target.active() || !target.sel_target) return hide();
    // Aims ahead along the ally's path to its own foe, by move_Speed units but no further than the
    // foe: with speed 3 and a foe 2 away, it aims at the foe's place. The check above makes
    // sel_target fit to read.
    const Vec3 predic = move_towards(with_y(target.position(), height), with_y(target.sel_target->position(), height),
                                     target.unit.move_Speed);
    launch(Parabola::between(from, predic, 1, usual_fall), delay);
}

Routine EnemyMissile::flyArrow(Parabola arc, float delay) {
    if (delay > 0) co_await seconds(delay);
    for (float fly_time = frame_time(); fly_time < arc.duration; fly_time += frame_time()) {
        // Losing the target ends the flight early, but arrive() still runs at the point reached.
        if (Target && !Target->active()) break;
        const Vec3 point = arc.at(fly_time);
        object().set_position(point);
        // Looks at the point a hundredth of a second ahead, which keeps the nose along the curve.
        object().look_at(arc.at(fly_time + 0.01f));
        co_await next_frame();
    }
    arrive();
    hide();
}

bool EnemyMissile::touches_target(float radius) const {
    const auto allies = allies_near(scene(), position(), radius);
    // Other allies in the radius do not count, so a target that has walked clear is missed.
    return std::ranges::find(allies, Target) != allies.end();
}

bool EnemyMissile::chip_wall(float damage) const {
    const auto walls = scene().physics.overlap<TestWall>(position(), hit_radius, masks::wall);
    if (!walls.empty()) walls.front()->Small_DMG(damage);
    return !walls.empty();
}

void Arrow_shoot::fly(Vec3 from, AllyUnit& target) {
    launch_at(from, target, target.position().y);
}

void Arrow_shoot::fly_wall(Vec3 from, Vec3 target) {
    Target = nullptr;
    launch(Parabola::between(from, target, 1, usual_fall));
}

void Arrow_shoot::arrive() {
    if (!Target)
        chip_wall(Damage);
    else if (touches_target(hit_radius))
        Target->Damage_unit(Damage);
}

void Arrow_shoot::on_trigger_enter(Object& other) {
    // The arrow passes through allies other than its target. A shot at the wall has no Target and
    // is left to arrive().
    if (!Play || !Target || &other != &Target->object()) return;
    hide();
    Target->Damage_unit(Damage);
}

void flyMagic::fly(Vec3 from, AllyUnit& target, float damage) {
    Damage = damage;
    launch_at(from, target, target.position().y, ball_delay);
}

void flyMagic::fly_wall(Vec3 from, Vec3 target, float damage) {
    Damage = damage;
    Target = nullptr;
    launch(Parabola::between(from, target, 2, usual_fall));
}

void flyMagic::arrive() {
    if (!Target) {
        // The wall loses a fixed 2, whatever Damage is, and the ball bursts only if a wall was
        // found.
        if (chip_wall(ball_wall_damage)) burst();
    } else if (touches_target(hit_radius)) {
        burst();
        Target->Damage_unit(Damage);
    }
}

void flyMagic::burst() {
    Explosion->set_position(position() + axis_y * 0.5f);
    Explosion->restart();
    after(1, [this] { exp_false(); });
}

void AttackWall_rock::fly(Vec3 from, Vec3 target, float damage) {
    Damage = damage;
    launch(Parabola::between(from, target, 2, rock_fall));
    dust->show();
}

void AttackWall_rock::Stop_rock() {
    dust->hide();
    hide();
}

void AttackWall_rock::on_trigger_enter(Object& other) {
    if (!Play || other.layer() != Battle_layer::wall) return;
    // Position is still read after hiding, to tell the wall where it was struck.
    Stop_rock();
    other.need<TestWall>().Damage(Damage, position());
}

void flyBolt::fly(Vec3 Startpos, AllyUnit& target, float damage) {
    Damage = damage;
    // If the ally's foe is out of play, no bolt is launched. The aim is at the height of the
    // ally's center where it has one, since arrive() allows a radius of just 0.2.
    if (in_play(target.sel_target))
        launch_at(Startpos, target, (target.center ? *target.center : target.object()).position().y);
}

void flyBolt::arrive() {
    if (touches_target(bolt_hit_radius)) Target->Damage_unit(Damage);
}

void flyBolt::on_trigger_enter(Object& other) {
    if (other.layer() == Battle_layer::untargeted) hide();
}
