#pragma once

#include "content/kit/shape.h"

/// Still scenery, merged into one shape that reaches to the horizon. It is drawn in one call for what is in sight: the
/// renderer cuts a large model into patches of the map and leaves out those that the camera cannot see.
class Scenery {
public:
    /// Adds something small, whole, where it stands.
    void put(const kit::Shape& shape, Vec3 place);
    /// Adds something wide, a face in one colour each.
    void spread(const kit::Shape& shape);

    const kit::Shape& whole() const { return whole_; }

private:
    kit::Shape whole_;
};

// The layers of the world's scenery.
void add_ground(Scenery& scenery);
void add_roads(Scenery& scenery);
void add_wilds(Scenery& scenery);
void add_horizon(Scenery& scenery);
void add_battlefield(Scenery& scenery);
void add_castle_yard(Scenery& scenery);

namespace models {

/// The whole landscape: ground, roads, wilds, horizon, battlefield and castle yard.
extern const Model landscape;

/// The enemy's gatehouse and palisade, about `layout::enemy_gatehouse`.
extern const Model enemy_gatehouse;
inline constexpr Vec3 gatehouse_braziers[]{{-3.4f, 3.35f, 0}, {3.4f, 3.35f, 0}};
/// What the war has left lying on the field, about the world's origin.
extern const Model battle_litter;

}  // namespace models
