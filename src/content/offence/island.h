#pragma once

#include "platform/animation/model.h"

// The slimes' island, which the offence mode is fought on. All are laid out about the world's origin.
namespace models {

extern const Model offence_ground;
extern const Model offence_wilds;
/// The road, the mine, the player's camp and what the slimes have made of their end.
extern const Model offence_field;
extern const Model offence_far_isles;

}  // namespace models
