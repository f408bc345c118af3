#pragma once

#include "platform/scene/colour.h"
#include "platform/scene/math.h"

/// The light and the air of a scene. The defaults are a sunny day.
struct Atmosphere {
    Vec3 towards_sun{0.56f, 0.66f, -0.5f};
    Colour sun = rgb(0xffe3a6);
    Colour sky_light = rgb(0x8ca2d0);     ///< falls on what faces up
    Colour ground_light = rgb(0x988c8c);  ///< falls on what faces down
    Colour zenith = rgb(0x3d8fe8);
    Colour horizon = rgb(0xcfeaf7);  ///< also the colour of the fog
    float fog_start = 60;
    float fog_end = 420;  ///< nothing further off is drawn
    int clouds = 22;
    Colour cloud_colour = rgb(0xfaffff);
};
