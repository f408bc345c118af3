#pragma once

#include "platform/scene/component.h"

/// Spikes that burst from the ground, at an awakened stone golem's strike or before the wall.
class Stone_Golem_Gacksung : public Component {
public:
    /// One hit on everyone around.
    void Gacksung(float DMG, int what);
};

/// What an awakened golem carries about. Once it has been shown for a while, summed over all its rounds, it hurts
/// four enemies in every frame.
class GolemAura : public Component {
public:
    void Gacksung(float DMG, int what);

protected:
    explicit GolemAura(float warm_up) : warm_up_(warm_up) {}

    float Damage = 0;
    int what_setAttack = 0;

private:
    void on_frame() override;
    virtual void pulse() = 0;

    float warm_up_;
    float Time_attack = 0;
};

class Fire_golem_gacsung : public GolemAura {
public:
    Fire_golem_gacsung() : GolemAura(1) {}

private:
    void pulse() override;
};

/// Also slows, and spares siege engines.
class ice_Golem_gacksung : public GolemAura {
public:
    ice_Golem_gacksung() : GolemAura(15) {}

private:
    void pulse() override;
};
