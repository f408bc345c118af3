#pragma once

#include "platform/scene/scene.h"

class DamageNumber;
class Enemy_Gate;
class HealthBar;

/// The canvas above an enemy, hidden until the first hit: its health bar, and the place where its damage numbers float.
class EnemyHP : public Component {
public:
    /// Pops up a number from the gate's pools, if one is free. Beams and poison hit in every frame, so hits in quick
    /// succession add up in one number, and those below 1 wait until they are worth one.
    void Damage(float damage, bool cri);

    Required<HealthBar> bar;
    Sole<Enemy_Gate> Enemys_gate;

private:
    void on_wire() override;

    DamageNumber* latest_ = nullptr;
    float unshown_ = 0;
};
