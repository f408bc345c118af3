#pragma once

#include "platform/animation/model.h"

// The little islands that the loading scenes show. They stand in water at y 0 and are seen from +z.
namespace models {

/// The height of both islands' lawns.
inline constexpr float diorama_lawn = 2;

extern const Model castle_island;
extern const Model war_island;  ///< A camp on the +x side, and the enemy's fort on the other.
extern const Model far_shores;

extern const Model diorama_windmill;
extern const Model diorama_boat;
extern const Model diorama_gulls;

extern const Model diorama_king;
extern const Model diorama_guard;
extern const Model diorama_marcher;
extern const Model diorama_orc;
extern const Model diorama_slime;  ///< To be dyed.

}  // namespace models
