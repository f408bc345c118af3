#pragma once

#include "content/kit/palette.h"
#include "platform/animation/model.h"

namespace palette {

/// The player's army, then the two opponents'.
inline constexpr Colour armies[]{friend_blue, red, green};

}  // namespace palette

namespace models {

/// The sand, the stands with their crowd and the barrier, about the world's origin.
extern const Model arena;
inline constexpr Vec3 arena_braziers[]{
    {2.6f, 3.3f, 1.6f}, {21.4f, 3.3f, 1.6f}, {2.6f, 3.3f, 27.2f}, {21.4f, 3.3f, 27.2f}};

/// One of the allies' models with its blue cloth made to take the view's dye.
const Model& in_livery(const Model& ally);

}  // namespace models
