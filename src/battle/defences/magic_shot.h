#pragma once

#include "platform/scene/scene.h"

/// A magic tower's homing shot. It deals no damage itself: an enemy that it touches reads these fields.
class Tower_magicFly : public Component {
public:
    // PENDING(defences): the flight.
    float Damage = 1;
    float slow_rate = 0.7f;
    bool gongsung_poison = false;
    int wakeup_tower = 0;
};
