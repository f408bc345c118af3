#pragma once

#include "offence/combat.h"
#include "offence/hit_points.h"

class Offence_Manager;

/// One of the player's two barracks. It is hidden until it is built, and again once it is destroyed.
class Ally_Build : public Component, public unit_Damage {
public:
    explicit Ally_Build(int number) : Build_number(number) {}

    const int Build_number;
    bool Attack = false;  ///< counts as a fighter: a slime does not leave it for whoever hurts the slime
    HitPoints health;
    Required<Object> Build_Particle;
    Required<Object> Detroy_Partcle;

    void init_build(float HP);
    void unit_damage(float Damage) override;

private:
    void Death();

    Sole<Offence_Manager> off_Mg;
};
