/*
 * Drives a fighter or a healer through an ordinary battle, one step per frame, as a coroutine that
 * on_enable() or initunit_undead() starts. The timers for the awakened weapon and the automatic
 * skill run first. Then the unit tends or fights: it searches for a target, walks until the target
 * is in range and takes the attack pose. The loop deals no ordinary blow itself; that is left to
 * the events of the attack clip.
 */
#include "battle/allies/area_strikes.h"
#include "battle/allies/char_ally.h"
#include "battle/allies/weapon_attack.h"
#include "core/rules.h"

namespace {

constexpr float auto_skill_period = 8;
constexpr float time_per_patient = 20;
constexpr float tumble_time = 1, tumble_damage = 100;  // in every frame

/// A big fighter takes one of the newest few when there is a crowd.
constexpr int crowd = 5, newest_few = 3;

bool is_large(const EnemyUnit* enemy) {
    return !enemy->is_siege() && enemy->get_scaletype() >= Unit::middle;
}

EnemyUnit* first_large(const Found<EnemyUnit>& found) {
    const auto large = std::ranges::find_if(found, is_large);
    return large == found.end() ? nullptr : *large;
}

}  // namespace

Routine CharAlly::Run() {
    for (;;) {
        run_timers();
        if (active()) heal_unit ? tend() : fight();
        co_await next_frame();
    }
}

/// Either may kill, and so end the round and hide the unit.
void CharAlly::run_timers() {
    Awake_Weapon += frame_time();
    if (Weapon_Awake && Awake_Weapon > Max_Weapon) fire_awakened_weapon();

    Auto_skill += frame_time();
    if (Auto_skill <= auto_skill_period) return;
    Auto_skill = 0;
    if (setting_auto) try_auto_skill();
}

void CharAlly::fire_awakened_weapon() {
    const int level = awakening_level();
    const bool fires = random().range(0, Rules::top_weapon_awakening) < level;
    const Object* burst = first_hidden(*Weapon_Awake);
    // The roll came up but no burst is free: Awake_Weapon is left as it is, so the roll is
    // repeated next frame. A failed roll does reset it, and the full Max_Weapon has to pass again.
    if (fires && !burst) return;
    Awake_Weapon = 0;
    if (fires) burst->need<Weapon_Attack>().Target_set(unit.Damage * float(level), what_setAttack);
}

void CharAlly::fight() {
    if (Giant) prefer_large_enemy();
    // A golem stays on the field while its death clip plays; this keeps it from fighting on.
    if (unit.HP <= 0) return DDeath();
    if (fly) return tumble();

    if (in_play(sel_target)) {
        if (!in_range(sel_target->position())) return walk_towards(sel_target->position());
        engage();
        attack_pose();
    } else if (sel_target) {
        if (Magic) Magic->hide();
        set_gait(Gait::stand);
        // Also clears enemys, which the search below needs at 0; the new target is sought next
        // frame.
        turn_tar(nullptr);
    } else if (enemys == 0) {
        search();
    }
}

void CharAlly::prefer_large_enemy() {
    const EnemyUnit* enemy = foe();
    if (!enemy || enemy->is_siege() || is_large(enemy)) return;
    if (const EnemyUnit* large = first_large(enemies_near(scene(), position(), sight, masks::all_enemies)))
        sel_target = &large->object();
}

void CharAlly::search() {
    const bool ranged = Magic || Shooter;
    const auto found = enemies_near(scene(), position(), sight, ranged ? masks::all_enemies : masks::ground_enemies);
    if (found.empty()) return set_gait(Gait::stand);

    const EnemyUnit* choice = Giant ? first_large(found) : nullptr;
    if (Giant && !ranged) {
        const int count = int(found.size());
        // With 8 enemies the draw is among indices 5 to 7, the newest three; with 5 or fewer the
        // last one is taken.
        if (!choice) choice = count > crowd ? found[random().range(count - newest_few, count)] : found.back();
        sel_target = &choice->object();
    } else {
        sel_target = &(choice ? choice : random().pick(found))->object();
        challenge_shooter();
    }
}

void CharAlly::tend() {
    if (!in_play(sel_target)) {
        sel_target = nullptr;
        set_gait(Gait::stand);
        const AllyUnit* anyone = any_ally_near(scene(), position(), sight);
        const auto* patient = anyone ? anyone->object().get<CharAlly>() : nullptr;
        // The draw may fall on another healer, on this one, or on an ally that is no CharAlly.
        // Then there is no patient yet, and the next frame draws again.
        if (patient && !patient->heal_unit) sel_target = &patient->object();
        heal_time = 0;
        return;
    }
    if (!in_range(sel_target->position())) return walk_towards(sel_target->position());
    attack_pose();
    heal_time += frame_time();
    if (heal_time > time_per_patient) sel_target = nullptr;
}

/// A throw outside raid mode is cut short, falls harder and hurts all the way.
void CharAlly::tumble() {
    fly_time += frame_time();
    if (fly_time >= tumble_time) {
        fly = false;
        return touch_ground();
    }
    // A frame in which no time passes must not hurt. After a deadly one the unit is not moved any
    // more.
    if (frame_time() > 0 && !lose_health(tumble_damage)) return;
    object().set_position(Parabola{throw_.start, throw_.velocity, throw_.duration / 2}.at(fly_time));
}

void CharAlly::walk_towards(Vec3 point) {
    set_gait(Gait::run);
    object().face(point);
    // step_towards() also stores the speed in unit.move_Speed, which ally_lead() reads.
    step_towards(point, ori_SP);
}

void CharAlly::attack_pose() {
    object().face(sel_target->position());
    set_gait(Gait::attack);
}
