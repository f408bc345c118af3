/*
 * Runs the six layer functions in turn over one `Scenery` and builds the landscape model from the
 * merged shape.
 */
#include "content/world/scenery.h"

#include "content/kit/model_builder.h"

namespace {

Scenery whole_world() {
    Scenery scenery;
    for (const auto add_layer : {add_ground, add_roads, add_wilds, add_horizon, add_battlefield, add_castle_yard})
        add_layer(scenery);
    return scenery;
}

}  // namespace

void Scenery::put(const kit::Shape& shape, Vec3 place) {
    whole_ += shape.at(place);
}

void Scenery::spread(const kit::Shape& shape) {
    const auto& corners = shape.corners();
    // Corners come in threes, one face each. The first corner's colour serves the whole face, so
    // gradients within a face are dropped.
    for (auto face = corners.begin(); face != corners.end(); face += 3)
        whole_.add_triangle(face[0].position, face[1].position, face[2].position, face->colour);
}

const Model models::landscape{
    "world/landscape",
    [] { return kit::ModelBuilder(whole_world().whole()).finish({.variation = 0, .foot_shade = 0}); }};
