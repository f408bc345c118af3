#pragma once

#include "core/unit.h"
#include "offence/combat.h"
#include "offence/hit_points.h"

class Animator;
class EffectView;
class Offence_Manager;

/// A walker that goes to its rock, strikes it three times and carries a gem to the store, over and over.
class GemMiner : public Component, public unit_Damage {
public:
    std::vector<Object*> Mine_pos;  ///< at least four spots
    Required<Object> house;
    Required<Object> cube_gem;
    Required<Object> particle_Death;
    Required<Animator> anim;
    HitPoints health;

    void init_miner(const Unit& stats);
    void unit_damage(float Damage) override;

    bool carries_gem() const { return gem_val; }

protected:
    void count_strike();

    Unit unit;

private:
    virtual void show_walking(bool walking) = 0;
    virtual void on_delivery() {}
    virtual void on_death() = 0;
    /// How near its goal it counts as there.
    virtual float reach() const { return unit.Damage_Range; }

    Routine Walk();
    void target_setting();
    void carry(bool gem);
    void Gem_add();

    bool gem_val = false;
    int Random_gem_pos = 0;
    int pick_count = 0;
    Vec3 sel_Mine{};  ///< its goal: the rock or the store
    RoutineHandle walk_;
};

/// The player's miner, and the only income of the battle.
class Miner_walk : public GemMiner {
public:
    Required<EffectView> particle;

    void pick();

private:
    void show_walking(bool walking) override;
    void on_delivery() override;
    void on_death() override;

    Sole<Offence_Manager> offence;
};

/// A miner of the slimes. It earns nothing, for the opponent has no purse.
class Slime_Miner : public GemMiner {
public:
    Required<Object> Decal;

    void Offence_Attack() { count_strike(); }

private:
    void on_enable() override { Decal->hide(); }
    void show_walking(bool walking) override;
    void on_death() override { play_over(*Decal, position()); }
    float reach() const override { return 0.3f; }
};
