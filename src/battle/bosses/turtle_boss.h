#pragma once

#include "battle/bosses/shell_crab.h"

/// One of the two turtles that wander the field together, or the big one that may rise when both are down and stands
/// still. Its attacks come faster as its health falls, and twenty seconds into its last phase it goes berserk.
class TurtleBoss : public Shell_crab {
public:
    explicit TurtleBoss(Boss_kind kind) : Shell_crab(kind) {}

    void Toutle(int difficulty, int round) { start_raid(difficulty, round); }
    void big_Toutle(int difficulty, int round);
    void Toutle_infinity(int infinity) { start_infinity(infinity); }
    /// Takes the partner off the field too.
    void End_toutle();
    void End_big_Toutle() { leave(); }

    // Clip events: a blow ahead, a quake all round, and an eruption at each strike point.
    void Toutle_Attack1();
    void Toutle_Attack2();
    void Toutle_Attack3();

    TurtleBoss* Otehr_Toutle = nullptr;  ///< the big one has neither
    TurtleBoss* Big_Toutle = nullptr;
    Required<Object> Toutle_attack1;
    std::vector<Object*> Toutle_attack3;  ///< the effects of attack 2
    std::vector<Object*> Toutle_attack2;  ///< the strike points of attack 3

private:
    void on_wire() override;
    void enter() override;
    void clear_field() override;
    void Boss_Death() override;

    Routine Toutle_Raid();
    void attack();
    void wander();
    void harden();
    bool big() const { return what_boss == Boss_kind::big_turtle; }

    Vec3 home_{};
    Vec3 Random_pos{};  ///< where it is wandering to, once `Attack_time` is set
};
