#pragma once

#include "content/allies/skill_effects.h"
#include "content/effects/common.h"
#include "content/kit/palette.h"

// What the skills' effects are put together from.
namespace effects {

/// A ring that runs over the ground to `radius`.
Emitters wave_of(Colour colour, float radius, float life, float delay = 0);
/// Sprites that run out level with that ring.
Emitters surge_of(Sprite sprite, Colour colour, int count, float size, float radius);
Emitters pillar_of(Colour colour, float width, float life);
/// A magic circle that flares and fades.
Emitters sigil_of(Colour colour, float radius, float life);
/// A patch of colour on the ground: a scorch, frost, a stain.
Emitters patch_of(Colour colour, float radius, float life);
/// Lightning from the sky down to the origin.
Emitters thunderbolt_of(float width, float height, float delay = 0, Vec3 at = {});

/// The same, but its streams end after `duration`.
Emitters lasting(Emitters emitters, float duration);
/// The same, somewhere else and later.
Emitters shifted(Emitters emitters, Vec3 offset, float delay = 0);

}  // namespace effects
