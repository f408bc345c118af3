#pragma once

#include "platform/scene/component.h"

/// The lightning that a charged bullet calls down.
class offence_lighting_bullet : public Component {
public:
    void drop_down(float Damage, Object& sel_target, Object* Me);
    void Stop() { hide(); }
};

/// A gunner's bullet. It homes on its target, or on the place where that vanished, and touches nothing on the way.
class Offence_bollet : public Component {
public:
    Required<offence_lighting_bullet> Lightning_off;

    void fly(Vec3 from, Object& target, float Damage, bool lightning, Object* ME);

private:
    Routine flight(Object* Target, float Damage, bool lightning, Object* Me);

    RoutineHandle flight_;
};
