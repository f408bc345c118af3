#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/math.h"

class Water;

/// How far each spot of a sheet of water is from the nearest shore, as a grid over the part that has shores.
struct ShoreMap {
    Vec2 corner{};  ///< the least x and z
    Vec2 extent{1};
    int columns = 1;
    int rows = 1;

    /// The square root of the distance in shares of the shallows' width, which keeps the foam line fine; 0..255.
    std::vector<std::uint8_t> cells{255};
};

ShoreMap measure_shores(const Water& water);

/// Changes when a model of the water's shores is shown, hidden or swapped.
std::size_t shores_summary(const Water& water);
