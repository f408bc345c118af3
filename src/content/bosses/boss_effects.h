#pragma once

#include "platform/visuals/effect.h"

// Each is built at its true size.
namespace effects {

// Bursts.
extern const Effect boss_slam, boss_quake, boss_eruption, boss_fall;
extern const Effect laser_blast, dark_meteor_blast, drake_blast;

// Streams.
extern const Effect boss_rage;  ///< round a body of radius 1
extern const Effect laser_sparks, tornado_spray, wave_spray;
extern const Effect black_fire, lich_aura, dark_meteor_trail;
extern const Effect frost_breath;  ///< 14 along +z
extern const Effect lava_bubbles, blizzard;

}  // namespace effects
