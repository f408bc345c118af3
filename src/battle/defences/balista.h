#pragma once

#include "battle/defences/arc_flight.h"
#include "battle/defences/defence_weapon.h"

class Animator;
class frame;
class PassingEffect;

/// A ballista's bolt, which can hurt only the enemy that it was aimed at.
class Balista_bolt : public DefenceWeapon {
public:
    Balista_bolt() : DefenceWeapon(masks::all_enemies) {}

    void setDamage(float DMG, int wakeup) override;
    void fly(Vec3 start, EnemyUnit& target);

    Arc_flight arc;
    float Damage = 10;

private:
    void on_disable() override { arc.end(); }

    Routine flight(EnemyUnit& Target);
};

/// The arrow that an awakened ballista sends high with every bolt, to explode somewhere on the field.
class Down_Arrow : public DefenceWeapon {
public:
    void fly(Vec3 start, Vec3 End, float Damage);

    Required<PassingEffect> exp;
    Required<Object> shaft;  ///< its look, which is gone once it has landed

private:
    Routine flight(float Damage);

    Arc_flight arc;
};

/// The ballista tower. It only aims and calls for its attack clip, whose length is its rate of fire.
class Balista : public DefenceWeapon {
public:
    Balista() : DefenceWeapon(masks::all_enemies) {}

    void setDamage(float damage, int wakeup) override;
    void Fire();
    void Reload();
    /// From now on it gives up a target that is out of reach, and falls back on the oldest enemy.
    void Boss_Raid();

    std::vector<Balista_bolt*> shooter;
    std::vector<Down_Arrow*> down_arrows;
    Required<Object> muzzle;
    bool Sound_set = true;
    EnemyUnit* Target = nullptr;

private:
    void on_wire() override;
    void on_enable() override { start(TowerRoutine()); }

    Routine TowerRoutine();
    void search();
    void Shot_Balista();

    Sole<frame> Sound;
    Animator* animator = nullptr;
    int wake_up = 0;
    bool raid_ = false;
};

/// The lead that ballista and catapult take: along its lane for a ram, straight for its goal for all others.
Vec3 engine_lead(const EnemyUnit& enemy, float duration);
