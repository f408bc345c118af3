#pragma once

#include <span>

#include "content/kit/shape.h"
#include "content/world/nature.h"
#include "platform/animation/model.h"

/// One piece of a developed area, which a worker puts up in one go. Places are measured from the area's centre.
struct AreaPart {
    Model model;
    Vec3 place;
    Vec3 stand;  ///< Where its builder stands.
};

/// By `Development_project`, in the order of building.
std::span<const AreaPart> parts_of_area(int project);

// The tables behind that.
std::span<const AreaPart> mountain_parts(int project);
std::span<const AreaPart> coast_parts(int index);

// Pieces that several areas use. All face +z.
namespace kit {

Shape cobbles(Vec2 size, int seed, Colour colour);
/// An open shelter on four posts; `size` is that of the space under the eaves.
Shape open_shed(Vec3 size, Colour roof);
/// Boards at y 0 that run across z, on piles that reach down into the water.
Shape jetty(Vec2 size);
Shape signpost();
Shape hand_cart(const Shape& load);
Shape brazier();
Shape rowing_boat(Colour stripe);
/// A timber lookout on four legs.
Shape trestle_tower(float height, Colour roof);

}  // namespace kit
