#pragma once

#include "platform/scene/scene.h"

class Catle_trap;
class CharAlly;
class Trap_balista;
class Trap_rock;
class Wall_Stone;

/// What the second awakening, levels 4 to 6, of the castle and of some towers adds to the wall for a round.
class Fortifications : public Component {
public:
    static constexpr int first_level = 4;

    void raise_castle_traps(int wakeup, float damage);
    /// Those of a `Tower_kind`, if it has any at that level.
    void raise(int kind, int wakeup, float damage);
    void lower();

    std::vector<Catle_trap*> Trap_Catle;
    std::vector<Trap_balista*> Balista;
    std::vector<Trap_rock*> Gongsung;
    Required<Wall_Stone> Stone_Golem;
    Required<Wall_Stone> Ice_Golem;
    Required<Object> Fire_Golem;       ///< its children are the flames, then the two ends of their patrol
    std::vector<CharAlly*> Heal_unit;  ///< the healers of every heal tower
};
