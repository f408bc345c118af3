#pragma once

#include "content/kit/kit.h"

// What the bosses' models have in common.
namespace kit {

/// A clip that runs once, to its end.
Clip deed(std::string name, float length, std::vector<ClipEvent> events, Tracks tracks, std::string when = {});
Clip dying(Tracks tracks);
/// Comes up out of the ground, shaking.
Tracks rising(float depth);

/// A slanted eye under a heavy brow, of radius 1, looking along +z: the one for the +x side.
Shape glaring_eye(Colour iris, Colour brow);
/// Without its jaw, about its middle, of radius 1.
Shape grim_skull(Colour eyes);
Shape grim_jaw();

}  // namespace kit
