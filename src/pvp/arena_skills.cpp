/*
 * Gives the shared skill motions their effect on arena units. A cast stores its damage and the
 * mask of the caster's foes, then starts the motion; the overridden `land`, `cut` or `churn` looks
 * for units around the object and applies a share of that damage. The sword hero's roar instead
 * buffs his own squad, and an awakened weapon strikes within the cast itself.
 */
#include "pvp/arena_skills.h"

#include "pvp/player_script.h"
#include "pvp/set_ups.h"

namespace {

constexpr float meteor_radius = 2, meteor_share = 0.5f;
constexpr float small_sword_radius = 1.5f, small_sword_share = 0.5f;
constexpr float giant_sword_share = 0.3f;
constexpr float tornado_share = 0.1f;

// An awakened weapon's burst, as shares of its damage.
constexpr float Poison_damage = 0.4f, lingering_poison = 0.35f;
constexpr float Ice_damage = 0.35f, Fire_damage = 0.5f, Wind_damage = 0.6f, Ele_damage = 0.5f;
constexpr int poison_chain = 3, frozen_time = 2;
constexpr float frozen_speed = 0.5f;

}  // namespace

void Mini_mateo_player::shot_init(Vec3 Me, float damage, Vec3 fallback, int mini_up, int ps) {
    object().set_position(Me);
    Damage = damage;
    hero_up = mini_up;
    layerMask = foes_of(ps);
    const Player_script* target = any_unit(scene(), Me, search_radius, layerMask);
    // With no foe in reach, the meteor is aimed up to 1 away from `fallback` along x and along z.
    const Vec3 predic =
        target ? target->position() : fallback + Vec3{random().range(-1.f, 1.f), 0, random().range(-1.f, 1.f)};
    fall_to(with_y(predic, random().range(0.6f, 0.8f)));
}

void Mini_mateo_player::land() {
    const auto victims = first_units(scene(), position(), meteor_radius, layerMask, hero_up);
    // Goes round once more than there are victims, so a meteor that hits nobody still calls `exp`
    // once, and one that hits two calls it three times.
    for (std::size_t burst = 0; burst <= victims.size(); ++burst) exp();
    for (Player_script* victim : victims) victim->Damage_unit(meteor_share * Damage);
}

void Mateo_player::Mateo_set(int evolution, float Damage, Vec3 centre, int side) {
    Evol = evolution;
    damage = Damage;
    ME = centre;
    ps = side;
    // `launch` reads the fields above for each meteor, so they are set before the rain begins.
    rain(Evol * meteors_per_grade);
}

void Mateo_player::launch(int index, Vec3 from) {
    Mateos[index]->shot_init(from, damage, ME, Evol, ps);
}

void Mini_sword_player_skill::Down_of_Swrod(float damage, float speed, Vec3 Start, Vec3 target, int ps) {
    Damage = damage;
    layerMask = foes_of(ps);
    drop(Start, target, speed);
}

void Mini_sword_player_skill::cut() {
    for (Player_script* foe : last_units(scene(), position(), small_sword_radius, layerMask, 1))
        foe->Damage_unit(small_sword_share * Damage);
}

void player_skill_sword::Down_of_Swrod(float damage, float speed, float stop_time, int grade, int ps) {
    Damage = damage;
    heros_up = grade;
    layerMask = foes_of(ps);
    drop(speed, stop_time);
}

void player_skill_sword::cut() {
    for (Player_script* foe : last_units(scene(), position(), cut_radius(heros_up), layerMask, most_cut(heros_up)))
        foe->Damage_unit(giant_sword_share * Damage);
}

void Tornado_player::Tonado(int heros, float Damage, int ps) {
    damage = float(heros) * Damage * tornado_share;
    layerMask = foes_of(ps);
    whirl();
}

void Tornado_player::churn() {
    // `fly_death` ignores giants and units already in the air, so churning again does not restart
    // a throw.
    for (Player_script* foe : last_units(scene(), position(), radius, layerMask)) foe->fly_death(position(), damage);
}

void Road_sword_player::Road_shot(int evolution) {
    for (Player_script* member : My_Ally)
        if (member->active()) member->buff(float(evolution));
}

void Road_sword_player::Road_end(int /*evolution*/) {
    for (Player_script* member : My_Ally)
        if (member->active()) member->buff_end();
}

void Weapone_Awake_player::Target_set(float Damage, int ps) {
    const Player_script* target = any_unit(scene(), position(), search_radius, foes_of(ps));
    if (!target) return;
    appear_over(target->position());
    // This second search is centred on where `appear_over` has left the burst, not on where it was
    // cast.
    for (Player_script* victim : last_units(scene(), position(), radius, foes_of(ps), most_struck))
        strike(*victim, Damage);
}

void Weapone_Awake_player::strike(Player_script& victim, float Damage) const {
    switch (What_weapon) {
        case weapon_sword:
            // At a Damage of 100 this passes on 35, which `poison_start` scales by the victim's
            // size. A victim already poisoned keeps its first poison, but still takes the direct
            // 40 below.
            victim.poison_start(lingering_poison * Damage, poison_chain);
            return victim.Damage_unit(Poison_damage * Damage);
        // `frozen_speed` becomes the victim's speed for two seconds; it is not a factor on the
        // speed it had.
        case weapon_axe: return victim.Slow(frozen_speed, Ice_damage * Damage, frozen_time);
        case weapon_hammer: return victim.Damage_unit(Fire_damage * Damage);
        case weapon_spear: return victim.fly_death(position(), Wind_damage * Damage);
        case weapon_gun: return victim.Damage_unit(Ele_damage * Damage);
    }
}
