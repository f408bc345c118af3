/*
 * Carries an enemy through one life, from `revive` through a per-frame routine to a single death,
 * after which the same object can be revived again. Hits, slows and poison all deal their damage
 * through the class's own `Damage_unit`, for which there are helpers here to roll it, book it and
 * take it off the health. `lose_health` and the routine both lead to `DDeath` once no health is
 * left. `life_` and `Death` keep late timers and late hits from acting on a life that is over.
 */
#include "battle/enemies/enemy_unit.h"

#include "battle/allies/ally_unit.h"
#include "battle/defences/laser.h"
#include "battle/defences/magic_shot.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/enemy_hp.h"
#include "platform/animation/animator.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"

namespace {

constexpr int critical_odds = 20;
constexpr float poison_duration = 3;
constexpr float poison_reach = 3;

}  // namespace

void EnemyUnit::on_wire() {
    animator = object().get<Animator>();
    if (animator) animator->make_room_for({"Run", "Attack"});  // the gait, which a kind's clips may not read
    body = object().get<ModelView>();
    colleague.reserve(AllyUnit::most_drawn);
}

// The rise of `life_` disarms slow timers left from the last life, since they compare it with the
// number they captured. Emptying `yaw_` makes the next `turn_to` write its angle even if it equals
// the last one.
void EnemyUnit::revive(const Unit& stats, Vec3 goal, TestWall& wall, Enemy_Gate& gate) {
    stop_routines();
    ++life_;
    unit = stats;
    origin_hp = stats.HP;
    origin_speed = stats.move_Speed;
    Wall = goal;
    Wall_go = &wall;
    EnemyGate = &gate;
    Death = slow = Poison_gongsung = false;
    sel_target = nullptr;
    colleague.clear();
    yaw_.reset();
    end_poison();
    set_gait(Gait::stand);
    Camera_chang(gate.view());
    if (trans_canvas) trans_canvas->hide();
}

void EnemyUnit::live(std::function<void()> step) {
    start(Runn, Run_enemy(std::move(step)));
}

// The first `step` runs without a wait, and the health is tested again before each further one. If
// a hit has already ended the life, the closing `DDeath` does nothing.
Routine EnemyUnit::Run_enemy(std::function<void()> step) {
    while (unit.HP > 0) {
        step();
        face_canvas();
        co_await next_frame();
    }
    DDeath();
}

// `Death` is set before `die` runs, so a hit that arrives during the report is neither booked nor
// able to start a second death.
void EnemyUnit::DDeath() {
    if (std::exchange(Death, true)) return;
    Runn.stop();
    die();
    leave_field();
}

/// The effect stays behind where the enemy fell, and outlasts it.
void EnemyUnit::show_death_effect(float duration, bool always) {
    // The effect is tested first, so a unit with neither effect nor gate returns before
    // `EnemyGate` is read.
    if (!particle_Death || (EnemyGate->infinity_wv && !always)) return;
    if (particle_Death->is_within(object())) particle_Death->set_parent(EnemyGate->object());
    particle_Death->set_position(position());
    particle_Death->restart();
    // Without the cancel, the timer of an earlier death could cut this effect short: a 2-second
    // effect restarted after 1.5 seconds would vanish half a second later.
    death_effect_end_.cancel();
    death_effect_end_ = after(duration, [this] { particle_Death->hide(); });
}

EnemyUnit::RolledHit EnemyUnit::roll_hit(float damage, const HitRoll& roll) {
    if (random().one_in(critical_odds)) return {damage * random().range(roll.critical_low, roll.critical_high), true};
    return {damage * random().range(roll.low, roll.high), false};
}

/// A killing hit books only the health that it took.
void EnemyUnit::book(float amount, int damage_what) {
    // Must run before `lose_health`, because it measures against the health still left: with 30
    // left a hit of 50 books 30, while after the loss nothing would be booked.
    if (EnemyGate && !EnemyGate->infinity_wv && !Death && unit.HP > 0)
        EnemyGate->TDamage_rank[damage_what] += std::min(amount, unit.HP);
}

void EnemyUnit::lose_health(float amount, RolledHit shown) {
    unit.HP -= amount;
    if (Death) return;
    if (body) body->flash();
    if (trans_canvas) {
        trans_canvas->Damage(shown.amount, shown.critical);
        trans_canvas->bar->fill = unit.HP / origin_hp;
        trans_canvas->show();
    }
    // Comes last, because the death may end the round inside this call.
    if (unit.HP <= 0) DDeath();
}

void EnemyUnit::Slow(float slow_rate, float damage, int time_s, int what) {
    Damage_unit(damage, what);
    // `slow_rate` is a speed, not a factor: at speed 1 a rate of 0.3 takes hold, a later 0.5 is
    // ignored and a later 0.2 replaces it.
    if (slow_rate >= unit.move_Speed) return;
    slow = true;
    unit.move_Speed = slow_rate;
    after(float(time_s), [this, life = life_] {
        if (life == life_) SlowStart();
    });
}

void EnemyUnit::SlowStart() {
    slow = false;
    unit.move_Speed = origin_speed;
}

void EnemyUnit::poison_start(float damage, int chain) {
    if (Poison_damage != 0) return;
    if (particle_Poison) particle_Poison->restart();
    Poison_chain = chain;
    // A `damage` of 10 becomes 10 for a small enemy, 6 for a middle walker, 5 for any other middle
    // one and 2 for a large one. Boss parts keep 0, which `tick_poison` passes over.
    if (unit.scale_type != Unit::boss_part)
        Poison_damage = damage * by_size(1.f, kind_ == Kind::walker ? 0.6f : 0.5f, 0.2f);
}

void EnemyUnit::tick_poison(float rate) {
    // A frame of no length would otherwise still deliver a hit of 0 and spend a hop of the spread.
    if (Poison_damage <= 0 || frame_time() == 0) return;
    Poison_time += frame_time();
    if (Poison_time > poison_duration) return end_poison();
    Damage_unit(Poison_damage * rate * frame_time(), Damage_source::poison_tower);
    if (Poison_chain > 0) spread_poison();
}

void EnemyUnit::end_poison() {
    Poison_damage = Poison_time = 0;
    Poison_chain = 0;
    if (particle_Poison) particle_Poison->hide();
}

/// Each hop goes to the first enemy in reach, and is spent even if that one is poisoned already.
void EnemyUnit::spread_poison() {
    const auto neighbours = enemies_near(scene(), position(), poison_reach, layerMask);
    if (neighbours.empty()) return;
    // Lowered before it is handed on: from 3, both this enemy and a newly poisoned neighbour go on
    // with 2. The hop is also spent if the loop skips every neighbour.
    --Poison_chain;
    for (EnemyUnit* neighbour : neighbours) {
        if (neighbour->is_siege() && !is_siege() && !Poison_gongsung) continue;
        // `poison_start` scales this again by size: from 10 a second a slime is handed 7, of which
        // a middle one takes 3.5.
        const float share = neighbour->is_siege() ? 0.8f : neighbour->kind_ == Kind::slime ? 0.7f : 0.5f;
        return neighbour->poison_start(Poison_damage * share, Poison_chain);
    }
}

int EnemyUnit::recruit(int num, AllyUnit& who, float radius) {
    colleague.clear();
    const auto neighbours = enemies_near(scene(), position(), radius, layerMask);
    for (EnemyUnit* neighbour : neighbours | std::views::reverse) {
        if (neighbour->is_siege() || in_play(neighbour->sel_target)) continue;
        colleague.push_back(neighbour);
        if (int(colleague.size()) == num) break;
    }
    for (EnemyUnit* member : colleague) {
        // The enemy's own list must not go through `colleague_s`, since assigning a vector from a
        // range inside itself is undefined.
        if (member == this)
            sel_target = &who;
        else
            member->colleague_s(colleague, who);
    }
    return int(colleague.size());
}

void EnemyUnit::colleague_s(std::span<EnemyUnit* const> Kcolleague, AllyUnit& target) {
    colleague.assign(Kcolleague.begin(), Kcolleague.end());
    sel_target = &target;
}

Vec3 EnemyUnit::position_after(float duration) const {
    return move_towards(position(), wall_line(), unit.move_Speed * duration);
}

void EnemyUnit::set_gait(Gait gait) {
    // The animator is touched only when the gait changes, and then both flags are written, so that
    // at most one stays on.
    if (std::exchange(gait_, gait) == gait || !animator) return;
    animator->set("Run", gait == Gait::run);
    animator->set("Attack", gait == Gait::attack);
}

void EnemyUnit::turn_to(float yaw) {
    if (std::exchange(yaw_, yaw) != yaw) object().set_yaw(yaw);
}

void EnemyUnit::face_canvas() {
    if (!trans_canvas || !trans_canvas->shown()) return;
    // Taking off the enemy's own yaw makes the two add up to -90: at a yaw of 30 the canvas gets
    // -120.
    const Quat facing = camera_chaing == side_view ? euler(0, -90 - object().rotation().y, 0) : Quat{1, 0, 0, 0};
    trans_canvas->object().set_rotation(facing);
}

void EnemyUnit::on_trigger_enter(Object& other) {
    if (other.layer() != Battle_layer::magic_shot) return;
    const auto* shot = other.get<Tower_magicFly>();
    // A shot may cross other enemies on its way, and only the one it was aimed at takes it.
    if (shot && shot->Target == this)
        take_shot({other.tag, shot->Damage, shot->slow_rate, shot->gongsung_poison, shot->wakeup_tower});
}

void EnemyUnit::on_trigger_stay(Object& other) {
    if (other.tag != Battle_tag::Laser) return;
    if (const auto* beam = other.get<LowPolyLaser>()) take_beam(beam->Damage);
}

Found<EnemyUnit> enemies_near(Scene& scene, Vec3 centre, float radius, LayerMask mask) {
    return scene.physics.overlap<EnemyUnit>(centre, radius, mask);
}

void hurt_enemies_near(Scene& scene, Vec3 centre, float radius, LayerMask mask, float damage, int damage_what) {
    // A kill in this loop can take later enemies off the field, so each is tested just before its
    // own hit.
    for (EnemyUnit* enemy : enemies_near(scene, centre, radius, mask))
        if (enemy->active()) enemy->Damage_unit(damage, damage_what);
}
