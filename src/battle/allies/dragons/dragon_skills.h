#pragma once

#include "battle/allies/dragons/dragon_rules.h"

class frame;

/// An evolved dragon's special skill, on the object that shows it. It reaches every enemy within 15 of that object.
class DragonSkill : public Component {
public:
    LayerMask layerMask = masks::all_enemies;

    /// Called just after the object has been shown, with the dragon's damage.
    virtual void Start_tonado(float damage) = 0;

protected:
    static constexpr float radius = 15;

    Sole<frame> Sound;
};

/// A storm that hurts every enemy in every frame for eight seconds, and then hides itself.
class Tornado : public DragonSkill {
public:
    float times = 0;
    float DMG = 0;  ///< of each frame, fixed by the length of the frame in which it began

    void Start_tonado(float damage) override;

private:
    Routine Tonados();
    virtual void lash(EnemyUnit& enemy);

    RoutineHandle storm_;
};

/// A storm that hurts less, and slows.
class Blizzard_dragon : public Tornado {
    void lash(EnemyUnit& enemy) override;
};

/// Explosions, one for each "Attack" event of its object's clip.
class GolemandAwake : public DragonSkill {
public:
    std::vector<Object*> Particle_exp;
    float Damage = 0;  ///< of one explosion

    void Start_tonado(float damage) override;
    void Attack();
};

/// Hands the damage on to the `GolemandAwake` of another object.
class fly_ddragon : public DragonSkill {
public:
    Required<Object> fly_dragon;

    void Start_tonado(float damage) override { fly_dragon->need<GolemandAwake>().Start_tonado(damage); }
};
