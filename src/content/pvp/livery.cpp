#include <map>

#include "content/pvp/arena.h"

namespace {

/// By hue, since every face has a shade of its own. Steel is too pale to count, and gems keep their element's colour.
bool is_blue_cloth(const Vertex& vertex) {
    const auto [red, green, blue, alpha] = vertex.colour;
    return vertex.glow == 0 && blue > 1.7f * red && blue > 1.25f * green;
}

ModelData bleached(ModelData model) {
    for (Vertex& vertex : model.vertices) {
        if (!is_blue_cloth(vertex)) continue;
        const auto grey = std::uint8_t(std::min(255.f, vertex.colour[2] / palette::friend_blue.b));
        vertex.colour = {grey, grey, grey, vertex.colour[3]};
        vertex.dye = 255;
    }
    return model;
}

}  // namespace

const Model& models::in_livery(const Model& ally) {
    static std::map<const Model*, Model> liveries;
    return liveries.try_emplace(&ally, "arena/" + ally.name(), [&ally] { return bleached(ally.data()); }).first->second;
}
