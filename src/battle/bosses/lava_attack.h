#pragma once

#include <vector>

#include "platform/scene/component.h"

class AllyUnit;
class frame;
class TestWall;

/// Ground that hurts the allies on it: a lava pool, a blizzard or a single explosion, whichever it is started as.
class Lava_Attack : public Component {
public:
    static constexpr float lava_radius = 4, blizzard_radius = 5, explosion_radius = 5;

    /// Shows it afresh at the x of one of these allies and the z of another.
    void appear_among(const std::vector<AllyUnit*>& allies);
    /// Five seconds, after which it hides itself.
    void start_Lava(float DMG);
    /// Fifteen seconds in each of the areas, after which its snow dies down.
    void Blizzard(float DMG);
    /// One hit: on the allies around it if `test`, else on the wall.
    void Exp(float DMG, bool test);

    std::vector<Object*> lava;  ///< the middles of a blizzard's areas, each with its effect

private:
    Routine Lava(float Damage);
    Routine snow(float Damage);

    Sole<TestWall> testss;
    RoutineHandle running_;
};

/// One of the bone dragon's drakes, which drops explosions as it flies: on the allies, or on the wall without any.
class Thank : public Component {
public:
    void EXP_start(float dmg) { Damage = dmg; }
    /// A clip event. It puts out the explosions that it finds in use, and uses the first that was free.
    void EXPs();

    std::vector<Lava_Attack*> EXP;

private:
    void on_disable() override;
    void drop(Lava_Attack& explosion);

    Sole<TestWall> wall;
    Sole<frame> Sound;
    float Damage = 0;
};
