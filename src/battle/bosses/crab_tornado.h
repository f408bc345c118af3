#pragma once

#include "platform/scene/component.h"

class AllyUnit;
class TestWall;

/// One of the crab's tornadoes. For 20 seconds it drifts after an ally and wears down whoever is near its middle; with
/// nobody in reach it makes for the wall. It sets out from wherever it last ended.
class crab_tornado : public Component {
public:
    /// The caller shows it first. One that is running keeps its prey and gets a fresh 20 seconds.
    void Crab_tornado(float Damage);
    void change(float Dmage) { damage = Dmage; }

    float damage = 0;

private:
    Routine Tonado_start();
    /// Each gives whether the tornado goes on.
    bool chase();
    bool assault_wall();
    void drift_towards(Vec3 point);

    Sole<TestWall> wall_test;
    RoutineHandle whirling_;
    AllyUnit* sel_target = nullptr;
    Vec3 Wall_s{};  ///< its spot on the wall
    float cooltime = 0;
};
