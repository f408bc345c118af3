/*
 * Turns the land's height function into coloured ground meshes and lays the roads and the paved
 * square over them. add_ground builds one fine grid around the places that matter and coarse
 * strips beyond it, and drops the faces that lie deep under the sea. add_roads follows the same
 * road list that shapes the clearance of scenery. Roads, pebbles and square are separated by small
 * lifts, so their heights must keep their order.
 */
#include "content/kit/solids.h"
#include "content/world/land.h"
#include "content/world/nature.h"
#include "content/world/scenery.h"
#include "content/world/terrain.h"

using namespace kit;
using namespace layout;

namespace {

// Fine ground where the cameras go, and coarse ground from there to the fog. The two grids meet on whole cells.
constexpr Vec2 near_low{-48, -84}, near_high{108, 72};
// Both grids need edges that are multiples of 12: -48, -84, 108 and 72 are, and so are -108 and
// 420. Eight fine cells of 1.5 span one coarse cell.
constexpr float near_cell = 1.5f, far_cell = 12, world_reach = 420;

constexpr Colour blighted_earth = palette::soil.mixed(palette::foe_night, 0.42f).mixed(palette::grey, 0.22f);
constexpr Colour withered_grass = palette::moss.mixed(palette::dirt, 0.6f);

Colour ground_colour(Vec3 centre, Vec3 normal) {
    const Vec2 point = on_map(centre);
    const float facet = noise(int(centre.x * 53 + centre.z * 29), 2);
    const bool steep = normal.y < 0.72f;
    // The lake's bed is sand whatever the other rules say, so it is settled first.
    if (centre.y < lakeside.centre.y - 0.1f && distance_to(lake, point) == 0) return palette::sand;

    Colour colour = meadow_colour(centre, normal);
    // Sand is full up to about 1.2 inland, fades out by 4.2 and is wavy through the rolling noise.
    // Steep faces are left out so that cliffs do not turn to beach.
    if (centre.y < kingdom_y + 0.5f && !steep)
        colour = colour.mixed(palette::sand.shaded(1 + 0.025f * facet),
                              ramp(land::depth_inland(point) + rolling(point, 5, 9), 4.2f, 1.2f));
    const float altitude = centre.y + 2 * rolling(point, 6, 10);
    if (point.x > 50 && point.x < near_high.x + 20 && altitude > 14)
        colour = altitude > 24 ? palette::snow : palette::rock.shaded(1 + 0.07f * facet);

    const float blight = land::blight(point);
    if (steep) return colour.mixed(palette::rock_dark.mixed(palette::foe_night, 0.3f), blight);
    // Grass withers first and bare earth follows. Blight 0.3 gives 0.66 withered and no earth, 0.6
    // gives fully withered with 0.3 earth, and from 0.95 only earth is left.
    return colour.mixed(withered_grass, clamp01(blight * 2.2f))
        .mixed(blighted_earth.shaded(1 + 0.06f * facet), clamp01(blight * 2 - 0.9f));
}

/// On its rim the fine ground follows the straight edges of the coarse, so that no crack opens between them.
float near_height(Vec2 point) {
    // The exact comparison works because the rim's coordinates are multiples of 1.5, which floats
    // hold exactly. The point (-48, -78) lies midway between the coarse corners at z -84 and -72,
    // so it takes the mean of their heights.
    const bool on_side = point.x == near_low.x || point.x == near_high.x;
    if (!on_side && point.y != near_low.y && point.y != near_high.y) return land::height_at(point);
    const Vec2 from = glm::floor(point / far_cell) * far_cell;
    const Vec2 to = from + (on_side ? Vec2{0, far_cell} : Vec2{far_cell, 0});
    return blend(land::height_at(from), land::height_at(to), distance(from, point) / far_cell);
}

Shape above_the_deep(const Shape& ground) {
    Shape kept;
    const auto& corners = ground.corners();
    for (auto face = corners.begin(); face != corners.end(); face += 3) {
        const Vec3 a = face[0].position, b = face[1].position, c = face[2].position;
        // A face goes only when its highest corner is deep enough, so faces that cross the limit
        // stay whole and the shore keeps no notches.
        if (std::max({a.y, b.y, c.y}) > sea_y - 0.4f) kept.add_triangle(a, b, c, face->colour);
    }
    return kept;
}

/// Logs laid across a climb.
Shape log_steps(Vec3 from, Vec3 to, float width) {
    // A climb of 5 gets int(5 / 0.9) = 5 logs, 1 apart. The row is centred on the middle, so the
    // end logs stand half a step in from the ends.
    const int count = int(distance(from, to) / 0.9f);
    const Shape tread = box({width * 0.85f, 0.07f, 0.16f}, palette::wood).yawed(yaw_towards(from, to));
    return tread.row(count, (to - from) / float(count)).at(blend(from, to, 0.5f));
}

Shape paving(Vec3 centre, float radius) {
    Shape stones = disc(20, radius + 0.25f, palette::stone.mixed(palette::dirt, 0.45f).shaded(0.9f));
    stones += disc(8, 0.95f, palette::friend_light).at(0, 0.004f, 0);
    stones += decal(star_outline(8, 0.85f, 0.38f), palette::cream).pitched(-90).at(0, 0.008f, 0);
    int seed = 0;
    for (float ring = 1.4f; ring < radius; ring += 0.68f) {
        const int count = int(ring * 7);
        for (int index = 0; index < count; ++index, ++seed) {
            const Colour colour = palette::stone_light.mixed(palette::sandstone, 0.4f + 0.4f * noise(seed, 1))
                                      .shaded(0.96f + 0.04f * noise(seed, 2));
            // The first yaw twists a stone about its own centre. It is then moved out to its ring,
            // and the second yaw carries it round the square, with a turn for each ring that
            // staggers the joints.
            stones += decal(0.8f, 0.58f, colour)
                          .pitched(-90)
                          .yawed(5 * noise(seed))
                          .at(0, 0.004f, ring)
                          .yawed(360.f * index / count + ring * 40);
        }
    }
    return stones.at(centre);
}

}  // namespace

void add_ground(Scenery& scenery) {
    scenery.spread(above_the_deep(ground_mesh(near_low, near_high, near_cell, near_height, ground_colour)));
    const auto add_far = [&](Vec2 low, Vec2 high) {
        scenery.spread(above_the_deep(ground_mesh(low, high, far_cell, land::height_at, ground_colour, 0)));
    };
    // Three strips surround the fine ground to the south, north and east. The west needs none:
    // between z -84 and 72 the coast stays east of x -48, so only sea lies there.
    add_far({-108, -world_reach}, {world_reach, near_low.y});
    add_far({-108, near_high.y}, {world_reach, world_reach});
    add_far({near_high.x, near_low.y}, {world_reach, near_high.y});
}

void add_roads(Scenery& scenery) {
    constexpr Colour track = palette::dirt.mixed(palette::sand, 0.4f);
    for (const land::Road& road : land::roads()) {
        scenery.spread(
            trodden_path(road.line, road.width + 0.45f, track.mixed(palette::grass, 0.45f)).at(0, 0.004f, 0));
        scenery.spread(trodden_path(road.line, road.width, track).at(0, 0.01f, 0));
        for (std::size_t index = 1; index < road.line.size(); ++index) {
            const Vec3 from = road.line[index - 1], to = road.line[index];
            // A sloping stretch gets logs and a level one pebbles, never both. A level stretch of
            // 10 gets 6 pebbles.
            if (from.y != to.y) scenery.spread(log_steps(from, to, road.width));
            for (int pebble = 0; pebble < int(distance(from, to) * 0.6f) && from.y == to.y; ++pebble) {
                // The seed comes from the stretch's ends, so different stretches scatter
                // differently without a counter running through the roads.
                const int seed = pebble + int(from.x * 11 + to.z * 7);
                const Vec3 stray = Vec3{noise(seed, 1), 0, noise(seed, 2)} * road.width * 0.35f;
                scenery.put(disc(5, 0.13f + 0.06f * noise(seed, 3), track.shaded(0.88f)).at(0, 0.014f, 0),
                            blend(from, to, 0.5f + 0.5f * noise(seed, 4)) + stray);
            }
        }
    }
    scenery.spread(paving(square.at(0, 0, 0.018f), square.size.x / 2));
}
