/*
 * Builds two floating islands, each a lump of rock with crystals, tusks or towers set on it. The
 * helpers return plain shapes whose ground is y 0, the rock's top, so a piece is put on the island
 * by x and z alone. The two models at the end sum those shapes, hand the sum to a ModelBuilder and
 * give it an idle clip.
 */
#include "content/enemies/enemy_models.h"
#include "content/kit/kit.h"

namespace models {
namespace {

using namespace kit;

constexpr Colour blighted_turf = palette::foe_purple.mixed(palette::rock, 0.45f);

/// A torn-out lump of land with its top at y 0.
Shape floating_rock(float radius, int seed) {
    const Shape rock =
        lathe(9, {{0, -1.15f}, {0.38f, -0.8f}, {0.78f, -0.42f}, {0.92f, -0.14f}, {1, -0.1f, blighted_turf}, {0.95f, 0}},
              palette::rock_dark) +
        spike({0.5f, -0.4f, 0}, {0.58f, -0.95f, 0.05f}, 0.2f, palette::basalt).ring(4).yawed(float(seed) * 40) +
        spike({0, -0.45f, 0.6f}, {0, -0.72f, 0.88f}, 0.09f, palette::amethyst).glowing(0.7f).ring(3);
    // Built at radius 1 and scaled last, so the jitter grows with the island: 0.04 becomes 0.16 at
    // radius 4.
    return rock.jittered(0.04f, seed).mottled(0.06f, seed).scaled(radius);
}

Shape crystals(float height) {
    return (spike({}, {0, 1, 0}, 0.2f, palette::amethyst, 5) +
            spike({}, {0.45f, 0.55f, 0}, 0.14f, palette::dark_light).ring(3))
        .glowing(0.5f)
        .scaled(height);
}

Shape tusk(float height) {
    return tube(5, {{{0, 0, 0}, 0.12f}, {{0, 0.55f, 0.14f}, 0.09f}, {{0, 1, -0.14f}, 0}}, palette::bone).scaled(height);
}

Shape dark_tower(float radius, float height) {
    const Shape window = box({radius * 0.3f, radius * 0.55f, 0.1f}, palette::lava).glowing();
    // The parts stack up from y 0: body, battlement, roof. The tip is at height + 2.55 * radius,
    // so a height of 3.6 and a radius of 1.05 reach about 6.3.
    return prism(6, radius * 1.15f, radius * 0.9f, height, palette::slate).mottled(0.06f) +
           prism(6, radius, radius * 1.2f, radius * 0.45f, palette::basalt).at(0, height, 0) +
           cone(6, radius * 1.15f, radius * 2.1f, palette::foe_red).at(0, height + radius * 0.45f, 0) +
           window.ring(6, radius * 0.83f).at(0, height * 0.72f, 0);
}

}  // namespace

const Model sky_island{
    "enemies/sky_island", [] {
        // Five tusks stand 72 degrees apart, and the yaw of 36 turns a gap to where a tusk would
        // be.
        return ModelBuilder(floating_rock(1.9f, 1) + crystals(1.3f).at(0, 0, 1) + tusk(1.2f).ring(5, 1.5f).yawed(36))
            .clip({.name = "Idle",
                   .length = 5,
                   .tracks = {drift("root", {0, 0.1f, 0}), swing("root", {1.5f, 0, 2}, 1, 0.3f)}})
            .finish({.foot_shade = 0.1f})
            .build();
    }};

const Model enemy_island{
    "enemies/enemy_island", [] {
        const Shape keep = dark_tower(1.05f, 3.6f).at(0, 0, 2) + dark_tower(0.65f, 2.2f).at(2.1f, 0, 1.6f).mirrored() +
                           block({4, 1.3f, 0.6f}, palette::slate).at(0, 0, 1.7f) +
                           extrude(arch_outline(0.9f, 1.3f), 0.2f, palette::lava).glowing(0.8f).at(0, 0, 0.98f);
        const Shape rim = tusk(1.7f).at(0, 0, 3.4f);
        // The moons are a part of their own because a spin on the root would turn the whole
        // island. Their pivot is the island's centre, so one track carries all three round it.
        return ModelBuilder(floating_rock(4, 2) + keep + (rim.yawed(95) + rim.yawed(125)).mirrored() +
                            crystals(1.2f).at(2.9f, 0, 0.5f).mirrored())
            .part("moons", "root", {}, blob({0.4f, 0.5f, 0.4f}, palette::rock_dark).at(0, -1.6f, 4.2f).ring(3))
            .clip({.name = "Idle", .length = 24, .tracks = {spin("moons", axis_y), drift("moons", {0, 0.3f, 0}, 5)}})
            .finish({.foot_shade = 0.1f})
            .build();
    }};

}  // namespace models
