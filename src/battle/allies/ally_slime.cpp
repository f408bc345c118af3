/*
 * Runs a raised slime from initUnit() to its death. In each frame Run() carries on a throw, fights
 * the target or looks for one, in that order; the bite itself comes from the clip's set_Attack
 * event. fly_death() only prepares throw_, fly_time and fly, and fly_on() plays the throw out over
 * the following frames.
 */
#include "battle/allies/ally_slime.h"

#include "battle/allies/area_strikes.h"
#include "content/world/layout.h"
#include "platform/animation/animator.h"
#include "platform/visuals/health_bar.h"

namespace {

constexpr float sight = 40;
constexpr float buff_time = 30;
constexpr float flight_time = 1, landing_height = 1.5f;
/// The tiniest pet is crushed by a blow that comes down this near in z.
constexpr float crushing_distance = 0.1f;

struct Knock {
    float distance;
    float rolling_gravity;
    float gravity;
};

/// By `scale_type`.
constexpr Knock knocks[]{{3, 15, 20}, {2, 10, 15}, {1, 5, 10}};

}  // namespace

void AllySlime::on_wire() {
    animations = &object().need<Animator>();
    animations->on("set_Attack", [this] { set_Attack(); });
}

void AllySlime::initUnit(float hp, float damage, Vec3 wall, const Object& init_tran) {
    unit.HP = origin_hp = hp;
    unit.Damage = origin_damage = damage;
    turn_tar(nullptr);
    fly = false;
    hp_bar->fill = 1;
    Wall = wall;
    object().set_position(with_y(init_tran.position(), layout::unit_y)).restart();
    start(Run());
}

Routine AllySlime::Run() {
    while (unit.HP > 0) {
        fly ? fly_on() : sel_target ? fight() : search();
        co_await next_frame();
    }
    // Damage_unit() may already have called this; vanish() ignores a unit that is not shown.
    DDeath();
}

void AllySlime::fight() {
    if (!sel_target->active()) return turn_tar(nullptr);
    const Vec3 target = sel_target->position();
    // The model faces -z, so half a turn is taken off the yaw towards the target.
    object().set_yaw(GetAngle(position(), target) - 180);
    if (in_range(target)) {
        engage();
        animations->cross_fade("Org_Slime_Damage");
    } else {
        animations->cross_fade("Org_Slime_Walk");
        step_towards(target, unit.move_Speed);
    }
}

void AllySlime::search() {
    const EnemyUnit* enemy = any_enemy_near(scene(), position(), sight, masks::ground_enemies);
    if (!enemy) return animations->cross_fade("Org_Slime_Idle");
    sel_target = &enemy->object();
    challenge_shooter();
}

void AllySlime::set_Attack() {
    if (EnemyUnit* enemy = foe()) enemy->Damage_unit(unit.Damage, Damage_source::undead_unit);
}

void AllySlime::Damage_unit(float Damage) {
    // A negative amount heals and meets no ceiling: 120 health on an original 100 sets the bar to
    // 1.2.
    unit.HP -= Damage;
    hp_bar->fill = unit.HP / origin_hp;
    if (unit.HP <= 0) DDeath();
}

void AllySlime::buff(float up) {
    // Damage 25 with `up` at 0.3 gains trunc(7.5) = 7 and becomes 32; buff_end() goes back to the
    // 25 it rose with.
    unit.Damage += std::trunc(unit.Damage * up);
    after(buff_time, [this] { buff_end(); });
}

void AllySlime::fly_death(Vec3 Attack_Point, bool roll) {
    if (unit.scale_type == 0 && !roll && std::abs(Attack_Point.z - position().z) < crushing_distance)
        return Damage_unit(unit.HP);
    // Types above 2 use the last row. Type 1 with `roll` lands 2 away, with 15 / 2 = 7.5 shaping
    // the arc.
    const Knock& knock = knocks[std::min<std::size_t>(unit.scale_type, std::size(knocks) - 1)];
    const Vec3 landing = with_y(position() + normalised(position() - Attack_Point) * knock.distance, landing_height);
    throw_ = Parabola::between(position(), landing, flight_time, (roll ? knock.rolling_gravity : knock.gravity) / 2);
    fly_time = 0;
    fly = true;
}

void AllySlime::fly_on() {
    fly_time += frame_time();
    fly = fly_time < flight_time;
    // The last frame sets it down at unit_y, straight below where the throw had brought it.
    object().set_position(fly ? throw_.at(fly_time) : with_y(position(), layout::unit_y));
}
