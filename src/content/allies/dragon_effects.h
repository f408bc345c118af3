#pragma once

#include "platform/animation/model.h"
#include "platform/visuals/effect.h"

namespace effects {

/// All that one evolved dragon throws.
struct DragonEffects {
    Colour colour;
    Effect bolt;
    Effect blast;
    Effect breath;  ///< along +z
    /// Covers the field from its middle: a storm streams for eight seconds, an eruption is one burst.
    Effect skill;
};

/// By Dragon_element.
const DragonEffects& of_dragon(int element);

extern const Effect small_dragon_jet;   ///< along +z
extern const Effect small_dragon_fire;  ///< a band across the field

}  // namespace effects

namespace models {

// What bursts from the field in an eruption, twice. The clip fires "Attack" at each, and "Done" at its end.
extern const Model lava_vents;
extern const Model rock_spires;
extern const Model shadow_thorns;

}  // namespace models
