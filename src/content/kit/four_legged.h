#pragma once

#include <optional>

#include "content/kit/kit.h"

// The rig of horses, cattle and other beasts. Start from a breed and change what differs:
//
//     FourLegged grey = horse();
//     grey.coat = palette::white;
//     return four_legged(grey);
//
// It stands on y 0 and faces +z, sized to go with a figure of height 1. Its bones are root, body, head, tail, and
// foreleg and hindleg with _r and _l. Its clips are Idle, Walk, Run, Eat and Sit, each called for by the bool parameter
// of its name.
namespace kit {

enum class Horns { none, short_curved, swept_back };
enum class Tail { flowing, tufted, curly, stub };

struct FourLegged {
    Vec3 trunk{0.42f, 0.4f, 0.85f};  ///< width, height and length
    float leg_length = 0.3f;
    float leg_radius = 0.075f;
    Vec2 neck{0.1f, 0.3f};  ///< how far forward and up the head is from the chest
    float head_size = 0.3f;
    Vec3 muzzle{0.22f, 0.2f, 0.22f};

    Colour coat = palette::chestnut;
    Colour muzzle_colour = palette::cream;
    Colour hooves = palette::hoof;
    std::optional<Colour> patches;
    std::optional<Colour> mane;  ///< and the hair of the tail

    float ear_droop = 15;  ///< degrees from upright
    Horns horns = Horns::none;
    Tail tail = Tail::flowing;

    std::optional<Colour> saddle_cloth;  ///< with saddle and bridle
    Colour trim = palette::gold;
    Shape on_head;  ///< about the middle of the head
    Shape on_body;  ///< about the middle of the trunk

    float back_height() const { return leg_length + trunk.y * 0.9f; }
};

FourLegged horse();
FourLegged cow();
FourLegged pig();
FourLegged goat();

ModelBuilder four_legged(const FourLegged& beast);

}  // namespace kit
