#pragma once

#include "battle/defences/arc_flight.h"
#include "battle/defences/defence_weapon.h"

class frame;
class PassingEffect;

/// A wall cannon's one shell, lobbed to burst among the enemies on the ground.
class Wall_cannonboulet : public DefenceWeapon {
public:
    void setDamage(float DMG, int wakeup) override;
    void fly(Vec3 start, const EnemyUnit& target);

    Required<PassingEffect> explostion_object;
    Arc_flight arc{2.5f};
    float Damage = 0;

private:
    void on_disable() override { arc.end(); }

    Routine flight();
};

/// A cannon of the grander castles. Its first shot at a new target is free: the next follows as soon as that one lands.
class Wall_cannon : public DefenceWeapon {
public:
    /// It fights a raid boss as it fights anything else.
    void Boss_Raid() { start(shooting_, shoot()); }

    Required<Wall_cannonboulet> shooter;
    Required<PassingEffect> fire;  ///< the muzzle flash, from whose place the shell leaves

private:
    void on_enable() override { start(shooting_, shoot()); }

    Routine shoot();

    Sole<frame> Sound;
    EnemyUnit* Target = nullptr;
    float cooltime = 0;
    RoutineHandle shooting_;
};

/// A turret's shell. It flies straight to where its target stood, and is free again a second after it bursts.
class Fly_Cannon : public DefenceWeapon {
public:
    Fly_Cannon() : DefenceWeapon(masks::all_enemies) {}

    void setDamage(float DMG, int wakeup) override;
    void fly(Vec3 start, Vec3 target);

    Required<PassingEffect> explostion_object;
    Required<Object> ball;  ///< its look, which is gone once it has burst
    float Damage = 0;

private:
    Routine flight(Vec3 Target);
};

/// A turret that comes with the archers' awakening. Each volley sends every idle shell at an enemy of its own.
class Archer_Cannon : public DefenceWeapon {
public:
    Archer_Cannon() : DefenceWeapon(masks::all_enemies) {}

    /// Takes the archers' damage.
    void setting_damge(float DAM);

    std::vector<Fly_Cannon*> shooter;

private:
    void on_enable() override { start(shoot(random().range(0.8f, 1.2f))); }

    Routine shoot(float Max_Cooltime);

    Sole<frame> Sound;
};
