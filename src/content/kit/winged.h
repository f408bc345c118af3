#pragma once

#include <optional>

#include "content/kit/kit.h"

// The rig of dragons, drakes and griffins. It has no clips of its own, since every flyer names them differently; make
// them from the motions below:
//
//     return winged({.size = 0.8f, .hide = palette::foe_purple})
//         .clips({{.name = "Hover", .length = 0.9f, .tracks = hovering()},
//                 {.name = "Breath", .length = 2, .when = "Breath", .tracks = hovering(2) + breathing()}});
//
// It stands on y 0 and faces +z. At size 1 it is 1.4 tall, 2.6 long and 3 across the wings. Its bones are root, body,
// neck, head, jaw, mouth (where breath starts), tail, tail_tip, and wing, wingtip, foreleg and hindleg with _r and _l.
namespace kit {

enum class Breed {
    dragon,
    griffin,  ///< beak, feathers and a lion's tail: `belly` colours the head and the breast
    skeleton,
};

struct Winged {
    float size = 1;
    Breed breed = Breed::dragon;
    float head_size = 1;  ///< larger looks younger
    float wing_size = 1;
    float girth = 1;

    Colour hide = palette::fire_dark;
    Colour belly = palette::cream;
    Colour wings = palette::orange;
    Colour horns = palette::horn;  ///< and claws, or the beak
    Colour eyes = palette::lightning;
    float wing_glow = 0;
    std::optional<float> scallop;  ///< how deeply the wing skin is cut between the fingers, 0..1

    // Each replaces the usual one; an empty shape leaves it off.
    std::optional<Shape> head;      ///< with its horns, about its middle
    std::optional<Shape> jaw;       ///< about the middle of the head
    std::optional<Shape> horn;      ///< the right one, standing on the origin, about 0.4 long
    std::optional<Shape> spine;     ///< stands, about 0.2 tall; repeated down the neck, the back and the tail
    std::optional<Shape> tail_tip;  ///< stands, about 0.35 tall; its top points away from the body

    Shape on_head;  ///< about the middle of the head, whose radius is 0.27
    Shape on_body;  ///< about the middle of the trunk, whose radius is 0.36
};

ModelBuilder winged(const Winged& flyer);

// Whole-body motions, which loop. `beats` is the number of wingbeats in the clip.
Tracks perching();  ///< on the ground, wings folded
Tracks prowling();  ///< walks
Tracks hovering(int beats = 1);
Tracks flying(int beats = 1);

// Deeds, to be added to one of the above. `at` is the share of the clip at which each strikes.
Tracks biting(float at = 0.5f);
Tracks spitting(float at = 0.4f);
Tracks breathing(float at = 0.3f, float until = 0.85f);
Tracks clawing(float at = 0.5f);  ///< with the right foreleg

/// Slumps to the ground; for a clip that holds its end.
Tracks collapsing();

}  // namespace kit
