#pragma once

#include "platform/scene/scene.h"

class EffectView;

/// A siege tower for show: it rolls up to the wall and opens its gate. It cannot be hurt and hurts nothing; the towers
/// of the late waves are slime carriers.
class SiegeTower : public Component {
public:
    std::vector<EffectView*> particle;  ///< the dust of its wheels
    int attack_range = 1;
    int speed = 1;
    Object* Wall = nullptr;

private:
    void on_frame() override;
};
