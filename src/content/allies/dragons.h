#pragma once

#include "platform/animation/model.h"

// The kingdom's dragons. They have their feet on y 0 and face +z; breath and bolts start from the bone "mouth". At rest
// they hover, or stand while the bool "Landed" is set: set it for one that is on the ground.
namespace models {

/// The clip "sj001_skill2", played by name, is its breath: it fires "Time_set" as the flames begin.
extern const Model small_dragon;

/// By Dragon_element: electric, fire, ice, poison, rock, shadow. About 1.5 tall and 3.5 across the wings. Its clips
/// follow the bools "isRunning", "Forfly", "Back", "Upfly", "Downfly", "Bite" (fires "Btreah") and "Attack" (fires
/// "Bolt_end").
const Model& evolved_dragon(int element);

}  // namespace models
