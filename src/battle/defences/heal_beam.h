#pragma once

#include "platform/scene/scene.h"

/// The heal tower's beam. An ally is healed by half its `Damage` on each physics step of contact.
class LowPolyHear : public Component {
public:
    // PENDING(defences): the beam.
    void Stop_tower() {}
    float Damage = 5;
};
