/*
 * Builds the ground pieces and small props that dress the town's yards. The functions return plain
 * shapes that a caller can place and combine, while yard_model wraps one such builder in a named
 * model. Scatter comes from numbered noise, so the same seed gives the same bed or floor.
 */
#include "content/kit/props.h"
#include "content/town/sites.h"
#include "content/world/nature.h"

using namespace kit;

Model yard_model(std::string name, Shape (*build)()) {
    return {std::move(name), [build] { return ModelBuilder(build()).finish({.foot_shade = 0}).build(); }};
}

Shape yard_floor(Vec2 size, Colour colour, int seed) {
    constexpr int corners = 20;
    Outline rim;
    for (int corner = 0; corner < corners; ++corner) {
        // The square root bulges the circle into a rounded rectangle. At 45 degrees sine and
        // cosine are 0.71 and become 0.84, so the corners fill out while the sides stay at half
        // the size.
        const Vec2 round{std::sin(2 * pi * corner / corners), std::cos(2 * pi * corner / corners)};
        rim.push_back(glm::sign(round) * glm::sqrt(glm::abs(round)) * size * (0.5f + 0.025f * noise(corner, seed)));
    }
    return decal(rim, colour).pitched(-90).at(0, 0.016f, 0);
}

Shape flower_bed(Vec2 size, Colour petals, int seed) {
    Shape bed = block({size.x, 0.16f, size.y}, palette::stone_light, 0.04f) +
                block({size.x - 0.2f, 0.18f, size.y - 0.2f}, palette::soil);
    // Nine plants to the square unit, so a 2 by 1 bed gets 18. Indices 0, 3, 6 are grass, 4 and 8
    // white flowers, and 1, 2, 5, 7 take the petal colour.
    for (int index = 0; index < int(size.x * size.y * 9); ++index) {
        const Vec3 place{noise(index, seed) * (size.x / 2 - 0.18f), 0.16f,
                         noise(index, seed + 1) * (size.y / 2 - 0.18f)};
        bed += (index % 3 ? flower(index, index % 4 ? petals : palette::white).scaled(1.3f)
                          : grass_tuft(index, palette::leaf_dark))
                   .at(place);
    }
    return bed;
}

Shape log_pile(int rows, float length) {
    constexpr float radius = 0.14f;
    Shape pile;
    // Three rows hold 3, 2 and 1 logs. Rows rise by 1.7 radii rather than 2, so the upper logs
    // nest in the grooves below.
    for (int row = 0; row < rows; ++row)
        pile += cut_log(length, radius)
                    .row(rows - row, {radius * 2, 0, 0})
                    .at(0, radius + row * radius * 1.7f, 0.06f * noise(row));
    return pile;
}

Shape trough(float length, Colour contents) {
    return block({length, 0.24f, 0.36f}, palette::wood, 0.03f) + block({length - 0.14f, 0.26f, 0.24f}, contents);
}

Shape hay_bale() {
    return block({0.8f, 0.45f, 0.5f}, palette::wheat, 0.07f) +
           block({0.05f, 0.46f, 0.51f}, palette::brown).row(2, {0.36f, 0, 0});
}
