/*
 * Paints a panel as a stack of rounded boxes, from the shadow at the back to the border at the
 * front. Each layer covers part of the one before, so their order matters. The tint and the sweep
 * apply to the layers of the panel, while the shadow takes over just the alpha of the tint.
 */
#include "platform/widgets/skin.h"

#include "platform/widgets/easel.h"

namespace {

constexpr Colour shadow_colour = rgb(0x1c1020).with_alpha(0.42f);
constexpr float lip_brightness = 0.68f;
constexpr float rim_width = 4;
constexpr float gloss_inset = 7;

/// Only a ring, as the panel hides the rest and filling it would cost as much as the panel itself.
void draw_shadow(const Brush& brush, const Rect& rect, float radius, float reach, float opacity) {
    const Colour colour = shadow_colour.with_alpha(shadow_colour.a * opacity);
    brush.draw(RoundedBox{.rect = rect.inset(-reach * 0.2f).moved({0, reach * 0.45f}),
                          .radius = radius + reach * 0.2f,
                          .top = colour,
                          .bottom = colour,
                          .thickness = reach * 1.4f,
                          .blur = reach});
}

}  // namespace

void Skin::draw(const Brush& brush, const Rect& rect, Colour tint, float sweep) const {
    if (rect.empty()) return;
    const float outer_radius = std::min({radius, rect.size.x / 2, rect.size.y / 2});
    const auto layer = [&](const Rect& area, float inset, Colour from, Colour to, float thickness = 0) {
        // The radius shrinks with the inset, which keeps the corners of all layers concentric.
        brush.draw(RoundedBox{area.inset(inset), std::max(outer_radius - inset, 0.f), from * tint, to * tint, thickness,
                              0, sweep});
    };
    if (shadow > 0) draw_shadow(brush, rect, outer_radius, shadow, tint.a);

    const Rect face = rect.inset({0, 0, 0, lip});
    if (lip > 0) {
        // Just the lower end, as the face covers the rest: at a height of 100 with a radius of 10,
        // a lip of 6 and a border of 2, the top 64 are left out.
        const Rect foot = rect.inset({0, std::max(rect.size.y - 2 * (outer_radius + lip + border), 0.f), 0, 0});
        layer(foot, border / 2, bottom.shaded(lip_brightness), bottom.shaded(lip_brightness));
    }
    // Reaches halfway under the border, so that no gap shows between the two.
    layer(face, border / 2, top, bottom);
    if (gloss > 0) {
        // `layer` takes the border and the inset off again, so the gloss ends at the middle of the
        // face.
        const Rect upper = face.inset({0, 0, 0, face.size.y / 2 - border - gloss_inset});
        layer(upper, border + gloss_inset, {1, 1, 1, gloss}, {1, 1, 1, gloss / 4});
    }
    if (rim != 0) {
        // A negative rim darkens by its size instead of lightening.
        const Colour light = rim > 0 ? Colour{1, 1, 1, rim} : shadow_colour.with_alpha(-rim);
        layer(face, border, light, light.with_alpha(light.a / 5), rim_width);
    }
    // Runs around `rect` and not `face`, so that it takes in the lip.
    if (border > 0) layer(rect, 0, border_colour, border_colour, border);
}
