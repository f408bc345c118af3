#pragma once

#include "platform/scene/scene.h"

class Enemy_Gate;
class HealthBar;

/// The canvas above an enemy, hidden until the first hit: its health bar, and the place where its damage numbers float.
class EnemyHP : public Component {
public:
    /// Pops up a number from the gate's pools, if one is free.
    void Damage(float damage, bool cri);

    Required<HealthBar> bar;
    Sole<Enemy_Gate> Enemys_gate;
};
