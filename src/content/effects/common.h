#pragma once

#include "platform/visuals/effect.h"

// Effects that many parts of the game share. Each is about one unit across: scale the `EffectView`, or derive your own.
//
//     const Effect meteor_blast{"skills/meteor_blast", scaled(explosion_of(rgb(0xff7a20)), 4) + shockwave_of(...)};
namespace effects {

// Bursts.
Emitters sparks_of(Colour colour);
Emitters puff_of(Colour colour);
Emitters debris_of(Colour colour);     ///< chips that fly up and fall
Emitters droplets_of(Colour colour);   ///< a splash
Emitters shockwave_of(Colour colour);  ///< a ring that runs out over the ground to radius 1.5
Emitters explosion_of(Colour colour);  ///< flash, fireballs, sparks, smoke and shockwave, to radius 1.5
Emitters magic_burst_of(Colour colour, Sprite motes = Sprite::star);

// Endless streams.
Emitters flames_of(Colour core, Colour tips);
Emitters smoke_of(Colour colour);
Emitters motes_of(Colour colour, Sprite sprite = Sprite::star);  ///< drift up round a figure
Emitters aura_of(Colour colour);                                 ///< a magic circle with rising lights
Emitters orb_of(Colour colour);                                  ///< the glowing head of a shot

// Bursts.
extern const Effect hit_sparks;
extern const Effect death_puff;  ///< white, to be dyed
extern const Effect dust;
extern const Effect rubble;
extern const Effect explosion;
extern const Effect muzzle_flash;  ///< along +z
extern const Effect fire_burst;
extern const Effect ice_burst;
extern const Effect poison_burst;
extern const Effect dark_burst;
extern const Effect splash;
extern const Effect coins;

// Endless streams, also for a `TrailView`.
extern const Effect fire;
extern const Effect ice;
extern const Effect poison;
extern const Effect electric;
extern const Effect dark;
extern const Effect heal;
extern const Effect sparkle;
extern const Effect smoke;
extern const Effect dust_trail;

}  // namespace effects
