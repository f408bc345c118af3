#pragma once

#include "content/kit/kit.h"

// Small things of yard and camp, sized for figures of height 1. All stand on y 0 unless they say otherwise.
namespace kit {

/// Hangs from a rod at the origin and faces +z.
Shape banner(float width, float height, Colour cloth, Colour emblem = palette::gold);

/// A pole whose pennant flies towards +x.
Shape flag(float height, Colour cloth);

/// A striped canopy that slopes down along +z from the x axis.
Shape awning(float width, float depth, Colour stripe, Colour ground = palette::white);

/// Centred, with its axle along x.
Shape wheel(float radius, Colour wood = palette::wood, Colour tyre = palette::iron_dark);

Shape barrel(float height = 0.6f, Colour wood = palette::wood);
Shape crate(float size = 0.5f, Colour wood = palette::wood_light);
Shape sack(float height = 0.45f, Colour cloth = palette::rope);
Shape bucket(float height = 0.22f, Colour contents = palette::water);

/// Lies along z, centred.
Shape cut_log(float length, float radius = 0.12f);

Shape fence(Vec3 from, Vec3 to, Colour wood = palette::wood_light, float height = 0.55f);
Shape palisade(Vec3 from, Vec3 to, float height = 1.6f, Colour wood = palette::bark);
Shape ladder(float height, Colour wood = palette::wood_light);  ///< its rungs run along x

Shape flame(float height, Colour edge = palette::fire, Colour core = palette::fire_light);
Shape torch(float height = 0.9f);
Shape lantern(float height = 0.3f, Colour light = palette::lamplight);

/// A cluster that shines a little.
Shape crystals(float height, Colour colour, int seed = 0);

}  // namespace kit
