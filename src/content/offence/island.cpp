#include "content/offence/island.h"

#include "content/kit/buildings.h"
#include "content/kit/props.h"
#include "content/offence/lane.h"
#include "content/world/nature.h"
#include "content/world/terrain.h"

namespace {

using namespace kit;
using namespace palette;
using lane::ground_y;
using lane::sea_y;

constexpr Vec2 coast[]{{-4, -15.5f}, {4, -14.5f}, {7.6f, -11}, {8.8f, -5.5f}, {7.6f, -1.5f},
                       {6.2f, 1.5f}, {7.2f, 6},   {7.8f, 12},  {4, 16.5f},    {-4, 18.5f},
                       {-10, 15},    {-12.5f, 8}, {-10.5f, 2}, {-12.5f, -4},  {-10.5f, -11.5f}};
constexpr Vec2 map_low{-20, -22}, map_high{16, 26};

// Marks on the field lie in thin layers, all below the shadows of the shots.
constexpr float layer = 0.002f;
constexpr Colour road_colour = dirt.mixed(sand, 0.3f);
constexpr Colour blighted_earth = soil.mixed(foe_purple, 0.28f).mixed(grey, 0.3f);
constexpr Colour slime_pool = dark.mixed(pink, 0.15f);

/// How far a point lies inside the top of the cliffs.
float inland(Vec2 point) {
    return depth_inside(coast, point) + 0.5f * rolling(point, 2.6f, 3);
}

float blight(Vec2 point) {
    return ramp(point.y + 1.6f * rolling(point, 3, 4), 1.5f, 8.5f);
}

/// A level top with a wooded ridge along its far side, and cliffs down to a beach.
float height_at(Vec2 point) {
    const float depth = inland(point);
    const float ridge = ramp(point.x, -6.9f, -9.8f) * (0.9f + 0.6f * rolling(point, 4, 5));
    const float beach_width = 2.6f + 1.3f * rolling(point, 6, 6);
    const float beach = blend(sea_y - 0.7f, sea_y + 0.55f, ramp(depth, -1.2f - beach_width, -0.4f));
    return blend(beach, ground_y + ridge, ramp(depth, -1, 0));
}

Vec3 ground_at(Vec2 point) {
    return {point.x, height_at(point), point.y};
}

Colour withered(Colour colour, Vec3 place) {
    const float share = blight(on_map(place));
    const float facet = 1 + 0.04f * noise(int(place.x * 53 + place.z * 29), 2);
    return colour.mixed(moss.mixed(dirt, 0.55f), clamp01(share * 1.8f) * 0.8f)
        .mixed(blighted_earth.shaded(facet), clamp01(share * 2 - 0.9f));
}

Colour ground_colour(Vec3 centre, Vec3 normal) {
    const Colour meadow = meadow_colour(centre * 1.8f, normal);
    if (normal.y < 0.72f) return meadow.mixed(rock_dark.mixed(foe_night, 0.2f), 0.7f * blight(on_map(centre)));
    if (centre.y < ground_y - 0.8f) return sand.shaded(1 + 0.025f * noise(int(centre.x * 31 + centre.z * 17)));
    return withered(meadow, centre);
}

Shape road_band(float width, Colour colour, int level) {
    const auto edge = [&](float z, int side) {
        const float flare = 1 + 1.1f * ramp(std::abs(z), 3.5f, 7.5f);
        const float wander = 0.3f * rolling({z, 0}, 1.8f, side) + 0.1f * noise(int(z * 10), side + level * 3);
        return lane::at(0.7f * std::sin(z * 0.39f) + float(side) * (width / 2 * flare + wander), z) +
               axis_y * (layer * float(level));
    };
    Shape band;
    for (float z = -8.5f; z < 8.5f; z += 0.5f)
        band.add_quad(edge(z, -1), edge(z + 0.5f, -1), edge(z + 0.5f, 1), edge(z, 1), colour);
    return band;
}

Shape road() {
    Shape worn = road_band(3.1f, road_colour.mixed(grass_light, 0.55f), 1) + road_band(2.4f, road_colour, 2);
    for (int seed = 0; seed < 60; ++seed) {
        // The paving is whole only near the gates.
        const float wear = std::pow(std::abs(noise(seed, 1)), 2.f), z = (seed % 2 ? 1 : -1) * (8 - 7.5f * wear);
        const Vec3 place = lane::at(0.7f * std::sin(z * 0.39f) + (1.8f - wear) * noise(seed, 2), z);
        worn += disc(5, 0.17f + 0.07f * noise(seed, 4), stone_light.mixed(road_colour, 0.3f + 0.25f * noise(seed, 3)))
                    .yawed(47.f * float(seed))
                    .at(place + axis_y * (layer * 3 + 2e-5f * float(seed)));
    }
    return worn.painted(
        [](Vec3 centre, Vec3, Colour old) { return old.mixed(soil.mixed(grey, 0.45f), 0.6f * ramp(centre.z, 1, 8)); });
}

Shape turf() {
    constexpr Colour petals[]{white, yellow, white, pink};
    Shape plants;
    for (int seed = 0; seed < 520; ++seed) {
        const Vec2 point{-2 + 11 * noise(seed, 5), 1 + 17 * noise(seed, 6)};
        const float road_room = 1.7f + 1.8f * ramp(std::abs(point.y), 3.5f, 7.5f);
        if (inland(point) < 0.4f || (std::abs(point.x) < road_room && std::abs(point.y) < 12)) continue;
        const Shape plant = seed % 11 == 0         ? boulder(seed, 0.1f, stone)
                            : blight(point) > 0.4f ? grass_tuft(seed).coloured(dirt)
                            : seed % 6 == 0        ? flower_patch(seed, petals[seed / 6 % 4], 4, 0.45f)
                                                   : grass_tuft(seed);
        plants += plant.scaled(0.75f).at(ground_at(point));
    }
    return plants;
}

Shape gem_heap(int count) {
    Shape heap;
    for (int index = 0; index < count; ++index)
        heap += gem(0.12f, 0.26f, index % 2 ? cyan : ice_light)
                    .glowing(0.5f)
                    .rolled(50 * noise(index, 1))
                    .at(0.22f * noise(index, 2), 0.05f * noise(index, 4), 0.15f * noise(index, 3));
    return heap;
}

Shape mine() {
    const Vec3 middle = blend(lane::rock_spots.front(), lane::gem_store, 0.5f) + axis_x * 0.45f;
    Shape works =
        ground_patch(3, {1.75f, 2.1f}, road_colour.mixed(grass_light, 0.55f)).at(middle + axis_y * layer * 4.f) +
        ground_patch(4, {1.45f, 1.8f}, road_colour).at(middle + axis_y * layer * 5.f);
    int seed = 0;
    for (const Vec3& spot : lane::rock_spots) {
        ++seed;
        works += (boulder(seed, 0.36f, rock_dark).at(0, 0, 0.15f) + crystals(0.75f + 0.2f * noise(seed), cyan, seed))
                     .at(spot + axis_z * 0.55f);
    }
    works += (rock_cluster(9, 0.6f, rock_dark) + crystals(1.5f, ice, 9)).at(lane::at(5.3f, -3.4f));

    const Shape cart = block({0.8f, 0.34f, 0.55f}, wood, 0.03f).tapered(1.15f).at(0, 0.14f, 0) +
                       wheel(0.16f).yawed(90).at(0.25f, 0.16f, 0.3f).mirrored().mirrored_z() +
                       gem_heap(9).at(0, 0.52f, 0);
    return works + (cart + crate(0.4f).yawed(20).at(0.95f, 0, 0.1f) + sack(0.4f).at(1.3f, 0, 0.5f))
                       .at(lane::gem_store + Vec3{0.3f, 0, -0.55f});
}

/// Pegged out and ready to be built on.
Shape building_plot() {
    Shape plot = ground_patch(7, {1.2f, 1.3f}, road_colour.shaded(0.92f)).at(0, layer * 4, 0) +
                 planks({1.3f, 0.05f, 1.6f}, wood_light);
    return plot + prism(4, 0.05f, 0.04f, 0.3f, wood_dark).at(0.75f, 0, 0.95f).mirrored().mirrored_z();
}

Shape tent(Colour cloth) {
    return lathe(8, {{0.62f, 0}, {0.56f, 0.5f, cloth}, {0.68f, 0.48f}, {0.2f, 0.95f}, {0, 1.25f}}, canvas) +
           decal(arch_outline(0.3f, 0.44f), wood_dark).at(0, 0, 0.58f) + flag(0.5f, gold).at(0, 1.15f, 0);
}

Shape camp() {
    Shape things = tent(friend_blue).yawed(130).at(lane::at(6.3f, -9.3f)) +
                   tent(friend_light).yawed(100).at(lane::at(-6, -9)) +
                   tent(friend_light).scaled(0.8f).yawed(90).at(lane::at(-2.6f, -10.4f)) +
                   (barrel(0.45f) + barrel(0.4f).at(0.42f, 0, 0.1f) + crate(0.38f).at(0.1f, 0, -0.45f))
                       .at(lane::at(2.4f, -10.3f)) +
                   fence(lane::at(7.3f, -7.6f), lane::at(7.7f, -4), wood_light, 0.42f) +
                   fence(lane::at(6.4f, -2.2f), lane::at(5.3f, 1), wood_light, 0.42f) +
                   fence(lane::at(-5.6f, -1.3f), lane::at(-5.8f, 1.2f), wood_light, 0.42f) +
                   flag(1.9f, friend_blue).yawed(-60).at(lane::at(6.7f, -2.7f));
    for (const Vec3& door : lane::barracks) things += building_plot().at(door - axis_x * 0.8f);
    return things;
}

Shape slime_puddle(int seed, float radius) {
    return ground_patch(seed, Vec2{1.2f * radius}, dark_deep).at(0, layer * 5, 0) +
           (ground_patch(seed, Vec2{radius}, slime_pool).at(0, layer * 6, 0) +
            dome(0.1f, slime_pool.mixed(white, 0.3f), 6).at(radius * 0.3f, 0, radius * 0.3f * noise(seed)))
               .glowing(0.3f);
}

Shape slimes_end() {
    Shape things;
    int seed = 0;
    for (const Vec2& point : {Vec2{-4.6f, 6.6f}, {2.4f, 5}, {0.9f, 6.6f}, {6.2f, 9.5f}, {-5.6f, 3.9f}, {-1.4f, 4}}) {
        ++seed;
        things += slime_puddle(seed, 0.42f + 0.14f * noise(seed)).at(ground_at(point));
    }
    for (const Vec2& point : {Vec2{6.1f, 7}, {-6, 7.4f}, {6.5f, 12}, {5.5f, 3}}) {
        ++seed;
        things += (crystals(0.9f, amethyst, seed) + toadstool(seed).at(0.5f, 0, -0.4f)).at(ground_at(point));
    }
    for (const Vec3& foot : lane::towers)
        things +=
            ground_patch(++seed, Vec2{0.8f}, rock_dark.mixed(blighted_earth, 0.6f)).at(foot + Vec3{0, layer * 4, 0.5f});
    return things + palisade(lane::at(-5.6f, 8.2f), lane::at(-6.4f, 5), 1.1f, wood_dark) +
           flag(1.6f, foe_red).yawed(-60).at(lane::at(6, 5.4f));
}

Shape tree_for(Vec2 point, int seed) {
    if (blight(point) > 0.75f) return seed % 3 ? dead_tree(seed) : kit::pine(seed).graded(foe_night, foe_purple);
    if (blight(point) > 0.25f) return oak(seed, leaf_autumn);
    return seed % 3 == 0 ? kit::pine(seed) : seed % 7 == 1 ? poplar(seed) : oak(seed, seed % 2 ? leaf : leaf_light);
}

/// Trees keep to the far side and the two ends, where they hide nothing.
Shape wilds() {
    Shape growth;
    int seed = 0;
    for (float x = map_low.x; x < map_high.x; x += 1.45f) {
        for (float z = map_low.y; z < map_high.y; z += 1.45f, ++seed) {
            const Vec2 point = Vec2{x, z} + 0.55f * Vec2{noise(seed, 1), noise(seed, 2)};
            const float depth = inland(point), luck = noise(seed, 3), size = 1 + 0.25f * noise(seed, 4);
            const bool woodland = point.x < -7 || point.y > 13.8f || (point.y < -13 && point.x < 0);
            const bool verge = point.x < -6.5f || point.x > 6.8f || point.y < -12.6f;
            Shape wild;
            if (depth > 0.4f && woodland && luck > -0.35f)
                wild = tree_for(point, seed).scaled(0.6f);
            else if (depth > 0.3f && verge && luck > -0.2f)
                wild = blight(point) > 0.4f ? rock_cluster(seed, 0.35f, rock_dark)
                       : seed % 3           ? bush(seed).scaled(0.7f)
                                            : flowering_bush(seed, pink).scaled(0.7f);
            else if (depth < -0.9f && depth > -3.6f && luck > 0.55f)
                wild = rock_cluster(seed, 0.5f, rock.mixed(rock_dark, blight(point)));
            else if (depth < -1.2f && depth > -2 && luck < -0.5f && blight(point) < 0.3f)
                wild = palm(seed).scaled(0.6f);
            growth += wild.scaled(size).at(ground_at(point));
        }
    }
    return growth;
}

Shape far_isles() {
    Shape isles;
    for (int seed = 0; seed < 26; ++seed) {
        const float away = 34 + 5.5f * float(seed), radius = away * (0.11f + 0.035f * noise(seed, 1));
        const float height = radius * 0.42f;
        Shape isle = seed > 15 && seed % 2 ? mountain(seed, radius * 1.2f, radius) : hill(seed, radius, height);
        for (int tree = 0; tree < 9 && seed <= 15; ++tree)
            isle += kit::pine(tree)
                        .scaled(0.6f)
                        .at(0, height * 0.72f, radius * (0.38f + 0.1f * noise(tree, seed)))
                        .yawed(40.f * float(tree));
        isles += isle.at(0, sea_y, away).yawed(-125 + std::fmod(float(seed) * 107 + 70, 175.f));
    }
    int seed = 0;
    for (const Vec2& stack : {Vec2{12.5f, 9}, {13.6f, 10.6f}, {10, 20}, {-17, 1}, {-16, 14}, {-17, -12}}) {
        ++seed;
        isles += crag(seed, 0.9f + 0.25f * noise(seed), 2.4f + noise(seed, 1)).at(stack.x, sea_y - 0.4f, stack.y);
    }
    return isles;
}

ModelData as_land(const Shape& shape) {
    return ModelBuilder(shape).finish({.variation = 0, .foot_shade = 0});
}

}  // namespace

const Model models::offence_ground{
    "offence/ground", [] { return as_land(ground_mesh(map_low, map_high, 0.8f, height_at, ground_colour)); }};
const Model models::offence_wilds{"offence/wilds", [] { return as_land(wilds() + turf()); }};
const Model models::offence_field{"offence/field", [] { return as_land(road() + mine() + camp() + slimes_end()); }};
const Model models::offence_far_isles{"offence/far_isles", [] { return as_land(far_isles()); }};
