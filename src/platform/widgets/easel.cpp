/*
 * Turns shapes given in canvas pixels into screen pixels and passes them to an easel. A brush is a
 * small value: each modifier returns a changed copy, so what a widget does to its brush never
 * reaches its parent or siblings. Each draw skips what is plainly empty or transparent where it
 * can tell, sets the clip, then places, scales and fades the shape.
 */
#include "platform/widgets/easel.h"

namespace {

/// How far shadows and badges may stand out from their widget, in canvas pixels.
constexpr float overhang = 60;

/// Artwork keeps its colours, so it is faded instead.
constexpr float greyed_artwork_opacity = 0.6f;

}  // namespace

Brush::Brush(Easel& easel, float scale, Vec2 screen)
    : easel_(&easel), scale_(scale), settled_scale_(scale), clip_{{}, screen} {}

Brush Brush::faded(float opacity) const {
    Brush brush = *this;
    brush.opacity_ *= clamp01(opacity);
    return brush;
}

Brush Brush::greyed() const {
    Brush brush = *this;
    brush.grey_ = true;
    return brush;
}

// The weights add up to 1, so light runs from 0.18 for black to 0.94 for white, slightly warm.
// Opacity applies to grey and coloured brushes alike.
Colour Brush::fade(Colour colour) const {
    if (grey_) {
        const float light = 0.18f + 0.76f * (0.3f * colour.r + 0.55f * colour.g + 0.15f * colour.b);
        colour = {light, light * 0.97f, light * 0.93f, colour.a};
    }
    return colour.with_alpha(colour.a * opacity_);
}

Brush Brush::moved(Vec2 by) const {
    Brush brush = *this;
    brush.origin_ += by * scale_;
    return brush;
}

// Keeps `about` still: at scale 1 and factor 2 about 100, the origin moves by -100 and 100 lands
// on -100 + 200. The move comes first because it uses the old scale; `settled_scale_` is left
// alone.
Brush Brush::zoomed(float factor, Vec2 about) const {
    Brush brush = moved(about * (1 - factor));
    brush.scale_ *= factor;
    return brush;
}

Brush Brush::within(const Rect& rect) const {
    Brush brush = *this;
    // The clip is held in screen pixels, so later moves and zooms leave it in place, and nesting
    // can only narrow it.
    brush.clip_ = clip_.overlap(on_screen(rect));
    return brush;
}

bool Brush::reaches(const Rect& rect) const {
    return opacity_ > 0 && scale_ > 0 && !clip_.overlap(on_screen(rect.inset(-overhang))).empty();
}

void Brush::draw(RoundedBox box) const {
    if (box.rect.empty() || (box.top.a <= 0 && box.bottom.a <= 0)) return;
    easel_->clip(clip_);
    easel_->draw(RoundedBox{on_screen(box.rect), box.radius * scale_, fade(box.top), fade(box.bottom),
                            box.thickness * scale_, box.blur * scale_, box.sweep});
}

void Brush::draw(Imprint imprint) const {
    if (!imprint.artwork || imprint.rect.empty() || imprint.tint.a <= 0) return;
    // Taken while the rectangle is still in canvas pixels; the next line overwrites it.
    imprint.settled_size = imprint.rect.size.x * settled_scale_;
    imprint.rect = on_screen(imprint.rect);
    imprint.tint = fade(imprint.tint);
    if (grey_) imprint.tint.a *= greyed_artwork_opacity;
    easel_->clip(clip_);
    easel_->draw(imprint);
}

void Brush::draw(const TextBlock& block, Vec2 corner, const TextStyle& style) const {
    // Text faded through its own colour takes its outline along: 0.5 on an outline of 0.8 gives
    // 0.4, before the brush's opacity.
    const Colour outline = style.outline_colour.with_alpha(style.outline_colour.a * style.colour.a);
    easel_->clip(clip_);
    easel_->draw(Lettering{block, origin_ + corner * scale_, scale_, settled_scale_, fade(style.colour), style.outline,
                           fade(outline)});
}
