#pragma once

#include "platform/scene/colour.h"
#include "platform/scene/scene.h"

/// A level, opaque sheet of moving water, centred on its object and square to the world's axes. Let it run on under
/// the land: it pales and foams wherever the models below `shores` cut its surface. Those are measured when the water
/// is first drawn, and again when another of them is shown or hidden.
class Water : public Listed<Water> {
public:
    explicit Water(Vec2 size, const Object* shores = nullptr) : size(size), shores(shores) {}

    Vec2 size;  ///< along x and z
    const Object* shores;
    Colour deep = rgb(0x1f8fd0);
    Colour shallow = rgb(0x62dcd8);
    float shallows_width = 7;  ///< how far out from the shore the water is pale
};
