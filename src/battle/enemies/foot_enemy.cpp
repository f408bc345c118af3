/*
 * Moves walkers and slimes on foot, in a throw or under a drag, spreads fire and frost to their
 * neighbours, and passes their ally on when they die. `carried_along` tells its caller whether a
 * throw or a drag has moved the enemy in this frame. `fly`, `close` and `fly_tornado` hold that
 * state, and `revive` clears them for the next life. A death is split into `fall` and
 * `report_death`, so that the ally is handed over before a report that may end the round.
 */
#include "battle/enemies/foot_enemy.h"

#include "battle/allies/ally_unit.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/level_bands.h"
#include "content/world/layout.h"
#include "ui/frame.h"

namespace {

constexpr float grouping_radius = 3;
constexpr float throw_lock = 5;  // seconds after the landing
constexpr float drag_duration = 2;
constexpr float drag_speed = 1.5f;
constexpr float frost_radius = 2.5f;
constexpr std::size_t most_chilled = 4;

struct Throw {
    float distance, landing_height, duration;
};

/// Brings a coordinate that has left the field back to half a body inside its edge.
float kept_within(float value, float low, float high, float body_size) {
    // With edges 0 and 10 and a body of 2, a value of -3 becomes 1 and 12 becomes 9, while 0.5 is
    // inside and stays.
    if (value < low) return low + body_size / 2;
    return value > high ? high - body_size / 2 : value;
}

}  // namespace

void FootEnemy::revive(const Unit& stats, Vec3 goal, TestWall& wall, Enemy_Gate& gate) {
    EnemyUnit::revive(stats, goal, wall, gate);
    im_attackWall = fly = close = fly_tornado = false;
    Close_time = 0;
    // A lock timer from the last life would otherwise lift the lock of a throw in this one too
    // early.
    throw_lock_end_.cancel();
}

int FootEnemy::select_target(int num, AllyUnit& who) {
    const int drawn = recruit(num, who, grouping_radius);
    // `recruit` sets this enemy's target only if it is in the group just gathered, so it is set
    // here in any case.
    sel_target = &who;
    return drawn + 1;
}

void FootEnemy::walk_towards(Vec3 point) {
    // Brings back the speed that `stand_and_attack` set to 0. During a slow it must not, or the
    // slow would be undone by the next step.
    if (!slow && !keeps_speed) unit.move_Speed = origin_speed;
    set_gait(Gait::run);
    object().move_towards(point, unit.move_Speed * frame_time());
}

void FootEnemy::stand_and_attack() {
    // At speed 0 `position_after` gives the present place, and `Slow` still hurts but sets no
    // lower speed.
    if (!keeps_speed) unit.move_Speed = 0;
    set_gait(Gait::attack);
}

void FootEnemy::hit_wall() {
    if (unit.scale_type == Unit::large)
        Wall_go->Damage(unit.Damage, position());
    else
        Wall_go->Small_DMG(unit.Damage);
}

void FootEnemy::fly_death(Vec3 Attack_Point, float Damage, int what) {
    const bool boss_part = unit.scale_type == Unit::boss_part;
    Damage_unit(boss_part ? 0 : Damage * throw_share(), what);
    // The order matters: the lock is taken only by an enemy that survived the hit and can be
    // thrown. While it is locked, further hits still hurt but do not throw.
    if (unit.HP <= 0 || boss_part || std::exchange(fly_tornado, true)) return;

    // Distance, landing height and duration by size: a small enemy hit from straight behind in x
    // lands 3 further along x, a large one 1.3, unless the field's edge is nearer.
    const Throw toss = by_size<Throw>({3, 1.5f, 1.8f}, {2, 1.3f, 1.5f}, {1.3f, 1.2f, 1.3f});
    const Vec3 away = position() + normalised(position() - Attack_Point) * toss.distance;
    const Vec3 low = layout::field.low_corner(), high = layout::field.high_corner(), size = object().scale();
    const Vec3 landing{kept_within(away.x, low.x, high.x, size.x), toss.landing_height,
                       kept_within(away.z, low.z, high.z, size.z)};
    take_off(Parabola::between(position(), landing, toss.duration, 1));
}

void FootEnemy::take_off(const Parabola& arc) {
    arc_ = arc;
    fly_time = 0;
    fly = true;
}

void FootEnemy::Close_slime(Vec3 that_point, float Damage, int WhatAttack) {
    // A refused drag deals no damage either.
    if (fly || close || unit.scale_type != Unit::small) return;
    Damage_unit(Damage, WhatAttack);
    Close_dir = that_point;
    close = true;
}

bool FootEnemy::carried_along() {
    // A throw goes before a drag: if one starts during a drag, the drag's clock stands still and
    // runs on after the landing.
    if (fly)
        fly_on();
    else if (close)
        drag_on();
    else
        return false;
    return true;
}

void FootEnemy::fly_on() {
    fly_time += frame_time();
    if (fly_time < arc_.duration) {
        const Vec3 point = arc_.at(fly_time);
        set_gait(Gait::stand);
        object().set_position(with_y(point, std::max(point.y, layout::unit_y)));
        return;
    }
    fly = false;
    land();
    // The lock runs from the landing, so a small enemy with its flight of 1.8 seconds can be
    // thrown again after about 6.8 seconds.
    throw_lock_end_ = after(throw_lock, [this] { fly_OK(); });
}

void FootEnemy::drag_on() {
    Close_time += frame_time();
    if (Close_time < drag_duration) {
        // Keeps its own height. At 1.5 a second for 2 seconds, a drag covers at most about 3.
        object().move_towards(with_y(Close_dir, position().y), drag_speed * frame_time());
        return;
    }
    Close_time = 0;
    close = false;
}

void FootEnemy::splash_fire(std::span<EnemyUnit* const> neighbours, float damage) {
    for (EnemyUnit* neighbour : neighbours) {
        // Each neighbour rolls its own share. Of 100 damage a small one gets 30 to 50, a large one
        // 5 to 10, and a siege engine 50 to 80 whatever its size.
        const auto share = neighbour->is_siege() ? Spread{0.5f, 0.8f}
                                                 : neighbour->by_size(Spread{0.3f, 0.5f}, {0.1f, 0.3f}, {0.05f, 0.1f});
        neighbour->Damage_unit(damage * random().range(share.low, share.high), Damage_source::fire_tower);
    }
}

void FootEnemy::freeze(float damage) {
    Slow(by_size(0.1f, 0.3f, 0.5f), damage * by_size(1.f, 0.7f, 0.3f), by_size(4, 3, 2), Damage_source::ice_tower);
}

/// The chill's damage is a share of the shot's `slow_rate`, not of its damage.
void FootEnemy::splash_frost(float slow_rate, const EnemyUnit* spared) {
    const auto neighbours = enemies_near(scene(), position(), frost_radius, layerMask);
    // The limit counts before the filter below: if the spared enemy and a ram are among the first
    // four, only two are chilled.
    for (EnemyUnit* neighbour : neighbours | std::views::take(most_chilled)) {
        if (neighbour == spared || neighbour->is_siege()) continue;
        const auto share = neighbour->kind() == Kind::slime
                               ? neighbour->by_size(Spread{0.8f, 1.f}, {0.1f, 0.2f}, {0.1f, 0.2f})
                               : neighbour->by_size(Spread{0.3f, 0.4f}, {0.1f, 0.2f}, {0.05f, 0.1f});
        // The new speed is a share of the present one, so chills build up: a small enemy at speed
        // 1 drops to 0.3, and to 0.09 if hit again in that time.
        neighbour->Slow(neighbour->get_Speed() * neighbour->by_size(0.3f, 0.6f, 0.6f),
                        slow_rate * random().range(share.low, share.high), neighbour->by_size(4, 3, 2),
                        Damage_source::ice_tower);
    }
}

void FootEnemy::fall(float effect_duration) {
    EnemyGate->frame->SoundDeath(Sound_clip::death);
    show_death_effect(effect_duration);
    hand_over_ally();
}

void FootEnemy::report_death() {
    EnemyGate->DDeath(2 * unit.scale_type, unit.scale_type);
}

void FootEnemy::hand_over_ally() {
    if (colleague.empty() || !sel_target) return;
    // The list is not pruned when members fall, so those no longer on the field are passed over.
    // With nobody left, the ally is given null.
    const auto next =
        std::ranges::find_if(colleague, [&](EnemyUnit* other) { return other != this && other->active(); });
    sel_target->turn_tar(next == colleague.end() ? nullptr : &(*next)->object());
}
