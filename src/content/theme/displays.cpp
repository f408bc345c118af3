/*
 * Builds the widgets that only show something: texts, icons, tags, gauges and stars. Pictures
 * start from one helper that lets touches through, lettering from one label builder, and the
 * larger pieces lay a label or an icon over such a picture. Sizes inside them are worked out once,
 * from the spot or skin at the time of the call.
 */
#include "content/theme/displays.h"

#include "content/icons/icons.h"

namespace theme {
namespace {

constexpr Skin gauge_track{
    .top = rgb(0x3d2a22), .bottom = rgb(0x5a4030), .radius = 100, .border = 4, .border_colour = colours::outline};
constexpr Colour unlit_star{0.3f, 0.27f, 0.4f, 0.45f};

Image& add_decoration(Widget& parent, std::string name, const Skin& skin, Spot spot) {
    auto& image = parent.add<Image>(std::move(name), spot);
    image.skin = skin;
    // Lets a tap on an icon or tag inside a button reach the button.
    image.takes_touches = false;
    return image;
}

}  // namespace

// Each star gets what is left after those before it: 1.5 over three stars passes 1.5, 0.5 and
// -0.5. So `set_fill` has to treat values above 1 as full and below 0 as empty.
void Stars::set(float lit) {
    for (int i = 0; i < object().child_count(); ++i) star(i).set_fill(lit - i);
}

Text& add_label(Widget& parent, std::string name, std::string_view text, const TextStyle& style, Spot spot) {
    auto& label = parent.add<Text>(std::move(name), spot);
    label.style = style;
    label.set(text);
    return label;
}

Text& add_heading(Widget& parent, std::string name, std::string_view text, Spot spot) {
    return add_label(parent, std::move(name), text, styles::heading, spot);
}

Text& add_price(Widget& parent, std::string name, Artwork icon, std::string_view amount, const TextStyle& style,
                Spot spot) {
    Text& price = add_label(parent, std::move(name), amount, style.one_line(), spot);
    price.icon = icon;
    return price;
}

Text& add_counter(Widget& parent, std::string name, Artwork icon, Spot spot) {
    // A height that is not positive gives nothing to scale by, so the default of 68 is used.
    const float height = spot.size.y > 0 ? spot.size.y : 68;
    Image& pill = add_decoration(parent, std::move(name), skins::glass, spot);
    pill.skin.radius = height;
    // At a height of 68 the icon is 85 square and hangs 10.2 out past the left end, so it reaches
    // 74.8 into the pill, which is just where the amount's left margin ends.
    add_icon(pill, "icon", icon, at(Anchor::left, {-height * 0.15f, 0}, Vec2(height * 1.25f)));
    return add_label(pill, "amount", "", styles::outlined.one_line().aligned(Anchor::right),
                     inset({height * 1.1f, 0, height * 0.35f, 0}));
}

Text& add_badge(Widget& parent, std::string name, std::string_view text, Tone tone, Spot spot) {
    const TextStyle style = caption_style(tone).sized(28).one_line();
    Image& tag = add_decoration(parent, std::move(name), skins::bar(tone), spot);
    tag.skin.border = 3;
    tag.skin.border_colour = style.outline_colour;
    tag.padding = {14, 0};
    // The label fits its words because the tag, by default, takes its width from it.
    return add_label(tag, "text", text, style, sized(fit, fit));
}

Image& add_icon(Widget& parent, std::string name, Artwork artwork, Spot spot) {
    Image& icon = add_decoration(parent, std::move(name), {}, spot);
    icon.artwork = artwork;
    return icon;
}

Image& add_portrait(Widget& parent, std::string name, Artwork artwork, Spot spot, Tone tone) {
    Image& portrait = add_icon(parent, std::move(name), artwork, spot);
    portrait.skin = skins::frame(tone);
    // Keeps the artwork clear of the frame's border of 4, with 3 to spare.
    portrait.padding = 7;
    return portrait;
}

Image& add_gauge(Widget& parent, std::string name, Tone tone, Spot spot) {
    Image& gauge = add_decoration(parent, std::move(name), skins::bar(tone), spot);
    gauge.track = gauge_track;
    return gauge;
}

Text& add_gauge_text(Image& gauge, std::string_view text) {
    const float height = gauge.spot.size.y > 0 ? gauge.spot.size.y : 40;
    return add_label(gauge, "text", text, styles::outlined.sized(height * 0.68f).one_line(), inset({12, 0}));
}

Image& add_cooldown(Image& over, std::string name) {
    // The negative margins undo the padding so that the sweep covers the whole of `over`. Padding
    // and radius are read only now, so set them before this call.
    const Edges& padding = over.padding;
    Image& sweep = add_decoration(over, std::move(name), {.top = skins::veil.top, .radius = over.skin.radius},
                                  inset({-padding.left, -padding.top, -padding.right, -padding.bottom}));
    sweep.fill_mode = Image::radial;
    sweep.set_fill(0);
    return sweep;
}

Stars& add_stars(Widget& parent, std::string name, int count, float star_size) {
    auto& stars = parent.add<Stars>(std::move(name), sized(fit, star_size));
    stars.flow = {Flow::row, 0};
    for (int i = 0; i < count; ++i)
        add_icon(stars, "star_" + std::to_string(i), icons::star, sized(star_size, star_size)).unfilled = unlit_star;
    stars.set(0);
    return stars;
}

Image& add_divider(Widget& parent) {
    return add_decoration(parent, "divider", {.top = colours::faint_ink.with_alpha(0.35f), .radius = 2}, tall(4));
}

}  // namespace theme
