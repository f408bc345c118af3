/*
 * Measures and draws a line of text with an optional icon before it, both centred as one on a
 * point. Setting the type is put off until the area is asked for, and repeated only when text or
 * size has changed.
 */
#include "platform/widgets/floating_text.h"

#include "platform/widgets/easel.h"

namespace {

constexpr float icon_side = 1.3f;  // in ems

}  // namespace

void FloatingText::set(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    stale_ = true;
}

float FloatingText::icon_size() const {
    return icon ? style.size * icon_side : 0;
}

Rect FloatingText::area(Vec2 point) {
    // `style` is public and can change without `set`, so its size is compared too.
    if (stale_ || block_.size != style.size) block_.set(text_, style, Vec2(TextBlock::unbounded));
    stale_ = false;
    return Rect::around(point, block_.bounds.size + Vec2(icon_size(), 0));
}

void FloatingText::draw(const Brush& brush, Vec2 point) {
    const float side = icon_size();
    const Rect whole = area(point);
    const Brush zoomed = brush.zoomed(zoom, point);
    if (!zoomed.reaches(whole)) return;
    // Without an icon the side is 0 and the brush drops the imprint.
    zoomed.draw(Imprint{icon, {{whole.corner.x, point.y - side / 2}, Vec2(side)}, {1, 1, 1, style.colour.a}});
    zoomed.draw(block_, whole.corner + Vec2(side, 0), style);
}
