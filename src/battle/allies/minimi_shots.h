#pragma once

#include "battle/allies/skill_motions.h"

class AllyUnit;
class EnemyUnit;

/// A mage's shot. A minimi's hurts only its target, if that is where it comes down; a hero's hurts whoever is there.
class MiniMagic : public LobbedSpell {
public:
    void fly(Vec3 start, EnemyUnit* target, float damage, bool hero, int source);
    void exp();

    Required<Object> Explosion;

private:
    void land() override;

    EnemyUnit* Target = nullptr;
    float Damage = 0;
    bool hero_s = false;
    int What_attack = 0;
};

/// A healer's shot. It is thrown only at an ally who has a target.
class Mini_heal : public LobbedSpell {
public:
    void fly(Vec3 start, AllyUnit* target, float amount);

private:
    void land() override;

    AllyUnit* Target = nullptr;
    float Damage = 0;
};

/// The magic squad's skill: a small meteor on a random enemy.
class Mini_Mateo_shot : public Meteor {
public:
    /// It falls from `Me`, and near `fallback` when it finds no enemy. It hits `mini_up` enemies at most.
    void shot_init(Vec3 Me, float damage, Vec3 fallback, int mini_up);

private:
    void land() override;

    float Damage = 0;
    int hero_up = 1;
};

/// The sword squad's skill: a sword from the sky, which hits one enemy.
class Mini_sword_skill : public SmallSword {
public:
    void Down_of_Swrod(float damage, float speed, Vec3 Start, Vec3 target);

private:
    void cut() override;

    float Damage = 0;
};

/// The lightning that some bullets call down where they hit.
class Lightining_bullet : public Component {
public:
    /// The caller has placed and shown it.
    void drop_down(float Damage, EnemyUnit& sel_target, int what_setAttack);
    void Stop() { hide(); }

private:
    Sole<frame> Sound;
    CallHandle end_;
};

/// A bullet, which follows its target while that lives. A hero's bursts; a gunner's hurts its target alone.
class Gun_Boulet : public StraightShot {
public:
    void fly(Vec3 start, EnemyUnit& target, float damage, bool with_lightning, bool of_hero, int source);

    Required<Lightining_bullet> Lightning_off;  ///< not its child

private:
    Vec3 aim() override;
    void arrive() override;

    EnemyUnit* Target = nullptr;
    float Damage = 1;
    bool lightning = false;
    bool hero = false;
    int what_attack = 0;
    bool first = false;  ///< the target has fallen, and the aim stays where it fell
    Vec3 pretar_pos{};
};
