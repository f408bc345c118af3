/*
 * Looks for one ground enemy within the search radius, brings the burst over it, and strikes the
 * enemies around with one of five elemental effects. What_weapon chooses the effect through a
 * table of member functions, and What_attack is handed on unchanged to every blow.
 */
#include "battle/allies/weapon_attack.h"

#include "battle/allies/area_strikes.h"

void Weapon_Attack::Target_set(float Damage, int What_attack) {
    // What_weapon is the index here, so it must lie within 0 to 4, and the order of the entries
    // must not change.
    static constexpr std::array by_weapon{&Weapon_Attack::Poison_damage, &Weapon_Attack::Ice_damage,
                                          &Weapon_Attack::Fire_damage, &Weapon_Attack::Wind_damage,
                                          &Weapon_Attack::Ele_damage};
    const EnemyUnit* target = any_enemy_near(scene(), position(), search_radius, masks::ground_enemies);
    if (!target) return;
    appear_over(target->position());
    for_each_enemy(scene(), position(), {radius, masks::ground_enemies, most_struck},
                   [&](EnemyUnit& enemy) { (this->*by_weapon[What_weapon])(enemy, Damage, What_attack); });
}

/// The slot doubles as the poison's count of hops: none for the hero's, five for the squad's.
void Weapon_Attack::Poison_damage(EnemyUnit& enemy, float Damage, int What_attack) const {
    // A siege engine takes one heavier blow and no poison: Damage 100 costs it 70, while others
    // take 60 at once and a poison started with 60.
    if (enemy.is_siege()) return enemy.Damage_unit(0.7f * Damage, What_attack);
    enemy.poison_start(0.6f * Damage, What_attack);
    enemy.Damage_unit(0.6f * Damage, What_attack);
}

void Weapon_Attack::Ice_damage(EnemyUnit& enemy, float Damage, int What_attack) const {
    enemy.Slow(0.5f, 0.5f * Damage, 2, What_attack);
}

void Weapon_Attack::Fire_damage(EnemyUnit& enemy, float Damage, int What_attack) const {
    enemy.Damage_unit(0.5f * Damage, What_attack);
}

void Weapon_Attack::Wind_damage(EnemyUnit& enemy, float Damage, int What_attack) const {
    throw_enemy(enemy, position(), 1.2f * Damage, 0.9f * Damage, What_attack);
}

void Weapon_Attack::Ele_damage(EnemyUnit& enemy, float Damage, int What_attack) const {
    Fire_damage(enemy, Damage, What_attack);
}
