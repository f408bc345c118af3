#pragma once

#include "offence/lane_fighter.h"

class Animator;
class Enemy_Manager;
class slime_Splatter;

/// One of the opponent's slimes. Unlike the player's units it turns on whoever hurts it, calls its neighbours to help,
/// and takes no order while it has a target.
class Offence_Slime : public LaneFighter {
public:
    Required<Animator> animations;
    Required<slime_Splatter> Decal;

    void init_Slime(const Unit& stats, bool advance);
    void advanceOn(bool advance);
    void Offence_Attack();
    void unit_damage(float Damage, Object* Attack_me);

private:
    void show_motion(Motion motion) override;
    void wait_at_castle_line(Vec3 line) override { take_stance(line); }
    void on_intruder() override;

    void turn_on(Object* attacker);
    void Death();

    Sole<Enemy_Manager> enemy_manager;
};
