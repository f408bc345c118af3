#pragma once

#include "platform/widgets/artwork.h"
#include "platform/widgets/skin.h"
#include "platform/widgets/widget.h"

/// A panel, an icon or portrait, or one on the other. It can be partly filled, as a gauge or a cooldown is. It stops
/// touches unless `takes_touches` is cleared.
class Image : public Widget {
public:
    enum FillMode { horizontal, vertical, radial };

    Image() { takes_touches = true; }

    Skin skin;
    Artwork artwork;  ///< drawn in the largest square inside the padding
    Colour colour{};  ///< multiplies the skin and the artwork
    float angle = 0;  ///< of the artwork, in degrees clockwise

    FillMode fill_mode = horizontal;  ///< from the left, from the bottom, or clockwise from the top
    Skin track;                       ///< drawn whole, behind and around the skin
    Colour unfilled = no_colour;      ///< the tint of the artwork where the fill has not reached

    float fill() const { return fill_; }
    /// Clamps to 0..1.
    void set_fill(float fill) { fill_ = clamp01(fill); }

protected:
    void draw(const Brush& brush) override;
    void draw_artwork(const Brush& brush) const;

private:
    /// The filled shares of a rectangle.
    Rect filled_part() const;
    float sweep() const { return fill_mode == radial ? fill_ : 1; }

    float fill_ = 1;
};
