#pragma once

#include <optional>

#include "platform/widgets/artwork.h"
#include "platform/widgets/text_block.h"

/// A rounded rectangle, shaded from top to bottom.
struct RoundedBox {
    Rect rect;
    float radius = 0;
    Colour top, bottom;
    float thickness = 0;  ///< above 0: only a ring this thick, inside the edge
    float blur = 0;       ///< the width over which the edge fades
    float sweep = 1;      ///< the share that is drawn, clockwise from the top
};

/// An icon or a portrait in a square.
struct Imprint {
    Artwork artwork;
    Rect rect;
    Colour tint;
    float angle = 0;            ///< degrees clockwise
    Rect part{{0, 0}, {1, 1}};  ///< the shares of the square that are drawn
    float sweep = 1;            ///< as for a box
    float settled_size = 0;     ///< the square's side once it has stopped zooming: the size to keep it at
};

/// A text block with its box's corner at `origin`, enlarged by `scale`.
struct Lettering {
    const TextBlock& block;
    Vec2 origin;
    float scale;
    float settled_scale;
    Colour colour;
    float outline;  ///< in ems
    Colour outline_colour;
};

/// What widgets are drawn on, back to front and in screen pixels. The renderer provides it.
class Easel {
public:
    virtual ~Easel() = default;
    virtual void draw(const RoundedBox& box) = 0;
    virtual void draw(const Imprint& imprint) = 0;
    virtual void draw(const Lettering& lettering) = 0;
    /// Keeps what follows within a rectangle.
    virtual void clip(const Rect& rect) = 0;
};

/// Draws on an easel in canvas pixels. It is handed down the tree, gathering each widget's zoom and opacity.
class Brush {
public:
    Brush(Easel& easel, float scale, Vec2 screen);

    Brush faded(float opacity) const;
    /// Drains the colour from what it draws.
    Brush greyed() const;
    Brush moved(Vec2 by) const;
    Brush zoomed(float factor, Vec2 about) const;
    Brush within(const Rect& rect) const;

    /// False when nothing near the rectangle could be seen.
    bool reaches(const Rect& rect) const;

    void draw(RoundedBox box) const;
    void draw(Imprint imprint) const;
    void draw(const TextBlock& block, Vec2 corner, const TextStyle& style) const;

private:
    Rect on_screen(const Rect& rect) const { return rect.scaled(scale_).moved(origin_); }
    Colour fade(Colour colour) const;

    Easel* easel_;
    float scale_;
    float settled_scale_;
    Vec2 origin_{};
    float opacity_ = 1;
    bool grey_ = false;
    Rect clip_;
};
