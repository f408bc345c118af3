/*
 * Turns a tone into skins and caption lettering. All of them take their colours from one table of
 * three shades per tone, so changing a row there recolours buttons, bars, frames and captions
 * alike.
 */
#include "content/theme/look.h"

namespace theme {
namespace {

// `light` and `deep` are the top and bottom of a button's or bar's fill; `dark` is for borders and
// the outline of captions.
struct Shades {
    Colour light, deep, dark;
};

Shades shades_of(Tone tone) {
    // Rows stand in the order of `Tone`, whose value is the index, so a new tone needs a row at
    // the same place.
    static constexpr Shades by_tone[] = {
        {rgb(0x93dc48), rgb(0x4cab2c), rgb(0x1f4a14)},                                                    // green
        {rgb(0x62b9f7), rgb(0x2f7ddb), rgb(0x15356b)},                                                    // blue
        {rgb(0xffd84e), rgb(0xf59a1e), rgb(0x6b3608)},                                                    // gold
        {rgb(0xf87a62), rgb(0xd8382e), rgb(0x611512)},                                                    // red
        {rgb(0xc488f5), rgb(0x8a4bd6), rgb(0x3a1a68)},                                                    // purple
        {rgb(0xc89358), rgb(0xa06a38), colours::outline}, {rgb(0xb9bcc6), rgb(0x8a8e9c), rgb(0x383a46)},  // grey
    };
    return by_tone[int(tone)];
}

}  // namespace

Skin skins::button(Tone tone) {
    const auto [light, deep, dark] = shades_of(tone);
    return {.top = light,
            .bottom = deep,
            .radius = 24,
            .border = 4,
            .border_colour = dark,
            .lip = 9,
            .rim = 0.4f,
            .gloss = 0.22f,
            .shadow = 8};
}

Skin skins::bar(Tone tone) {
    const Shades shades = shades_of(tone);
    // No border is set here; badges and switches add their own.
    return {.top = shades.light, .bottom = shades.deep, .radius = 100, .rim = 0.35f};
}

Skin skins::frame(Tone tone) {
    const auto [light, deep, dark] = shades_of(tone);
    return {.top = light.mixed(colours::white, 0.1f),
            .bottom = light.mixed(colours::white, 0.7f),
            .radius = 20,
            .border = 4,
            .border_colour = dark,
            .rim = 0.45f};
}

TextStyle caption_style(Tone tone) {
    TextStyle style = styles::outlined;
    style.outline_colour = shades_of(tone).dark;
    return style;
}

}  // namespace theme
