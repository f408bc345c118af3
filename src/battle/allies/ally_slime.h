#pragma once

#include "battle/allies/ally_unit.h"
#include "battle/enemies/parabola.h"

class Animator;
class HealthBar;

/// A slime that the dark tower has raised to fight for the castle. It looks further than a soldier does, bites, and
/// can be healed beyond the health that it rose with. Its model faces -z.
class AllySlime : public AllyUnit {
public:
    /// Raises it where a slime fell.
    void initUnit(float hp, float damage, Vec3 wall, const Object& init_tran);
    void Damage_unit(float Damage) override;
    void DDeath() { vanish(); }
    /// The bite.
    void set_Attack();

    /// Adds the whole part of `up` times its damage, for 30 seconds.
    void buff(float up);
    void buff_end() { unit.Damage = origin_damage; }
    /// Throws it away from a point, in a lower arc with `roll`.
    void fly_death(Vec3 Attack_Point, bool roll);

    Required<HealthBar> hp_bar;
    Vec3 Wall{};
    bool fly = false;

private:
    void on_wire() override;

    Routine Run();
    void fight();
    void search();
    void fly_on();

    Animator* animations = nullptr;
    float origin_hp = 0;
    float origin_damage = 0;
    Parabola throw_;
    float fly_time = 0;
};
