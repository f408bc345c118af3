#pragma once

#include "content/theme/layout.h"
#include "platform/widgets/text.h"

// What is only looked at. None of it takes touches until it is given a listener.
namespace theme {

/// A row of stars, of which the first so many are lit.
class Stars : public Widget {
public:
    /// A fraction lights part of the next star.
    void set(float lit);
    Image& star(int index) const { return object().child(index).need<Image>(); }
};

Text& add_label(Widget& parent, std::string name, std::string_view text = "", const TextStyle& style = styles::body,
                Spot spot = natural);
Text& add_heading(Widget& parent, std::string name, std::string_view text = "", Spot spot = natural);

/// An amount on one line with its icon before it: a price, a stat, a reward.
Text& add_price(Widget& parent, std::string name, Artwork icon, std::string_view amount = "",
                const TextStyle& style = styles::body, Spot spot = natural);

/// A purse for the HUD: a dark pill with a large icon on its end. Returns the amount; the pill is its `parent()`.
Text& add_counter(Widget& parent, std::string name, Artwork icon, Spot spot = sized(320, 68));

/// A small coloured tag such as "NEW" or "Lv. 3". Returns its text; the tag is its `parent()`.
Text& add_badge(Widget& parent, std::string name, std::string_view text, Tone tone = Tone::red,
                Spot spot = sized(fit, 44));

/// An icon, or a portrait with no frame.
Image& add_icon(Widget& parent, std::string name, Artwork artwork, Spot spot = sized(72, 72));

/// A model or an icon in a coloured frame. Set its `artwork` to change it.
Image& add_portrait(Widget& parent, std::string name, Artwork artwork = {}, Spot spot = sized(132, 132),
                    Tone tone = Tone::blue);

/// A bar in a dark track, moved by `set_fill`. For words on it, use `add_gauge_text`.
Image& add_gauge(Widget& parent, std::string name, Tone tone = Tone::green, Spot spot = tall(40));
Text& add_gauge_text(Image& gauge, std::string_view text = "");

/// A dark sweep over a button or portrait, to be given the share of the wait that is left by `set_fill`.
Image& add_cooldown(Image& over, std::string name = "cooldown");

Stars& add_stars(Widget& parent, std::string name, int count = 3, float star_size = 44);

/// A thin line across a column.
Image& add_divider(Widget& parent);

}  // namespace theme
