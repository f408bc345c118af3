#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/colour.h"
#include "platform/widgets/rect.h"

struct TextStyle {
    float size = 40;  ///< of an em, in canvas pixels
    Colour colour{};
    Anchor align = Anchor::centre;
    float outline = 0;  ///< in ems
    Colour outline_colour{0, 0, 0};
    bool wraps = true;
    bool shrinks = true;

    constexpr bool operator==(const TextStyle&) const = default;

    constexpr TextStyle sized(float other) const { return with(&TextStyle::size, other); }
    constexpr TextStyle coloured(Colour other) const { return with(&TextStyle::colour, other); }
    constexpr TextStyle aligned(Anchor other) const { return with(&TextStyle::align, other); }
    constexpr TextStyle one_line() const { return with(&TextStyle::wraps, false); }
    constexpr TextStyle unshrinking() const { return with(&TextStyle::shrinks, false); }

private:
    template <class T>
    constexpr TextStyle with(T TextStyle::*field, T value) const {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }
};

/// A text set into a box: broken into lines, at the largest size up to the style's at which it fits. Shrinking is
/// preferred to breaking a word. What does not fit at the smallest size is cut off with an ellipsis.
struct TextBlock {
    /// For a side of the box that sets no limit. The text is then aligned within its own extent.
    static constexpr float unbounded = 1e9f;

    struct Letter {
        char32_t character;
        Vec2 pen;  ///< on the baseline, from the box's corner
    };

    std::vector<Letter> letters;
    float size = 0;
    Rect bounds;  ///< of the lines, from the box's corner
    Vec2 end{};   ///< the pen after the last letter
    bool clipped = false;

    void set(std::string_view text, const TextStyle& style, Vec2 box);
};
