#pragma once

#include "platform/animation/model.h"

// The solid things of the troops' skills, each at its size in the world.
namespace models {

// Point down. The origin is where the blade meets the ground when it has stuck, 0.9 above that for the small one.
extern const Model giant_sword, small_sword;

extern const Model meteor;  ///< 1 across, tumbling
extern const Model bullet;  ///< along +z; dyed
extern const Model tornado;
extern const Model shield_ward, great_shield_ward;  ///< shields that circle a hero
extern const Model stone_spikes;                    ///< with an `Animator`, they rise and sink once
extern const Model frost_crystals;                  ///< they circle an ice aura

}  // namespace models
