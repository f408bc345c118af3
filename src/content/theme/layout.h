#pragma once

#include "content/theme/look.h"
#include "platform/widgets/scroll_view.h"

namespace theme {

// The layers of a scene's canvas, from back to front. Each covers the screen; the first call makes the canvas.

Widget& hud(Scene& scene);
Widget& windows(Scene& scene);
Widget& popups(Scene& scene);
/// For the tutorial's pointer, a dragged picture, a fade.
Widget& topmost(Scene& scene);

// Spots. A side may also be `stretch` or `fit`.

inline constexpr float stretch = Spot::stretch;
inline constexpr float fit = Spot::fit;

constexpr Spot sized(float width, float height, Anchor anchor = Anchor::centre) {
    return {{width, height}, anchor};
}
/// In a row: this wide, and as tall as the row.
constexpr Spot wide(float width) {
    return sized(width, stretch);
}
/// In a column: this tall, and as wide as the column.
constexpr Spot tall(float height) {
    return sized(stretch, height);
}
/// Takes so many shares of the room that is left in a row or column.
constexpr Spot shares(float count) {
    return {.share = count};
}
/// Fills the slot but for a margin.
constexpr Spot inset(Edges margin) {
    return {.margin = margin};
}
/// Keeps to an anchor, `offset` inwards from it.
constexpr Spot at(Anchor anchor, Vec2 offset, Vec2 size) {
    return {size, anchor, offset};
}

/// As wide as there is room for, and as tall as the content.
inline constexpr Spot natural = tall(fit);

// Groups that draw nothing. Change `flow.gap`, `flow.pack` and `padding` on the result if need be.

/// Its children lie over one another, each at its own spot.
Widget& add_group(Widget& parent, std::string name, Spot spot = {});
Widget& add_row(Widget& parent, std::string name, Spot spot = natural);
Widget& add_column(Widget& parent, std::string name, Spot spot = natural);
/// Cells of equal width, filled row by row.
Widget& add_grid(Widget& parent, std::string name, int columns, Spot spot = natural);

// Panels. Each is padded and stops touches.

/// A column on any of `skins::`.
Image& add_panel(Widget& parent, std::string name, const Skin& skin, Spot spot = {});
/// A column on a light tile.
Image& add_card(Widget& parent, std::string name, Spot spot = {});
/// A row on a light tile, the height of a portrait.
Image& add_list_row(Widget& parent, std::string name, float height = 160);

// Scrolling lists in a well. Add the rows straight to them; `clear()` destroys the rows.

ScrollView& add_list(Widget& parent, std::string name, Spot spot = {});
/// Give its children a width, such as `wide(300)`.
ScrollView& add_sideways_list(Widget& parent, std::string name, Spot spot = {});
/// Give its children a height, such as `tall(300)`.
ScrollView& add_grid_list(Widget& parent, std::string name, int columns, Spot spot = {});

}  // namespace theme
