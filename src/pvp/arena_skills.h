#pragma once

#include "battle/allies/skill_motions.h"

class Player_script;

// What the troops' skills do to the units of the arena. Each cast is given the `Side_code` of its caster as `ps`.

/// A meteor on a random foe: a mage minimi's skill, or one of the magic hero's shower.
class Mini_mateo_player : public Meteor {
public:
    /// It falls from `Me`, and near `fallback` when it finds no foe. It hits `mini_up` units at most.
    void shot_init(Vec3 Me, float damage, Vec3 fallback, int mini_up, int ps);

private:
    void land() override;

    float Damage = 0;
    int hero_up = 1;
    LayerMask layerMask = 0;
};

/// The magic hero's shower: three meteors for each of his grades.
class Mateo_player : public MeteorShower {
public:
    void Mateo_set(int evolution, float Damage, Vec3 centre, int side);

    std::vector<Mini_mateo_player*> Mateos;

private:
    void on_disable() override { hide_all(Mateos); }
    void launch(int index, Vec3 from) override;

    int Evol = 1;
    float damage = 0;
    Vec3 ME{};
    int ps = 0;
};

/// A sword minimi's skill: a sword from the sky, which hits one foe.
class Mini_sword_player_skill : public SmallSword {
public:
    void Down_of_Swrod(float damage, float speed, Vec3 Start, Vec3 target, int ps);

private:
    void cut() override;

    float Damage = 0;
    LayerMask layerMask = 0;
};

/// A sword of the sword hero's roar.
class player_skill_sword : public GiantSword {
public:
    void Down_of_Swrod(float damage, float speed, float stop_time, int grade, int ps);

private:
    void cut() override;

    float Damage = 0;
    int heros_up = 1;
    LayerMask layerMask = 0;
};

/// A tornado of the spear hero's rush. It only throws.
class Tornado_player : public Whirlwind {
public:
    void Tonado(int heros, float Damage, int ps);

private:
    void churn() override;

    float damage = 0;
    LayerMask layerMask = 0;
};

/// Passes the sword hero's roar on to those of his squad who are standing.
class Road_sword_player : public Component {
public:
    void Road_shot(int evolution);
    void Road_end(int evolution);

    std::vector<Player_script*> My_Ally;
};

/// The burst of an awakened weapon, on a random foe and those around it.
class Weapone_Awake_player : public ElementBurst {
public:
    /// Stays hidden when it finds no foe.
    void Target_set(float Damage, int ps);

private:
    void strike(Player_script& victim, float Damage) const;
};
