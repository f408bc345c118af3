/*
 * Runs the lasting effects that awakened fire, ice and poison towers leave behind. Single bursts
 * strike at once and then linger for show, while burning ground and poison clouds strike frame by
 * frame from a routine. Each of them hides itself at the end, which frees it for its owner to use
 * again.
 */
#include "battle/defences/magic_effects.h"

namespace {

constexpr float linger_time = 2, lasting_time = 5, kindling_time = 0.5f;
constexpr float burst_radius = 5;
constexpr AreaHit burning{.radius = 3, .source = Damage_source::fire_tower, .shares = {0.05f, 0.0005f, 0.08f}};
constexpr AreaHit frost{.radius = 2, .source = Damage_source::ice_tower};
constexpr ClassShares slowed_speeds{0.4f, 0.6f, 0.5f};
constexpr AreaHit fumes{.radius = 4, .source = Damage_source::poison_tower, .shares = {0.7f, 0.7f, 0.8f}};
constexpr int poisonings = 10;

ClassShares shares_at(int wake, float on_foot_per_level, float siege_per_level) {
    const float level = float(std::min(wake, 3)), on_foot = 1 + on_foot_per_level * level;
    return {on_foot, on_foot, 1 + siege_per_level * level};
}

}  // namespace

Routine AwakeningEffect::linger() {
    co_await seconds(linger_time);
    hide();
}

void AwakeningEffect::run(Routine routine) {
    // Without this, a routine left from an earlier use could hide the effect in the middle of its
    // new one.
    stop_routines();
    start(std::move(routine));
}

void fire_wall::Fire_Exp(float Damage, int wake) {
    strike({.radius = burst_radius, .source = Damage_source::fire_tower, .shares = shares_at(wake, 0.2f, 0.3f)},
           Damage);
    run(linger());
}

Routine fire_wall::burn(float damage) {
    for (float Time_t = frame_time(); Time_t < lasting_time; Time_t += frame_time()) {
        // Not reset between burnings, so later ones strike from their first frame.
        tt_t += frame_time();
        if (tt_t > kindling_time) strike(burning, damage);
        co_await next_frame();
    }
    hide();
}

void ice_SkillTower::Ice_Hamon(float Damage) {
    strike(frost, Damage);
    run(linger());
}

void ice_SkillTower::Ice_Hamon2(float Damage, int wake) {
    const ClassShares shares = shares_at(wake, 0.2f, 0.1f);
    const auto found = enemies_within(burst_radius);
    for (EnemyUnit* enemy : found | std::views::reverse) {
        // The list was taken before the loop, so each enemy is checked again at its turn.
        if (!enemy->active()) continue;
        enemy->Slow(slowed_speeds.of(*enemy), Damage * shares.of(*enemy), enemy->is_siege() ? 5 : 6,
                    Damage_source::ice_tower);
    }
    run(linger());
}

// A value of 2 gives 20 poisonings within 10 seconds.
Routine poison_smoke::hang(int up_Poison, float Poison_damage) {
    int up_Poison_num = poisonings * up_Poison;
    for (float Time_t = frame_time(); Time_t <= lasting_time * float(up_Poison); Time_t += frame_time()) {
        // Once the poisonings are spent the strikes stop too, but the cloud stays until its time
        // is up.
        if (up_Poison_num > 0 && !paused()) {
            strike(fumes, Poison_damage);
            // Looked up after the strike, so that one of those still in reach is poisoned. A frame
            // that finds nobody costs no poisoning.
            if (const auto survivors = enemies_within(fumes.radius); !survivors.empty()) {
                --up_Poison_num;
                survivors.front()->poison_start(Poison_damage * fumes.shares.of(*survivors.front()), up_Poison);
            }
        }
        co_await next_frame();
    }
    hide();
}
