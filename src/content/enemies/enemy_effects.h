#pragma once

#include "platform/visuals/effect.h"

namespace effects {

extern const Effect slime_burst;  ///< white, to be dyed
extern const Effect walker_death;
extern const Effect engine_wreck;
extern const Effect poisoned;
extern const Effect hex_ball;

}  // namespace effects
