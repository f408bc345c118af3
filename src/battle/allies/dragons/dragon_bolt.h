#pragma once

#include "battle/allies/dragons/dragon_rules.h"

/// One of an evolved dragon's bolts. It flies to where its target stood at the launch, blasts there, and stays taken
/// for a second more.
class Dragon_bolt : public Component {
public:
    Required<Object> exp;
    Required<Object> head;  ///< what is seen of it until the blast
    Vec3 dir_pos{};
    int what_setAttack = Damage_source::dragon;
    bool exp_ok = false;
    float DMAA = 0;
    LayerMask layerMask = masks::all_enemies;

    void set_Start(Vec3 dir, const Object& pos, float DAM);

private:
    Routine go_bolt();
    void set_false() { hide(); }

    RoutineHandle flight_;
};
