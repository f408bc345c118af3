#pragma once

#include "platform/widgets/skin.h"
#include "platform/widgets/text_block.h"

/// The colours, panels and lettering of every screen: wood and parchment, with bright buttons.
namespace theme {

/// The least that a touch target measures each way, in canvas pixels.
inline constexpr float touch_size = 88;

namespace colours {

inline constexpr Colour outline = rgb(0x3a2110);

// For words on parchment
inline constexpr Colour ink = rgb(0x53341c);
inline constexpr Colour faint_ink = rgb(0x8a6844);
inline constexpr Colour good = rgb(0x2f8a2c);
inline constexpr Colour bad = rgb(0xc93a2c);
inline constexpr Colour link = rgb(0x2a66bd);

// For outlined words
inline constexpr Colour white = rgb(0xffffff);
inline constexpr Colour highlight{1, 0.815f, 0.498f};
inline constexpr Colour gold = rgb(0xffd84e);
inline constexpr Colour gain = rgb(0xa6f06a);
inline constexpr Colour loss = rgb(0xff7a68);

/// Tints a portrait or icon of something that is not yet owned.
inline constexpr Colour locked{0.22f, 0.18f, 0.2f, 0.75f};

}  // namespace colours

/// The colour of a button, gauge or portrait frame. Green buys and confirms, blue is the plain choice, gold is special,
/// red closes and destroys, purple costs gems, wood and grey stay in the background.
enum class Tone { green, blue, gold, red, purple, wood, grey };

namespace styles {

// Dark, for parchment
inline constexpr TextStyle body{.size = 36, .colour = colours::ink};
inline constexpr TextStyle small{.size = 28, .colour = colours::faint_ink};
inline constexpr TextStyle heading{.size = 44, .colour = colours::ink};

// White and outlined, for buttons, wood and the open world
inline constexpr TextStyle outlined{.size = 40, .outline = 0.095f, .outline_colour = colours::outline};
inline constexpr TextStyle title = outlined.sized(56);
inline constexpr TextStyle banner = outlined.sized(104).coloured(colours::gold);

}  // namespace styles

namespace skins {

inline constexpr Skin wood{.top = rgb(0xb0733c),
                           .bottom = rgb(0x84502a),
                           .radius = 40,
                           .border = 6,
                           .border_colour = colours::outline,
                           .lip = 10,
                           .rim = 0.28f,
                           .shadow = 26};

inline constexpr Skin parchment{.top = rgb(0xf9ebc8),
                                .bottom = rgb(0xefd7a4),
                                .radius = 24,
                                .border = 4,
                                .border_colour = rgb(0x5e381b),
                                .rim = -0.16f};

/// A row or tile that lies on parchment.
inline constexpr Skin card{
    .top = rgb(0xfffbef), .bottom = rgb(0xfcefd0), .radius = 22, .border = 3, .border_colour = rgb(0xb88d55), .lip = 5};

/// The card that is picked, or the player's own.
inline constexpr Skin chosen_card{
    .top = rgb(0xfff6c4), .bottom = rgb(0xffe08a), .radius = 22, .border = 5, .border_colour = rgb(0xe0901c), .lip = 5};

/// A hollow in parchment: behind a list, a slot or a figure.
inline constexpr Skin well{.top = rgb(0xd9b97f),
                           .bottom = rgb(0xe3c792),
                           .radius = 22,
                           .border = 3,
                           .border_colour = rgb(0xbb955c),
                           .rim = -0.14f};

/// Dark glass, for what lies over the world.
inline constexpr Skin glass{
    .top = rgb(0x241a22).with_alpha(0.72f), .radius = 28, .border = 3, .border_colour = rgb(0xffe7b8).with_alpha(0.4f)};

inline constexpr Skin field{
    .top = rgb(0xfffdf6), .radius = 18, .border = 4, .border_colour = rgb(0xa47a45), .rim = -0.12f};

/// Dims everything behind a modal window.
inline constexpr Skin veil{.top = rgb(0x120c1c).with_alpha(0.58f)};

Skin button(Tone tone);
/// The filled part of a gauge, or a flat coloured tag.
Skin bar(Tone tone);
/// Behind a portrait.
Skin frame(Tone tone);

}  // namespace skins

/// White words with an outline that suits a tone.
TextStyle caption_style(Tone tone);

}  // namespace theme
