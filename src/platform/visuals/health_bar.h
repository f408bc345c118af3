#pragma once

#include "platform/scene/colour.h"
#include "platform/scene/scene.h"

/// A gauge at its object that always faces the camera. Its size is in world units, whatever the object's scale.
class HealthBar : public Listed<HealthBar> {
public:
    static constexpr Colour foe = rgb(0xf0443c);
    static constexpr Colour ally = rgb(0x5cdc4a);

    explicit HealthBar(Colour colour = foe, float width = 0.8f) : colour(colour), width(width) {}

    float fill = 1;  ///< drawn within 0..1
    Colour colour;
    float width;
    bool drawn_when_full = false;  ///< off, so that a crowd is not hidden behind its bars
};
