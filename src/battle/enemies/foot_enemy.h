#pragma once

#include "battle/enemies/enemy_unit.h"
#include "battle/enemies/parabola.h"

/// What walkers and slimes share: they gang up on an ally that engages them, hand it on when they die, and can be
/// thrown and dragged about.
class FootEnemy : public EnemyUnit {
public:
    void fly_death(Vec3 Attack_Point, float Damage, int what) override;
    void Close_slime(Vec3 that_point, float Damage, int WhatAttack) override;
    int select_target(int num, AllyUnit& who) override;
    /// Lifts the lock that keeps a thrown enemy from being thrown again.
    void fly_OK() { fly_tornado = false; }

    bool im_attackWall = false;
    bool fly = false;    ///< in mid-throw
    bool close = false;  ///< being dragged

protected:
    using EnemyUnit::EnemyUnit;

    void revive(const Unit& stats, Vec3 goal, TestWall& wall, Enemy_Gate& gate) override;
    /// The share of a throwing hit that it takes.
    virtual float throw_share() const = 0;
    virtual void take_off(const Parabola& arc);
    virtual void land() = 0;

    /// Moves it while it is thrown or dragged, and tells whether it is.
    bool carried_along();
    bool within_reach(Vec3 point) const { return distance(position(), point) < unit.Damage_Range; }
    void walk_towards(Vec3 point);
    void stand_and_attack();
    void hit_wall();

    /// The first half of a death, before the report.
    void fall(float effect_duration);
    void report_death();

    void splash_fire(std::span<EnemyUnit* const> neighbours, float damage);
    /// The ice shot on its target, and its chill on the nearest few.
    void freeze(float damage);
    void splash_frost(float slow_rate, const EnemyUnit* spared);

    /// A minion's speed is left alone when it stops and walks.
    bool keeps_speed = false;

private:
    void fly_on();
    void drag_on();
    void hand_over_ally();

    Parabola arc_;
    float fly_time = 0;
    bool fly_tornado = false;
    CallHandle throw_lock_end_;
    Vec3 Close_dir{};
    float Close_time = 0;
};
