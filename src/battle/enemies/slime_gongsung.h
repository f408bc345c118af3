#pragma once

#include "core/unit.h"
#include "platform/scene/scene.h"

class Enemy_Gate;
class Slime;
class TestWall;

/// A catapult on the enemy's island. Once armed it flings one batch of slimes onto the field, and is gone.
class Slime_Gongsung : public Component {
public:
    /// The caller shows it first.
    void start_fire(TestWall& wall_go, Enemy_Gate& gate);
    /// The event of its attack clip.
    void Fire();
    void Round_reset();

    Required<Object> trans;        ///< the nearer this is, the nearer to the wall the slimes land
    Required<Object> Slime_pos;    ///< where they leave the cup
    std::vector<Slime*> realRock;  ///< not its children, since they outlive it
    Unit gate_unit;                ///< their template

private:
    void on_wire() override;
    Unit Round_unitIncle2(const Unit& unit, int round) const;

    TestWall* Wall_go = nullptr;
    Enemy_Gate* tr = nullptr;
    int RR_sum = 0;  ///< one less than the batch
};
