#pragma once

#include "platform/scene/colour.h"

/// The tints of a boss's health bar by phase.
namespace bar_colours {

inline constexpr Colour fresh = rgb(0xffa62e);
inline constexpr Colour red = rgb(0xff3c38);
inline constexpr Colour blue = rgb(0x4aa0ff);
inline constexpr Colour black = rgb(0x7c62a8);  ///< as dark as still shows against the track

}  // namespace bar_colours
