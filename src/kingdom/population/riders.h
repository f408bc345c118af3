#pragma once

#include "platform/scene/component.h"

class Animator;

/// The gait of the horse under a mounted unit.
class Riders : public Component {
public:
    Required<Animator> animator;

    void Run();
    void Idle();
};
