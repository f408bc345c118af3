#pragma once

#include "battle/defences/defence_weapon.h"

class EffectView;
class frame;
class GameManger;

/// What the laser and the heal beam share. The object is a trigger one unit long, which is stretched along its own z
/// towards the target; whoever touches it reads `Damage` on each physics step.
class TowerBeam : public DefenceWeapon {
public:
    static constexpr float rest_length = 0.06f;

    /// A boss's doing: the beam goes out for a while.
    void Stop_tower();
    void Multi_on(int num) override { show_first(Multishot, num); }
    void Multi_off() override { hide_all(Multishot); }

    float Damage = 5;
    bool GO_start = true;  ///< false while it is stopped
    Component* target = nullptr;

    Required<EffectView> bhp;  ///< plays at the target
    std::vector<TowerBeam*> Multishot;

protected:
    TowerBeam(int kind, LayerMask mask, float stop_duration)
        : DefenceWeapon(mask), kind_(kind), stop_duration_(stop_duration) {}

    void on_trigger_enter(Object& other) override;

    /// Drops the target and shrinks to nothing.
    virtual void let_go();
    virtual void search() = 0;
    virtual void hold() = 0;
    /// Points at the target's near side and grows towards its far side; the numbers are shares of its scale.
    void follow(float height, float near_side, float far_side);

    Sole<frame> Sound;

private:
    void on_frame() override;
    void on_disable() override { let_go(); }

    Sole<GameManger> GameManager;
    int kind_;
    float stop_duration_;
    float Start_time = 0;
};
