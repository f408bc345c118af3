/*
 * Keeps a string and sets it into lines only when something asks for them. Layout measures through
 * `content_extent()`, drawing goes through `block()`, and both end in `refreshed()`, which sets
 * the text again only if the revision, the box or the style differs from last time. Drawing and
 * each measuring axis have a cache of their own, so they do not push each other's result out.
 */
#include "platform/widgets/text.h"

#include "platform/widgets/easel.h"

namespace {

// In ems.
constexpr float icon_side = 1.4f;
constexpr float icon_gap = 0.15f;

}  // namespace

void Text::set(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    ++revision_;
}

const TextBlock& Text::refreshed(Setting& setting, Vec2 box) const {
    // The colour is blanked before the comparison, so a fade or a new colour does not set the text
    // again. `draw()` hands the real style to the brush.
    const TextStyle shape = style.coloured({});
    if (setting.revision != revision_ || setting.box != box || setting.style != shape) {
        setting.block.set(text_, shape, box);
        setting.style = shape;
        setting.box = box;
        setting.revision = revision_;
    }
    return setting.block;
}

float Text::icon_size() const {
    return icon ? style.size * icon_side : 0;
}

float Text::icon_room() const {
    return icon_size() + (icon && !text_.empty() ? style.size * icon_gap : 0);
}

Rect Text::box() const {
    return rect().inset(padding).inset({icon_room(), 0, 0, 0});
}

const TextBlock& Text::block() {
    return refreshed(placed_, box().size);
}

float Text::content_extent(int axis, float width) {
    const Vec2 around = padding.sum() + Vec2(icon_room(), 0);
    // The width is measured with no limit, the height within what padding and icon leave of
    // `width`.
    const Vec2 box{axis == 0 ? TextBlock::unbounded : std::max(width - around.x, 0.f), TextBlock::unbounded};
    const float extent = refreshed(measured_[axis], box).bounds.size[axis];
    return (axis == 0 ? extent : std::max(extent, icon_size())) + around[axis];
}

void Text::draw(const Brush& brush) {
    const Rect lines = block().bounds.moved(box().corner);
    const Vec2 icon_centre{lines.corner.x - icon_room() + icon_size() / 2, lines.centre().y};
    brush.draw(Imprint{icon, Rect::around(icon_centre, Vec2(icon_size())), {1, 1, 1, style.colour.a}});
    brush.draw(block(), box().corner, style);
}
