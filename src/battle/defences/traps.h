#pragma once

#include "battle/defences/defence_weapon.h"

class PassingEffect;

/// A ballista's wall trap: three bolts sweep its lane again and again, and graze whatever they pass in every frame.
class Trap_balista : public DefenceWeapon {
public:
    void Set_Damage(float DMG);

    std::array<Object*, 3> Balista_Arrow{};

private:
    void on_create() override { origin_pos = Balista_Arrow[0]->position(); }

    Routine Trap_arrow(std::size_t bolt);

    float Damage = 0;
    float Speed_arrow = 0;
    Vec3 origin_pos{};
};

/// The share of a falling stone's damage that an enemy takes: the small are crushed hardest.
struct CrushShares {
    float small_slime = 0.7f, big_slime = 0.3f, small_walker = 0.6f, big_walker = 0.3f, siege = 1;

    float of(const EnemyUnit& enemy) const;
};

/// Hurts the enemies on the ground around a stone that has landed.
void crush(Scene& scene, Vec3 point, float radius, float damage, const CrushShares& shares);

/// A rock that a trap lets go. It drops straight down, and finishes its fall even if the round ends.
class falling_rock : public DefenceWeapon {
public:
    void Fly(float Damage);

    Required<PassingEffect> Rock_down;

private:
    Routine fall(float Damage, float Speed);
};

/// A catapult's wall trap: a crane whose clip drops a rock at each "R_shoot".
class Trap_rock : public Component {
public:
    void Set_Damage(float Dmage) { damage = Dmage; }
    void R_shoot();

    Required<Object> anim_rock;  ///< where a rock is let go
    std::vector<falling_rock*> Rock_;

private:
    void on_wire() override;

    float damage = 0;
};

/// A stone or ice golem's fortification: every three seconds the ground erupts around each of its swings.
class Wall_Stone : public Component {
public:
    void Set_Swing(int what, float damage);

    std::vector<PassingEffect*> Swing;

private:
    Routine swing(int What, float Damage);
};
