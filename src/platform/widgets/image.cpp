/*
 * Draws a widget as layers: track, filled skin, then artwork. The same fill share cuts both skin
 * and artwork, as a part of the rectangle for straight fills and as a sweep for radial ones.
 */
#include "platform/widgets/image.h"

#include "platform/widgets/easel.h"

namespace {

constexpr Colour portrait_outline{0.16f, 0.1f, 0.08f, 0.85f};
constexpr float outline_share = 0.012f;

/// Dark copies behind a portrait give it an outline like an icon's.
void outline_portrait(const Brush& brush, Artwork portrait, const Rect& square, float angle) {
    // A side of 100 gives 1.2, raised to 1.5; 200 gives 2.4; from 250 up it stays at 3.
    const float width = std::clamp(square.size.x * outline_share, 1.5f, 3.f);
    for (const Vec2& way : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)})
        brush.draw(Imprint{portrait, square.moved(way * width), portrait_outline, angle});
}

}  // namespace

Rect Image::filled_part() const {
    if (fill_mode == horizontal) return {{0, 0}, {fill_, 1}};
    // Fills from the bottom, as y runs down: a share of 0.25 starts at 0.75.
    if (fill_mode == vertical) return {{0, 1 - fill_}, {1, fill_}};
    return {{0, 0}, {1, 1}};
}

void Image::draw(const Brush& brush) {
    track.draw(brush, rect());
    const Rect whole = rect().inset(track.border);
    const Rect part = filled_part();
    const Rect filled{whole.corner + whole.size * part.corner, whole.size * part.size};
    if (fill_ == 1 || fill_mode == radial) {
        skin.draw(brush, whole, colour, sweep());
    } else if (fill_mode == horizontal && filled.size.x >= whole.size.y) {
        skin.draw(brush, filled, colour);
    } else {
        // Too short to have round ends of its own, so it is cut from the whole.
        skin.draw(brush.within(filled), whole, colour);
    }
    draw_artwork(brush);
}

void Image::draw_artwork(const Brush& brush) const {
    const Rect square = rect().inset(padding).square();
    // Only for a full, opaque portrait, since the dark copies would show through a faded one.
    if (artwork.model && fill_ == 1 && colour.a == 1) outline_portrait(brush, artwork, square, angle);
    // The whole goes down in the unfilled tint first, and the filled part covers its share; at 0
    // or 1 one of the two is left out.
    if (fill_ < 1) brush.draw(Imprint{artwork, square, unfilled, angle});
    if (fill_ > 0) brush.draw(Imprint{artwork, square, colour, angle, filled_part(), sweep()});
}
