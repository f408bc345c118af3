#pragma once

#include "content/kit/model_builder.h"

// Ships face +z and float with their waterline at y 0.
namespace kit {

Shape ship_hull(float length, Colour planks, Colour stripe);
/// How high the deck of such a hull lies.
float deck_height(float length);
/// A mast with a square sail and a pennant, standing on the origin.
Shape rigged_mast(float height, Colour sail, Colour emblem);
/// With one clip, in which it rolls and pitches on the swell.
ModelBuilder afloat(const Shape& ship);

}  // namespace kit

namespace models {

/// By `Ship_class`: a fishing boat 2.6 long, and warships of 3.6, 4.6 and 6.
const Model& ship_of_class(int ship_class);

extern const Model hull_rib;  ///< one frame of a hull on the stocks, across x

}  // namespace models
