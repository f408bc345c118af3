#pragma once

#include "battle/allies/skill_motions.h"

class EnemyUnit;

/// An awakened weapon's burst. It leaps onto a random enemy and strikes six around it with the weapon's element.
class Weapon_Attack : public ElementBurst {
public:
    /// It stays hidden when no enemy is near.
    void Target_set(float Damage, int What_attack);

private:
    void Poison_damage(EnemyUnit& enemy, float Damage, int What_attack) const;
    void Ice_damage(EnemyUnit& enemy, float Damage, int What_attack) const;
    void Fire_damage(EnemyUnit& enemy, float Damage, int What_attack) const;
    void Wind_damage(EnemyUnit& enemy, float Damage, int What_attack) const;
    void Ele_damage(EnemyUnit& enemy, float Damage, int What_attack) const;
};

/// Says whose weapon an object is. The battle reads neither value.
struct Weapon_script : Component {
    Object* Mybody = nullptr;
    int Weapon_damage = 10;
};
