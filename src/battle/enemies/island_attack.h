#pragma once

#include "battle/battle_layers.h"
#include "platform/scene/scene.h"

/// The enemy island's artillery: once started, a blast somewhere on the field every 15 seconds.
class Island_attack : public Component {
public:
    void Corutine(float Damage2);
    /// One blast, where `Explos` stands.
    void Attaking();

    Required<Object> Explos;
    LayerMask layerMask = masks::allies;

private:
    Routine bombard();

    float Damage = 0;
    float Time_s = 0;  ///< since the last blast; a restart keeps it
    RoutineHandle bombardment_;
};
