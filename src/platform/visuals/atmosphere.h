#pragma once

#include "platform/scene/colour.h"
#include "platform/scene/math.h"

/// The light and the air of a scene. The defaults are a sunny day.
struct Atmosphere {
    Vec3 towards_sun{0.5f, 0.76f, -0.42f};
    Colour sun = rgb(0xfadc9c);
    Colour sky_light = rgb(0xa2b2d8);     ///< falls on what faces up
    Colour ground_light = rgb(0x9c9490);  ///< falls on what faces down
    Colour zenith = rgb(0x3d8fe8);
    Colour horizon = rgb(0xcfeaf7);  ///< also the colour of the fog
    float fog_start = 60;
    float fog_end = 420;  ///< nothing further off is drawn
    int clouds = 22;
    Colour cloud_colour;
};
