/*
 * Takes over a unit for a boss raid. Boss_raid() stops the ordinary loop before it starts its own,
 * since two running loops would advance the timers and move the unit twice a frame. In each frame
 * an ordered move comes first, then a throw with its recovery, and only then healing or fighting.
 * The target is kept in the same sel_target, but raid_fight() does not call engage(), so no
 * enemies are drawn on by it.
 */
#include "battle/allies/area_strikes.h"
#include "battle/allies/char_ally.h"

namespace {

struct Lane {
    float low_x, high_x;
};

constexpr std::array<Lane, 3> lanes{{{3, 7.3f}, {16, 21}, {9.5f, 14.2f}}};
constexpr Lane left_side{15, 21}, right_side{2.5f, 8.5f};
constexpr float lane_arrival = 0.1f, lane_stay = 2;

/// Those who fight at arm's length are quicker to get up.
constexpr float arm_length = 0.5f, quick_recovery = 3, recovery = 6;

bool is_large_slime(const EnemyUnit* enemy) {
    return enemy->kind() == EnemyUnit::Kind::slime && enemy->get_scaletype() >= Unit::middle;
}

}  // namespace

void CharAlly::stop_ham() {
    Run_s.stop();
}

void CharAlly::Boss_raid() {
    stop_ham();
    start(raid_loop_, boss_Raid());
}

Routine CharAlly::boss_Raid() {
    for (;;) {
        run_timers();
        if (active() && unit.HP > 0) act_in_raid();
        co_await next_frame();
    }
}

void CharAlly::act_in_raid() {
    if (Move_Raid) return walk_to_lane();
    if (fly) return fly_and_get_up();
    heal_unit ? raid_tend() : raid_fight();
}

void CharAlly::Move_unit(int num) {
    if (fly) return;
    // Lanes count from 1: order 2 draws an x between 16 and 21. Any other number repeats the x of
    // the last order.
    const bool is_lane = num >= 1 && num <= int(lanes.size());
    order_move(is_lane ? random().range(lanes[num - 1].low_x, lanes[num - 1].high_x) : MoveMove.x);
}

void CharAlly::Move_R(bool Left) {
    const Lane& side = Left ? left_side : right_side;
    if (!fly) order_move(random().range(side.low_x, side.high_x));
}

void CharAlly::order_move(float x) {
    Move_Time = 0;
    Move_Raid = true;
    MoveMove = {x, position().y, position().z};
}

void CharAlly::walk_to_lane() {
    if (distance(position(), MoveMove) > lane_arrival) return walk_towards(MoveMove);
    set_gait(Gait::stand);
    Move_Time += frame_time();
    if (Move_Time > lane_stay) Move_Raid = false;
}

void CharAlly::fly_death(float Damage) {
    // A unit that the blow kills is not thrown.
    if (!lose_health(Damage)) return;
    const Vec3 landing{position().x, Giant ? 1.3f : 1.5f, random().range(0.5f, 2.f)};
    throw_ = Parabola::between(position(), landing, Giant ? 2.5f : 3, 1);
    fly_time = 0;
    fly = true;
}

void CharAlly::fly_and_get_up() {
    set_gait(Gait::stand);
    fly_time += frame_time();
    if (fly_time < throw_.duration) {
        object().set_position(throw_.at(fly_time));
        return;
    }
    touch_ground();
    // fly stays true while the unit lies on the ground, which keeps it from fighting and from
    // taking orders. With a range of 0.5 and a flight of 3 seconds it is up 6 seconds after the
    // throw, with a longer range after 9.
    if (fly_time > throw_.duration + (unit.Damage_Range <= arm_length ? quick_recovery : recovery)) fly = false;
}

/// In a raid a healer takes any ally at all, and keeps him for life.
void CharAlly::raid_tend() {
    if (in_play(sel_target))
        return in_range(sel_target->position()) ? attack_pose() : walk_towards(sel_target->position());
    const AllyUnit* patient = any_ally_near(scene(), position(), sight);
    sel_target = patient ? &patient->object() : nullptr;
}

void CharAlly::raid_fight() {
    if (in_play(sel_target)) {
        // The target is brought to the unit's own height, so only the distance over the ground
        // counts: 3 above and 1 across is 1, not about 3.2.
        const Vec3 point = with_y(sel_target->position(), position().y);
        return in_range(point) ? attack_pose() : walk_towards(point);
    }
    sel_target = nullptr;
    const auto found = enemies_near(scene(), position(), sight, masks::all_enemies);
    if (found.empty()) return set_gait(Gait::stand);
    const auto large = Giant ? std::ranges::find_if(found, is_large_slime) : found.end();
    // The newest enemy is drawn only when it is alone.
    sel_target = &(large != found.end() ? *large : found[random().range(0, int(found.size()) - 1)])->object();
}
