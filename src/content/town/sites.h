#pragma once

#include <optional>
#include <span>

#include "content/kit/shape.h"
#include "content/world/layout.h"

/// A building or yard of the kingdom. Its model is made about `place`.
struct Site {
    Model model;
    Vec3 place;
    std::optional<int> project = {};  ///< It appears with this development project.
    float yaw = 0;
};

std::span<const Site> house_sites();
std::span<const Site> trade_sites();
std::span<const Site> farm_sites();

/// Turns a piece of the kit, which faces +z, to the cameras.
inline kit::Shape facing_south(const kit::Shape& piece) {
    return piece.yawed(180);
}

/// A still model whose floor must match the land around it, and so gets no shade at its foot.
Model yard_model(std::string name, kit::Shape (*build)());

/// Bare earth under a yard, a little above the roads.
kit::Shape yard_floor(Vec2 size, Colour colour, int seed = 0);
kit::Shape flower_bed(Vec2 size, Colour petals, int seed = 0);
kit::Shape log_pile(int rows, float length = 1.1f);
kit::Shape trough(float length, Colour contents);  ///< along x
kit::Shape hay_bale();

/// Where people work and animals feed, in the world.
namespace spots {

inline constexpr int stall_count = 5;
constexpr Vec3 stall(int index) {
    return layout::market.at(2.f * (index - 2), -0.3f);
}

constexpr Vec3 caravan(int trader) {
    return layout::caravan_yard.at(trader == 0 ? -1.3f : 1.6f, 0.3f);
}

inline constexpr Vec3 forge = layout::smithy.at(0, 0.2f);
constexpr Vec3 anvil(int smith) {
    return layout::smithy.at(smith == 0 ? -1.9f : 1.9f, -1.7f);
}

inline constexpr int slipway_count = 10;
/// The middle of a hull on the stocks; its plank stack and its wood pile lie further east.
constexpr Vec3 slipway(int index) {
    return layout::slipways.at(index < 5 ? -3.6f : 1.4f, 3.9f - 1.8f * (index % 5));
}
inline constexpr float stack_offset = 2, pile_offset = 3.1f;

/// Troughs stand along the north side of a pen, the food to the west and the water to the east.
constexpr Vec3 food_trough(const layout::Plot& pen) {
    return pen.at(-pen.size.x * 0.2f, pen.size.y / 2 - 0.4f);
}
constexpr Vec3 water_trough(const layout::Plot& pen) {
    return pen.at(pen.size.x * 0.27f, pen.size.y / 2 - 0.4f);
}

}  // namespace spots
