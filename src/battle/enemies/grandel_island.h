#pragma once

#include "core/unit.h"
#include "platform/scene/scene.h"

class CharEnemy;
class Enemy_Gate;
class TestWall;

/// A sky island: it drifts in over the field, lets its flyers loose, and leaves when the last of them is dead.
class Grandel_Island : public Component {
public:
    /// The caller places and shows it first.
    void init_island(float island_z, int round, TestWall& wall_go, Enemy_Gate& gate);
    void enemy_Death();
    void Round_end();

    std::vector<CharEnemy*> Enemys_1;  ///< four, its children
    Required<Object> shadow;
    Unit gate_unit;  ///< their template

private:
    void on_wire() override;
    Routine drift(Vec3 Point_pos, float Speed_n);
    void init_enemy();
    Unit Round_unitIncle2(const Unit& unit, int round) const;

    TestWall* Wall_go = nullptr;
    Enemy_Gate* tr = nullptr;
    int round_num = 0;
    RoutineHandle drift_;
};
