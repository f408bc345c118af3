#include "platform/widgets/image.h"

#include "platform/widgets/easel.h"

Rect Image::filled_part() const {
    if (fill_mode == horizontal) return {{0, 0}, {fill_, 1}};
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
    if (fill_ < 1) brush.draw(Imprint{artwork, square, unfilled, angle});
    if (fill_ > 0) brush.draw(Imprint{artwork, square, colour, angle, filled_part(), sweep()});
}
