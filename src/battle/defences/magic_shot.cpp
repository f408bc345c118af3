/*
 * Flies a magic tower's shot to its target and sets off what the tower's awakening adds on impact.
 * A launch stores the target and starts a flight that homes in while the enemy is active; touching
 * the enemy ends it through the trigger, and reaching the place of a lost one ends it in the
 * flight routine. Both ways burst first and then place the awakening effects, but a flight that
 * runs out of time just bursts. Highly awakened shots also shed smaller shots on the way.
 * `setDamage` has to come before `fly`, which relies on the stored damage and level.
 */
#include "battle/defences/magic_shot.h"

#include "battle/defences/magic_effects.h"
#include "battle/defences/passing_effect.h"

namespace {

constexpr float base_speed = 10, longest_flight = 3, aim_height = 0.7f, arrival = 0.2f;
constexpr int top_first_level = 3;  // of the first awakening; the second begins above it
constexpr float stone_bonus_per_level = 0.2f, second_bonus_per_level = 0.1f;
constexpr std::array volley_times{0.1f, 0.3f, 0.5f};
constexpr int shards_per_volley = 2;
constexpr float shard_share = 0.1f;
constexpr float cloud_y = 1.5f;

/// The effect, shown at a point; null while it is still running from an earlier shot.
template <class T>
T* placed(Object* effect, Vec3 point) {
    if (effect->shown()) return nullptr;
    effect->set_position(point).show();
    return &effect->need<T>();
}

}  // namespace

void Tower_magicFly::setDamage(float DMG, int what_wakeup) {
    wakeup_tower = what_wakeup;
    // Once set this stays set, even if a later call brings level 0.
    gongsung_poison |= what_wakeup >= 1;
    hide();
    Damage = origin_damage = DMG;
}

void Tower_magicFly::fly(Vec3 start_point, EnemyUnit& target, float speed, int index) {
    what_index = index;
    if (index == tower_stone)
        Damage = origin_damage * (1 + stone_bonus_per_level * float(std::min(wakeup_tower, top_first_level)));
    launch(start_point, target, speed);
}

void Tower_magicFly::other_target(Vec3 start_point, EnemyUnit& target, float speed, float damage) {
    // A parent shot of 100 passes on 10, of which the shard keeps 3 to 5.
    Damage = random().range(0.3f, 0.5f) * damage;
    launch(start_point, target, speed);
}

void Tower_magicFly::launch(Vec3 start_point, EnemyUnit& target, float speed) {
    // Set before the object is shown and the flight starts, since both the trigger and the routine
    // read it.
    Target = &target;
    object().set_position(start_point).restart();
    start(flyMagic(speed));
}

Routine Tower_magicFly::flyMagic(float Speed) {
    // Level 5 gives two volleys, at 0.1 and 0.3 seconds. Up to level 3 the number is zero or
    // negative, and no volley is shed.
    const int volleys = shards.empty() ? 0 : std::min(wakeup_tower - top_first_level, int(volley_times.size()));
    int volley = 0;
    bool lost = false;
    Vec3 tar_pos{};
    for (float Time_t = frame_time(); Time_t <= longest_flight; Time_t += frame_time()) {
        if (volley < volleys && Time_t > volley_times[volley]) shed_shards(volley++, Speed);
        // While the target is active the aim follows its body. Once it is lost the aim stays fixed
        // at its last position, even if that enemy object becomes active again.
        if (!lost) {
            lost = !Target->active();
            tar_pos = lost ? Target->position() : body_point(*Target, aim_height);
        }
        object().look_at(tar_pos);
        object().move_towards(tar_pos, Speed * base_speed * frame_time());
        // Distance counts only for a lost target; a live one is hit through `on_trigger_enter`.
        if (lost && distance(position(), tar_pos) < arrival) {
            burst();
            co_return awaken(true);
        }
        co_await next_frame();
    }
    burst();
}

void Tower_magicFly::shed_shards(int volley, float Speed) {
    const auto found = enemies_within(tower_reach);
    // The volley is used up all the same, because the caller has already counted it.
    if (found.empty()) return;
    for (Tower_magicFly* shard :
         shards | std::views::drop(volley * shards_per_volley) | std::views::take(shards_per_volley))
        shard->other_target(position(), *random().pick(found), Speed, Damage * shard_share);
}

void Tower_magicFly::on_trigger_enter(Object& other) {
    // Enemies in the way are ignored, and a shot that has already burst and been hidden cannot
    // burst twice.
    if (!shown() || &other != &Target->object()) return;
    burst();
    awaken(false);
}

void Tower_magicFly::burst() {
    last_explosion->play_at(position());
    hide();
}

void Tower_magicFly::awaken(bool target_lost) {
    const bool first = wakeup_tower >= 1, second = wakeup_tower > top_first_level;
    // Level 5 gives 1.2 times the damage. Below level 4 the value has no meaning, and each use is
    // guarded by `second`.
    const float second_damage = Damage * (1 + second_bonus_per_level * float(wakeup_tower - top_first_level));
    const Vec3 ground = with_y(position(), ground_y);
    if (what_index == tower_poison && second) {
        if (auto* cloud = placed<poison_smoke>(Stone_proliferation, with_y(ground, cloud_y)))
            cloud->Start_Poison(1, second_damage);
    }
    // From level 4 this and the next step both run, so the two ice effects need separate objects;
    // the fire pair below is divided likewise.
    if (what_index == tower_ice && first) {
        if (auto* slowing = placed<ice_SkillTower>(Stone_proliferation, ground))
            slowing->Ice_Hamon2(Damage * (target_lost ? 1.1f : 1), wakeup_tower);
    }
    if (what_index == tower_ice && second) {
        if (auto* frost = placed<ice_SkillTower>(Stone_proliferation2, ground)) frost->Ice_Hamon(second_damage);
    }
    if (what_index == tower_fire && second) {
        if (auto* flames = placed<fire_wall>(Stone_proliferation, ground)) flames->Fire_wall(second_damage);
    }
    if (what_index == tower_fire && first) {
        // Placed at the height of the impact, unlike the flames, which lie on the ground. Losing
        // the target raises the damage by a fifth.
        if (auto* explosion = placed<fire_wall>(Stone_proliferation2, position()))
            explosion->Fire_Exp(Damage * (target_lost ? 1.2f : 1), wakeup_tower);
    }
}
