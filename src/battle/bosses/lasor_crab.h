#pragma once

#include <vector>

#include "platform/scene/component.h"

class AllyUnit;
class bat_attack;
class EffectView;
class frame;
class LineView;
class TestWall;

/// One of the crab's two lasers. It stays on one ally for 15 seconds, alive or not, and every 4 seconds blasts him and
/// sends bats at his neighbours. With nobody in reach it burns the wall.
class Lasor_Crab : public Component {
public:
    void setDamage(float DMG) { Damage = DMG; }
    /// Puts it out, with all that it has sent.
    void init_Laser();

    float Damage = 5;
    Object* target = nullptr;  ///< an ally, or the wall

    Required<LineView> beam;   ///< in this object's space
    Required<EffectView> bhp;  ///< plays at the hit point
    Required<Object> Explosion;
    std::vector<bat_attack*> sel_exp;

private:
    void on_enable() override { start(firing_, TowerRoutine()); }
    void on_trigger_enter(Object& other) override;

    Routine TowerRoutine();
    void choose_target();
    void fire();
    void aim();
    void stretch_beam(float length);
    void blast();
    bool on_wall() const;

    Sole<TestWall> testwall;
    Sole<frame> Sound;
    RoutineHandle firing_;
    Vec3 tar_pos{};
    float beam_length_ = 0;
    float Target_reset = 0;  ///< these three clocks run on from target to target
    float Dmage_wall = 0;
    float Exp_Time = 0;
};
