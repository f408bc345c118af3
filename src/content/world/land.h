#pragma once

#include <span>
#include <vector>

#include "content/world/layout.h"

/// The lie of the land: its heights, and which parts of it are taken. Points on the map are (x, z).
namespace land {

struct Road {
    std::vector<Vec3> line;
    float width = layout::road_width;
};

/// The roads of the layout and the lanes of the town.
std::span<const Road> roads();

/// The height of the ground, or of the sea bed. Plots are level and roads follow their lines.
float height_at(Vec2 point);
Vec3 ground_at(float x, float z);

/// How far a point is from the nearest plot or road: the room that wild things have to grow in.
float clearance(Vec2 point);

/// How far inland a point lies; negative at sea.
float depth_inland(Vec2 point);

/// How much the enemy's blight has taken the ground, 0..1.
float blight(Vec2 point);

}  // namespace land
