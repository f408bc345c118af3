#pragma once

#include "platform/animation/model.h"
#include "platform/visuals/effect.h"

// What covers an area before it is developed, and those who clear it.
namespace models {

extern const Model wild_oak, wild_pine, wild_palm;  ///< These have the clip "Fall", with its crash.
extern const Model wild_bush, wild_brambles, wild_rock, wild_reeds, wild_crag, tree_stump;

/// Empty-handed. "human_jump" walks; "Smith_hammer", "pick_pick" and "Hammer_walk" strike.
extern const Model site_worker;
extern const Model worker_axe, worker_pick, worker_hammer, worker_bomb;  ///< about the grip
extern const Model planted_bomb;

}  // namespace models

namespace effects {

extern const Effect falling_leaves, building_dust, wood_chips, stone_chips;

}  // namespace effects
