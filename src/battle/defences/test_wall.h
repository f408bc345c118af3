#pragma once

#include "battle/defences/defence_weapon.h"

class Enemy_Gate;
class Fortifications;
class frame;
class GameManger;
class PassingEffect;

/// A bed of spikes at the foot of an awakened wall, which pricks whoever stands in it every frame.
class Catle_trap : public DefenceWeapon {
public:
    void start_trap(float dmg) { Damage = dmg; }

    float Damage = 0;

private:
    void on_frame() override;
};

/// The castle wall that the enemies march on. It holds the round's health, takes every blow, mends itself slowly once
/// awakened, and loses the round when it falls.
class TestWall : public Component {
public:
    void RoundStart();
    void RoundEnd();
    /// A hit with an effect and a sound at the point.
    void Damage(float amount, Vec3 hitpoint);
    void Small_DMG(float amount);
    /// The alliance's repair, once a round.
    void Heal_wall();

    std::string health_text() const;
    float health_fill() const { return Health / origin; }

    float Health = 100;
    float origin = 100;        ///< the round's full health
    bool Defeat = true;        ///< takes no damage: after a fall and between rounds
    bool heal_button = false;  ///< the repair is on offer this round...
    bool able_heal = false;    ///< ...and has not been used

    std::array<PassingEffect*, 3> Wallhit{};

private:
    void on_create() override { refill(); }
    void on_frame() override;

    void refill();
    void mend(float share);
    void show_hit(Vec3 hitpoint);
    Routine repair(int heal_scale);

    Sole<GameManger> gameManger;
    Sole<Enemy_Gate> Enemy_gate;
    Sole<Fortifications> fortifications;
    Sole<frame> Sound;
    float Time_t = 0;  ///< since the last repair; it runs on from round to round
    CallHandle pending_end_;
};
