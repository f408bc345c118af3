/*
 * Supplies the damage of two hero skills whose motion lives in their base classes, and passes a
 * squad buff on. The sword and the tornado store their strength before they start the motion,
 * because `cut` and `churn` read it later.
 */
#include "battle/allies/hero_effects.h"

#include "battle/allies/area_strikes.h"
#include "battle/allies/char_ally.h"

namespace {

constexpr float sword_share = 0.3f;
constexpr float tornado_share = 0.1f, tornado_siege_share = 0.004f;

}  // namespace

void Swroid_Skill::Down_of_Swrod(float damage, float speed, float stop_time, int grade) {
    Damage = damage;
    heros_up = grade;
    drop(speed, stop_time);
}

void Swroid_Skill::cut() {
    const Splash splash{{cut_radius(heros_up), masks::all_enemies, most_cut(heros_up)}};
    // The grade sets both the reach and the number of enemies cut, but not the damage: 100 gives
    // 30 at any grade.
    splash.strike(scene(), position(), Damage * sword_share, Damage_source::sword_hero);
}

void Tornado_skill::Tonado(int heros, float Damage) {
    Heros = heros;
    damage = Damage;
    whirl();
}

void Tornado_skill::churn() {
    const float force = float(Heros) * damage;
    for_each_enemy(scene(), position(), {radius}, [&](EnemyUnit& enemy) {
        // With `Heros` at 2 and a damage of 50 the force is 200 * 0.5 = 100, so the two shares
        // passed on are 10 and, for siege engines, 0.4.
        throw_enemy(enemy, position(), force * tornado_share, force * tornado_siege_share, Damage_source::horse_hero);
    });
}

void Road::Road_shot(int evolution) {
    for (CharAlly* member : My_Ally)
        if (member->active()) member->buff(float(evolution));
}

void Road::Road_end(int /*evolution*/) {
    for (CharAlly* member : My_Ally)
        if (member->active()) member->buff_end();
}
