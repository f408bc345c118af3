#pragma once

#include "platform/scene/scene.h"

/// The castle wall that the enemies march on.
class TestWall : public Component {
public:
    // PENDING(defences): the bodies.
    void RoundStart() { Defeat = false; }
    void RoundEnd() { Defeat = true; }
    /// A hit with an effect and a sound at the point.
    void Damage(float amount, Vec3 /*hitpoint*/) { Small_DMG(amount); }
    void Small_DMG(float amount) { Health -= amount; }
    void Heal_wall() {}

    float Health = 100;
    float origin = 100;  ///< the round's full health
    bool Defeat = true;  ///< takes no damage: after a fall and between rounds
};
