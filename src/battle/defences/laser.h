#pragma once

#include "battle/defences/tower_beam.h"

class PassingEffect;

/// A bolt of an awakened laser. It flies to where its target stood, strikes that target wherever it is by then, and
/// bursts.
class Laser_shoot : public DefenceWeapon {
public:
    Laser_shoot() : DefenceWeapon(masks::all_enemies) {}

    void fly(Vec3 start, EnemyUnit& target, float Damage);

    Required<PassingEffect> Laser_exp;

private:
    Routine flight(EnemyUnit& Target, float Damage);
};

/// The laser tower's beam, which burns every enemy that it crosses. Awakened, it spits bolts, and from level 4 it
/// grows stronger the longer it stays on one target.
class LowPolyLaser : public TowerBeam {
public:
    LowPolyLaser() : TowerBeam(tower_laser, masks::all_enemies, 12) {}

    void setDamage(float dmg, int wakeup) override;
    /// From now on it prefers the oldest enemy to the newest, and does without its awakening.
    void Raid_ready();

    std::vector<Laser_shoot*> Laser_ss;

private:
    void search() override;
    void hold() override;
    void spit_bolt();

    float Origin_DMG = Damage;
    float Shooter_time = 0;
    int wake_up = 0;
    bool raid_ = false;
};
