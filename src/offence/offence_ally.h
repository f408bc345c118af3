#pragma once

#include "offence/lane_fighter.h"

class Animator;
class EffectView;
class Offence_arrow;
class Offence_bollet;
class Offence_Magic;
class Offence_Manager;
class Riders;

/// One of the player's units. A ranged one owns a single projectile, and loses its turn while that is in the air.
class Offence_Ally : public LaneFighter, public unit_Damage {
public:
    enum Kind { swordsman = 1, shieldman, mage, archer, rider, gunner };

    static constexpr float shooting_reach = 5;

    explicit Offence_Ally(Kind kind) : Kind_what(kind) {}

    const Kind Kind_what;
    bool Skill = false;  ///< a unit with it makes no attack
    Required<Animator> animator;
    Required<Object> Weapone_pos;
    Riders* horse = nullptr;
    EffectView* short_particle = nullptr;
    Offence_Magic* Magic = nullptr;
    Offence_arrow* Arrow = nullptr;
    Offence_bollet* bollet = nullptr;
    Object* SPlash = nullptr;  ///< the muzzle flash that goes with `bollet`

    void Init_mini(const Unit& stats, bool advance);
    void advanceOn(bool advance);
    void set_Attack();
    void unit_damage(float Damage) override;

    /// Whether it fights at range.
    bool Short_or_Long() const { return Kind_what == mage || Kind_what == archer || Kind_what == gunner; }

private:
    void show_motion(Motion motion) override;
    void wait_at_castle_line(Vec3) override { look_for_target(); }
    void lose(Object*& target) override { target = nullptr; }

    void shoot(Object& target);
    void strike(Object& target);
    void Death();

    Sole<Offence_Manager> offence;
};
