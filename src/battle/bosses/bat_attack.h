#pragma once

#include "platform/scene/scene.h"

class AllyUnit;
class TestWall;

/// A bat sent as a missile, at an ally or at the wall. The caller shows it and launches it; it hides itself when done.
class bat_attack : public Component {
public:
    void Crab_fly(Vec3 start, AllyUnit& target, float Damage);
    /// It strays up to 8 to either side of `target`.
    void fly(Vec3 start, Vec3 target, float Damage, TestWall& wall_t);

private:
    Routine home_in(AllyUnit* Target, float damage);
    Routine going_fly(Vec3 end_bat, float damage, TestWall* wall_t);
    void flap_towards(Vec3 point, float speed);

    RoutineHandle flight_;
};
