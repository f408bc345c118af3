#pragma once

#include "platform/scene/scene.h"

/// The laser tower's beam. An enemy takes its `Damage` on each physics step of contact.
class LowPolyLaser : public Component {
public:
    // PENDING(defences): the beam.
    void Stop_tower() {}
    float Damage = 5;
};
