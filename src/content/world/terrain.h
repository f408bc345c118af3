#pragma once

#include <functional>
#include <span>

#include "content/kit/shape.h"
#include "content/world/layout.h"

// Tools for shaping land. Points on the map are (x, z).
namespace kit {

using HeightField = std::function<float(Vec2 point)>;
using GroundPaint = std::function<Colour(Vec3 centre, Vec3 normal)>;

constexpr Vec2 on_map(Vec3 point) {
    return {point.x, point.z};
}

/// Smooth noise in -1..1 whose features are about `size` across.
float rolling(Vec2 point, float size, int seed = 0);

/// How far `value` has come from `from` to `to`, eased, 0..1. `to` may be the smaller.
constexpr float ramp(float value, float from, float to) {
    return smooth((value - from) / (to - from));
}

/// 0 inside the plot.
float distance_to(const layout::Plot& plot, Vec2 point);

/// The point of a line that is nearest on the map.
Vec3 nearest_on(std::span<const Vec3> line, Vec2 point);

/// The distance to a polygon's rim: positive inside, negative outside.
float depth_inside(std::span<const Vec2> polygon, Vec2 point);

/// Patchy grass on the flat and rock on steep faces.
Colour meadow_colour(Vec3 centre, Vec3 normal);

/// Faceted ground over a rectangle of the map. Inner corners stray by `jitter` of a cell, so that no grid shows.
Shape ground_mesh(Vec2 low, Vec2 high, float cell, const HeightField& height, const GroundPaint& paint,
                  float jitter = 0.28f);

/// A flat strip with ragged edges and round ends along a line. Where it climbs it gets banks, to hide any gap below.
Shape trodden_path(std::span<const Vec3> line, float width, Colour colour);

}  // namespace kit
