#pragma once

#include "battle/enemies/parabola.h"
#include "platform/scene/scene.h"

class AllyUnit;

/// Something that an enemy lobs along a timed parabola. It is shown by its launch and hidden at its end, and a new
/// launch replaces a flight that is still running. Its model points along +z.
class EnemyMissile : public Listed<EnemyMissile> {
public:
    float Damage = 1;
    bool Play = false;  ///< in flight

protected:
    void launch(const Parabola& arc, float delay = 0);
    /// Launches at the place where `target` will be in a second, unless it fights nothing.
    void launch_at(Vec3 from, AllyUnit& target, float height, float delay = 0);
    /// The flight has run its time.
    virtual void arrive() = 0;

    bool touches_target(float radius) const;
    /// Chips the wall if it is near, and tells whether it was.
    bool chip_wall(float damage) const;

    AllyUnit* Target = nullptr;  ///< null on the way to the wall

private:
    void on_disable() override { Play = false; }
    Routine flyArrow(Parabola arc, float delay);

    RoutineHandle flight_;
};

/// An archer's arrow, which also hits a target that it touches on the way.
class Arrow_shoot : public EnemyMissile {
public:
    void fly(Vec3 from, AllyUnit& target);
    void fly_wall(Vec3 from, Vec3 target);

private:
    void arrive() override;
    void on_trigger_enter(Object& other) override;
};

/// A mage's ball, which bursts where it hits.
class flyMagic : public EnemyMissile {
public:
    void fly(Vec3 from, AllyUnit& target, float damage);
    void fly_wall(Vec3 from, Vec3 target, float damage);
    void exp_false() { Explosion->hide(); }

    Required<Object> Explosion;

private:
    void arrive() override;
    void burst();
};

/// A catapult's rock, which hurts the wall if it touches it.
class AttackWall_rock : public EnemyMissile {
public:
    void fly(Vec3 from, Vec3 target, float damage);
    /// Ends a flight, and leaves the rock hidden.
    void Stop_rock();

    Required<Object> dust;  ///< its trail

private:
    void arrive() override { Stop_rock(); }
    void on_trigger_enter(Object& other) override;
};

/// A ballista's bolt, which must land right on its target.
class flyBolt : public EnemyMissile {
public:
    void fly(Vec3 Startpos, AllyUnit& target, float damage);

private:
    void arrive() override;
    void on_trigger_enter(Object& other) override;
};
