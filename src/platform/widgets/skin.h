#pragma once

#include "platform/scene/colour.h"
#include "platform/widgets/rect.h"

class Brush;

inline constexpr Colour no_colour{0, 0, 0, 0};

/// The look of a rounded panel. Sizes are in canvas pixels.
struct Skin {
    Colour top = no_colour;
    Colour bottom = top;
    float radius = 0;  ///< at most half the shorter side, so a large one makes a pill or a disc
    float border = 0;
    Colour border_colour = no_colour;
    float lip = 0;     ///< a darker edge along the bottom, which makes it look thick
    float rim = 0;     ///< the opacity of a line of light inside the border; below 0, of a shadow
    float gloss = 0;   ///< the opacity of a sheen over the upper half
    float shadow = 0;  ///< how far it casts a soft shadow

    /// `sweep` is the share that is drawn, clockwise from the top.
    void draw(const Brush& brush, const Rect& rect, Colour tint = {}, float sweep = 1) const;
};
