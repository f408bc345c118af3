#pragma once

#include "offence/hit_points.h"

class Offence_Manager;
class Tower_Arrow;

/// A building of the slimes: their castle, whose fall wins the battle, or an arrow tower.
class Enemy_Build : public Component {
public:
    bool Catles = false;           ///< this is the castle
    Tower_Arrow* Arrow = nullptr;  ///< a building that has one shoots
    HitPoints health;
    Required<Object> parti;  ///< its fall

    void init_build(float HP, float damage);
    void Build_Damage(float damage);

private:
    Routine Arrow_Attack();
    Object* pick_target() const;
    void Death();

    Sole<Offence_Manager> OFM;
    float Damage = 0;
    float Arrow_time = 0;  ///< since the last shot
    RoutineHandle shooting_;
};
