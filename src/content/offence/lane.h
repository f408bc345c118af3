#pragma once

#include <array>

#include "platform/scene/math.h"

/// Where things stand on the offence mode's island. The lane runs along z, from the player's end to the slimes'.
namespace lane {

inline constexpr float ground_y = 2.5f;
inline constexpr float shadow_posy = 2.52f;
inline constexpr float sea_y = 0.6f;

inline constexpr float half_width = 4.5f;
/// Each side marches to this line at the other's end.
inline constexpr float castle_line = 8.3f;

constexpr Vec3 at(float x, float z) {
    return {x, ground_y, z};
}

/// A rectangle of ground on which newcomers appear.
struct Muster {
    Vec2 x, z;  ///< from, to
};
inline constexpr Muster ally_muster{{-2.8f, 2.8f}, {-6.3f, -4.2f}};
inline constexpr Muster slime_muster{{-4, 4.2f}, {2.3f, 4.2f}};

// A building's place is the foot of its front, because attackers walk right up to it.
inline constexpr Vec3 castle = at(0, -8);
inline constexpr Vec3 slime_castle = at(0, 8);
inline constexpr std::array barracks{at(-4.5f, -5.6f), at(-4.5f, -3)};
inline constexpr std::array towers{at(-3.7f, 2.6f), at(4.2f, 2.4f), at(-2.6f, 5.2f), at(4.2f, 5.4f)};

// The way from the rocks to the store sets the player's income.
inline constexpr std::array rock_spots{at(4, -4.6f), at(4.6f, -4.6f), at(5.2f, -4.6f), at(5.8f, -4.6f)};
inline constexpr Vec3 gem_store = at(4.9f, -6.7f);

}  // namespace lane
