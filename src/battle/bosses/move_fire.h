#pragma once

#include <array>

#include "platform/scene/component.h"

class TestWall;

/// A flame that moves by itself. The lich's walks down its lane, scorching allies, and strikes the wall; an awakened
/// fire golem's patrols across the field and burns enemies.
class Move_fire : public Component {
public:
    /// The lich's: from the first marker's z towards the second's.
    void Enemy_fire_Move(float Damage);
    /// The golem's: to and fro between the markers' x.
    void Move_Fi(float Dmage);

    float Speed = 3;
    float Shpare = 3;  ///< the radius that the lich's fire scorches
    std::array<Object*, 2> start_end{};

private:
    Routine Move_FireEnemy(float Damage);
    Routine Move_Fire(float Damage);
    void burn_enemies(float damage);

    Sole<TestWall> Wall_Attack;
    RoutineHandle moving_;
    bool move_start = true;  ///< the patrol heads for the second marker
    float Time_attack = 0;   ///< runs on from walk to walk
};
