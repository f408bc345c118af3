#pragma once

#include "platform/animation/model.h"

namespace slime_clips {

inline constexpr const char* walk = "Org_Slime_Walk";
inline constexpr const char* strike = "Org_Slime_Damage_offence";

}  // namespace slime_clips

namespace models {

/// Dyed. Their `slime_clips` are played by name, and the strike fires "Offence_Attack".
extern const Model island_slime, rare_island_slime;

/// Follows the bools "Run" and "Attack"; each stroke fires "pick".
extern const Model gem_miner;
extern const Model mined_gem;

}  // namespace models
