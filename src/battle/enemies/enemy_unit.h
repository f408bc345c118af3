#pragma once

#include "battle/battle_layers.h"
#include "battle/damage_source.h"
#include "content/enemies/slime_colour.h"
#include "core/kinds.h"
#include "core/unit.h"
#include "platform/scene/scene.h"

class AllyUnit;
class Animator;
class Enemy_Gate;
class EnemyHP;
class ModelView;
class TestWall;

/// What an enemy reads from a magic tower's shot that has reached it.
struct MagicHit {
    int tag = Battle_tag::untagged;
    float Damage = 0;
    float slow_rate = 0;
    bool gongsung_poison = false;
    int wakeup_tower = 0;
};

/// Everything that an attacker needs of an enemy, and the life that all five classes share: spawn, hits, slows, poison
/// and one death. Walkers and slimes add to it in `FootEnemy`, the three engines in `SiegeEngine`.
///
/// A hit may kill, and a death may end the round or start the next wave, all inside the call.
class EnemyUnit : public Listed<EnemyUnit> {
public:
    enum class Kind { walker, slime, catapult, ram, ballista };

    Kind kind() const { return kind_; }
    bool is_siege() const { return kind_ >= Kind::catapult; }

    /// One hit, before the class's own roll, booked under a `Damage_source`.
    virtual void Damage_unit(float Damage, int damage_what) = 0;
    /// A hit, then for `time_s` seconds the speed is `slow_rate` itself, if that is slower.
    virtual void Slow(float slow_rate, float damage, int time_s, int what);
    void SlowStart();
    /// `damage` a second for three seconds, spreading up to `chain` times, unless a poison already runs.
    void poison_start(float damage, int chain);
    /// A hit that throws the enemy away from a point. Siege engines ignore it altogether.
    virtual void fly_death(Vec3 /*Attack_Point*/, float /*Damage*/, int /*what*/) {}
    /// A hit that drags a small walker or slime to a point. All others ignore it altogether.
    virtual void Close_slime(Vec3 /*that_point*/, float /*Damage*/, int /*WhatAttack*/) {}
    virtual void take_shot(const MagicHit& hit) = 0;
    /// One physics step in a laser beam.
    virtual void take_beam(float damage) = 0;

    /// Draws up to `num` free walkers and slimes nearby onto `who`, and returns its count of attackers.
    virtual int select_target(int num, AllyUnit& who) = 0;
    void colleague_s(std::span<EnemyUnit* const> Kcolleague, AllyUnit& target);

    Unit& getUnit() { return unit; }
    float get_Speed() const { return unit.move_Speed; }
    int get_scaletype() const { return unit.scale_type; }
    int get_weapontype() const { return unit.Weapons_type; }
    /// One of three values, by size class. Boss parts count as large.
    template <class T>
    T by_size(T small, T middle, T large) const {
        return unit.scale_type == Unit::small ? small : unit.scale_type == Unit::middle ? middle : large;
    }
    /// Where it will be if it keeps walking at the wall: the point for a shooter to aim at.
    Vec3 position_after(float duration) const;

    void Camera_chang(int one) { camera_chaing = one; }
    /// Ends this life, once, and reports it to the gate.
    virtual void DDeath();
    /// Goes back to its pool without dying.
    virtual void leave_field() { hide(); }

    Unit unit;
    Vec3 Wall{};  ///< the goal: it walks along z to this line
    AllyUnit* sel_target = nullptr;
    Enemy_Gate* EnemyGate = nullptr;  ///< set at spawn; boss parts and scenery have none
    Slime_colour color = Slime_colour::none;
    bool Death = false;
    bool slow = false;
    float origin_hp = 0;
    float origin_speed = 0;
    float Poison_damage = 0;  ///< a second; 0 while it is not poisoned
    int camera_chaing = side_view;
    LayerMask layerMask = masks::ground_enemies;  ///< where it looks for its fellows

    // Only boss parts and scenery may go without these.
    EnemyHP* trans_canvas = nullptr;
    Object* particle_Poison = nullptr;
    Object* particle_Death = nullptr;

protected:
    enum class Gait { stand, run, attack };

    /// How a class rolls a hit: the factor's ends for a plain and for a critical one.
    struct HitRoll {
        float low, high, critical_low, critical_high;
    };

    struct RolledHit {
        float amount;
        bool critical;
    };

    static constexpr int shot_poison_chain = 3;

    explicit EnemyUnit(Kind kind) : kind_(kind) {}

    void on_wire() override;
    void on_enable() override { Death = false; }
    void on_disable() override { Death = true; }
    void on_trigger_enter(Object& other) override;
    void on_trigger_stay(Object& other) override;

    /// Starts a life: nothing of the last one carries over.
    virtual void revive(const Unit& stats, Vec3 goal, TestWall& wall, Enemy_Gate& gate);
    /// Runs `step` now and in every frame of this life.
    void live(std::function<void()> step);
    /// The class's own part of a death, with the report to the gate. The enemy is hidden afterwards.
    virtual void die() = 0;
    /// Infinity mode does without, to keep its crowds light, unless it is asked for `always`.
    void show_death_effect(float duration, bool always = false);

    RolledHit roll_hit(float damage, const HitRoll& roll);
    void book(float amount, int damage_what);
    void lose_health(float amount, RolledHit shown);
    void tick_poison(float rate = 1);

    int recruit(int num, AllyUnit& who, float radius);

    void set_gait(Gait gait);
    void turn_to(float yaw);
    /// The point of the wall line straight ahead.
    Vec3 wall_line() const { return {position().x, position().y, Wall.z}; }

    TestWall* Wall_go = nullptr;
    Animator* animator = nullptr;
    ModelView* body = nullptr;
    std::vector<EnemyUnit*> colleague;  ///< the group that fights the same ally
    bool Poison_gongsung = false;       ///< its poison may spread to siege engines

private:
    Routine Run_enemy(std::function<void()> step);
    void face_canvas();
    void end_poison();
    void spread_poison();

    Kind kind_;
    RoutineHandle Runn;
    Gait gait_ = Gait::stand;
    std::optional<float> yaw_;
    unsigned life_ = 0;
    float Poison_time = 0;
    int Poison_chain = 0;
    CallHandle death_effect_end_;
};

/// The enemies within `radius`, in the order in which they came onto the field.
Found<EnemyUnit> enemies_near(Scene& scene, Vec3 centre, float radius, LayerMask mask);
/// Hits each of them that is still on the field when its turn comes.
void hurt_enemies_near(Scene& scene, Vec3 centre, float radius, LayerMask mask, float damage, int damage_what);
