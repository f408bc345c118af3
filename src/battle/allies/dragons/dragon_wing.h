#pragma once

#include "platform/scene/scene.h"

/// Flies its object once along one of two paths, looking at a target. A path is an object whose children are its
/// points.
class Dragon_wing : public Component {
public:
    Required<Object> target;
    bool Left = false;

    void fly();

private:
    Routine follow(std::vector<Vec3> path);

    RoutineHandle flight_;
};
