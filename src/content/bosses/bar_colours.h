#pragma once

#include "platform/scene/colour.h"

/// The tints of a boss's health bar in its later phases.
namespace bar_colours {

inline constexpr Colour red = rgb(0xff3c38);
inline constexpr Colour blue = rgb(0x4aa0ff);
inline constexpr Colour black = rgb(0x6a5a80);  ///< as dark as still shows against the track

}  // namespace bar_colours
