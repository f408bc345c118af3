#pragma once

#include "battle/enemies/enemy_unit.h"

/// What the three siege engines share. An engine rolls straight at the wall, cannot be thrown, dragged or taunted, and
/// calls the foot soldiers around it to its aid. It is the first child of a holder in its pool, and its model faces -z.
class SiegeEngine : public EnemyUnit {
public:
    /// The caller places it and shows its holder first.
    void initUnit(const Unit& stats, TestWall& wall_go, Enemy_Gate& gate);

    void Damage_unit(float Damage, int damage_what) override;
    void take_shot(const MagicHit& hit) override;
    void take_beam(float damage) override;
    int select_target(int num, AllyUnit& who) override;
    void leave_field() override;

protected:
    using EnemyUnit::EnemyUnit;

    virtual void move() = 0;
    void die() override { wreck(false); }
    void wreck(bool always_shown);

    bool wall_in_range() const { return std::abs(position().z - Wall.z) <= unit.Damage_Range; }
    /// Rolls on, to at most `short_of_wall` from it.
    void roll(float short_of_wall = 0);
    void halt(Gait gait);

private:
    void splash_fire(std::span<EnemyUnit* const> neighbours, float damage);
    void splash_frost(float slow_rate, float damage);
};
