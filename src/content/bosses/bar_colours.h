#pragma once

#include "platform/scene/colour.h"

/// The tints of a boss's health bar by phase. The bar's own frame keeps the white and the black apart from the field.
namespace bar_colours {

inline constexpr Colour fresh = rgb(0xffffff);
inline constexpr Colour red = rgb(0xff3c38);
inline constexpr Colour blue = rgb(0x4aa0ff);
inline constexpr Colour black = rgb(0x000000);

}  // namespace bar_colours
