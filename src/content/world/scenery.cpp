#include "content/world/scenery.h"

#include <fmt/format.h>

#include "content/kit/model_builder.h"

namespace {

constexpr float chunk_size = 22;
constexpr Vec2 first_corner{-68, -104};

Scenery whole_world() {
    Scenery scenery;
    for (const auto add_layer : {add_ground, add_roads, add_wilds, add_horizon, add_battlefield, add_castle_yard})
        add_layer(scenery);
    return scenery;
}

ModelData chunk_model(int index) {
    static const Scenery world = whole_world();
    return kit::ModelBuilder(world.chunk(index)).finish({.variation = 0, .foot_shade = 0});
}

}  // namespace

kit::Shape& Scenery::chunk_at(Vec3 place) {
    const glm::ivec2 cell =
        glm::clamp(glm::ivec2((Vec2{place.x, place.z} - first_corner) / chunk_size), 0, chunks_across - 1);
    return chunks_[cell.y * chunks_across + cell.x];
}

void Scenery::put(const kit::Shape& shape, Vec3 place) {
    chunk_at(place) += shape.at(place);
}

void Scenery::spread(const kit::Shape& shape) {
    const auto& corners = shape.corners();
    for (auto face = corners.begin(); face != corners.end(); face += 3)
        chunk_at(face->position).add_triangle(face[0].position, face[1].position, face[2].position, face->colour);
}

const std::deque<Model>& models::landscape() {
    static std::deque<Model> chunks;
    for (int index = int(chunks.size()); index < Scenery::chunk_count; ++index)
        chunks.emplace_back(fmt::format("landscape/{:02}", index), [index] { return chunk_model(index); });
    return chunks;
}
