#pragma once

#include "platform/scene/colour.h"
#include "platform/scene/scene.h"

enum class MarkShape {
    disc,
    shadow,  ///< a disc with a soft edge
    ring,
    target,  ///< a ring with cross hairs
    rune,    ///< a magic circle
    splat,   ///< `variant` picks among several
    zone,    ///< a striped rectangle with a rim
};

/// A flat picture on the ground at its object: a shot's shadow, a splash of slime, a warning. It stays level, and
/// takes the object's yaw and scale.
class GroundMark : public Listed<GroundMark> {
public:
    static constexpr int splat_variants = 3;

    GroundMark(MarkShape shape, Colour colour, float across = 1) : shape(shape), colour(colour), size(across) {}
    GroundMark(MarkShape shape, Colour colour, Vec2 size) : shape(shape), colour(colour), size(size) {}

    MarkShape shape;
    Colour colour;
    Vec2 size;  ///< along x and z
    int variant = 0;
    float pulse = 0;  ///< throbs a second
    float spin = 0;   ///< degrees a second
};
