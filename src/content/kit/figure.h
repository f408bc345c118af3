#pragma once

#include <optional>

#include "content/kit/figure_clips.h"
#include "content/kit/kit.h"

// The big-headed figure that serves for soldiers, orcs, skeletons and townsfolk:
//
//     const Model orc{"enemies/orc", [] {
//         return fighter({.build = Physique::stout, .skin = palette::orc_skin, .look = Look::fierce, .tusks = true,
//                         .clothes = palette::foe_red, .right_hand = axe(1)},
//                        {.stance = Stance::slash, .event = "set_Attack", .period = 1.4f});
//     }};
//
// It stands on y 0 and faces +z. Its bones are root, body, head, cape, and arm, hand and leg with _r and _l; a hand's
// pivot is its grip. All measures here are those of a figure of height 1: hips at y 0.2, shoulders at 0.47, and a head
// of radius 0.27 about y 0.74.
namespace kit {

enum class Physique { slim, normal, stout, brute, bony };

enum class Look {
    friendly,
    stern,
    fierce,  ///< slanted eyes that shine, and teeth
    skull,
    shadow,  ///< only two lights in the dark: for hoods
};

enum class Ears { none, round, pointed, long_pointed };
enum class Hair { none, cropped, spiky, flowing, bun, pigtails, mohawk };
enum class Beard { none, moustache, short_beard, long_beard };

enum class Hat {
    none,
    helmet,  ///< round, with a browband
    kettle_helmet,
    horned_helmet,
    winged_helmet,
    great_helmet,  ///< hides the face
    wizard,
    hood,
    feathered_cap,
    tricorn,
    straw,
    kerchief,
    miner,
    mitre,
    crown,
};

struct Figure {
    float height = 1;  ///< to the top of the head; scales all the rest, held things too
    Physique build = Physique::normal;

    Colour skin = palette::skin;
    Look look = Look::friendly;
    std::optional<Colour> eyes;
    Ears ears = Ears::none;
    bool tusks = false;
    Hair hair = Hair::none;
    Beard beard = Beard::none;
    Colour hair_colour = palette::hair_brown;
    Hat hat = Hat::none;
    Colour hat_colour = palette::steel;
    std::optional<Colour> plume;

    Colour clothes = palette::friend_blue;
    Colour trim = palette::gold;    ///< hatband, buckle and hems
    std::optional<Colour> sleeves;  ///< as the clothes, unless given; give the skin's colour for bare arms
    std::optional<Colour> gloves;
    Colour trousers = palette::charcoal;
    Colour boots = palette::leather_dark;
    bool robe = false;             ///< the clothes reach the ground
    std::optional<Colour> apron;   ///< or a tabard
    std::optional<Colour> armour;  ///< breastplate and shoulder plates
    std::optional<Colour> cape;
    bool dyed_clothes = false;  ///< whatever has the clothes' colour takes the instance's dye

    Shape right_hand;  ///< with its grip at the origin, as the things of gear.h are
    Shape left_hand;
    Shape on_head;  ///< about the middle of the head
    Shape on_body;  ///< about the figure's feet: quivers, packs, wings

    std::optional<float> saddle_height;  ///< sits astride at this height (which `height` does not scale)
};

/// The figure with just these clips (see figure_clips.h).
ModelBuilder figure(const Figure& description, std::vector<Clip> clips = {});

/// With the clips Idle, Run, Attack and Death, each called for by the bool parameter of its name.
ModelBuilder fighter(const Figure& description, const Fighting& fighting);

/// With the clips Idle, Run (a walk), Carry, Work and Cheer, each called for by the bool parameter of its name.
ModelBuilder villager(const Figure& description);

/// Only the head, about its middle: for trophies, skull piles and portraits.
Shape figure_head(const Figure& description);

}  // namespace kit
