#pragma once

#include "platform/animation/model.h"
#include "platform/visuals/effect.h"

// The buildings of the offence mode. Each faces +z with its origin at the foot of its front. The bool "Rise" raises
// it from the ground whenever it is shown, and "Fall" sinks it.
namespace models {

/// Its fall fires "Death_particle1" to "Death_particle5" and then "Death_act".
extern const Model expedition_castle;
extern const Model slime_castle;

extern const Model barrack;
extern const Model slime_tower;
inline constexpr float slime_tower_deck = 1.5f;

/// About two units across, centred; its roof tiles are dyed.
extern const Model rubble_heap;

}  // namespace models

namespace effects {

// For a building two units across.
extern const Effect building_rises;
extern const Effect building_falls;

}  // namespace effects
