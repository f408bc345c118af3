#pragma once

#include <deque>
#include <vector>

#include "content/kit/shape.h"

/// Still scenery, merged into square chunks of the map so that what is off screen can be skipped. The chunks of the
/// outer ring reach to the horizon.
class Scenery {
public:
    static constexpr int chunks_across = 9;
    static constexpr int chunk_count = chunks_across * chunks_across;

    /// Adds something small, whole, to the chunk that it stands in.
    void put(const kit::Shape& shape, Vec3 place);
    /// Deals the triangles of something wide out to the chunks that they lie in.
    void spread(const kit::Shape& shape);

    const kit::Shape& chunk(int index) const { return chunks_[index]; }

private:
    kit::Shape& chunk_at(Vec3 place);

    std::vector<kit::Shape> chunks_{chunk_count};
};

// The layers of the world's scenery.
void add_ground(Scenery& scenery);
void add_roads(Scenery& scenery);
void add_wilds(Scenery& scenery);
void add_horizon(Scenery& scenery);
void add_battlefield(Scenery& scenery);
void add_castle_yard(Scenery& scenery);

namespace models {

/// The whole landscape, a model for each chunk.
const std::deque<Model>& landscape();

/// The enemy's gatehouse and palisade, about `layout::enemy_gatehouse`.
extern const Model enemy_gatehouse;
inline constexpr Vec3 gatehouse_braziers[]{{-3.4f, 3.35f, 0}, {3.4f, 3.35f, 0}};
/// What the war has left lying on the field, about the world's origin.
extern const Model battle_litter;

}  // namespace models
