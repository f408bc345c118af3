/*
 * Grows trees, undergrowth and cliff rocks on the land, and fills the distance with isles, sea
 * stacks, mountains and coarser trees. The land is covered through `for_each_spot`, which walks a
 * jittered grid and hands a `Spot` to a callback; the callback tests the ground, chooses a shape
 * and puts it into the `Scenery`. Choices are drawn from the spot's seed through numbered `luck`
 * draws, so no state passes from spot to spot. `add_wilds` fills the rectangle between `seen_low`
 * and `seen_high`, and `add_horizon` plants its far trees outside it.
 */
#include "content/kit/props.h"
#include "content/kit/solids.h"
#include "content/world/land.h"
#include "content/world/nature.h"
#include "content/world/scenery.h"
#include "content/world/terrain.h"

using namespace kit;
using namespace layout;

namespace {

/// A place where something might grow.
struct Spot {
    Vec3 ground;
    Vec2 point;
    int seed;

    // Brings noise of -1..1 to 0..1. Each decision has its own draw number; reusing one would tie
    // two choices together, such as a tree's presence and its size.
    float luck(int draw) const { return 0.5f + 0.5f * noise(seed, draw); }
    // Height difference across 1.6 units, taken along both axes, of which the larger counts: a
    // rise of 1.6 gives 1.
    float steepness() const {
        return std::max(std::abs(land::height_at(point + Vec2{0.8f, 0}) - land::height_at(point - Vec2{0.8f, 0})),
                        std::abs(land::height_at(point + Vec2{0, 0.8f}) - land::height_at(point - Vec2{0, 0.8f}))) /
               1.6f;
    }
};

/// Visits one stray point in every cell of a grid over a rectangle of the map.
void for_each_spot(Vec2 low, Vec2 high, float spacing, const std::function<void(const Spot&)>& visit) {
    // Grids of different spacing start from different seeds: 2.7 gives 21381 and 1.6 gives 12670.
    // The seed advances in every cell, so a change to the spacing or to the rectangle's width
    // reshuffles what grows.
    int seed = int(spacing * 7919);
    for (float z = low.y; z < high.y; z += spacing) {
        for (float x = low.x; x < high.x; x += spacing, ++seed) {
            // A shift of at most 0.45 of a cell each way keeps neighbouring points from changing
            // places.
            const Vec2 point = Vec2{x, z} + Vec2{noise(seed, 21), noise(seed, 22)} * spacing * 0.45f;
            visit({land::ground_at(point.x, point.y), point, seed});
        }
    }
}

constexpr Vec2 seen_low{-36, -83}, seen_high{106, 70};

/// The sky islands' lane, the side camera's foreground and the arena cameras' seats.
bool must_stay_low(Vec2 point) {
    constexpr Plot open_ground[]{
        {on_field(12, 48), {27, 44}}, {on_field(28, 9), {18, 36}}, {on_field(15, -8), {18, 14}}};
    return std::ranges::any_of(open_ground, [&](const Plot& plot) { return distance_to(plot, point) == 0; });
}

// Turns the tree top into each stop's camera space, with z as depth. At depth 10 a top is refused
// within 7.5 to either side, unless it lies more than 5.2 below the camera.
bool spoils_a_view(Vec3 tree_top) {
    return std::ranges::any_of(stops(), [&](const Stop& stop) {
        const Vec3 seen = glm::inverse(euler(stop.camera.angles)) * (tree_top - stop.camera.position);
        return seen.z > -2 && seen.z < 13 && std::abs(seen.x) < 2.5f + seen.z * 0.5f && seen.y > -1 - seen.z * 0.42f;
    });
}

// The first match wins: blight, then the low shore, then height or a patch of pine wood. The
// `kind` limits below are cumulative, so 0.2 gives an autumn oak.
Shape tree_for(const Spot& spot) {
    if (land::blight(spot.point) > 0.55f) return dead_tree(spot.seed);
    if (spot.ground.y < kingdom_y + 0.3f && land::depth_inland(spot.point) < 5) return palm(spot.seed);
    if (spot.ground.y > 6 || rolling(spot.point, 16, 31) + 0.4f * noise(spot.seed, 1) > 0.15f)
        return pine(spot.seed, spot.ground.y > 15);
    const float kind = spot.luck(2);
    if (kind < 0.14f) return poplar(spot.seed);
    if (kind < 0.23f) return oak(spot.seed, palette::leaf_autumn);
    if (kind < 0.28f) return oak(spot.seed, palette::pink);
    return oak(spot.seed, palette::leaf.mixed(palette::leaf_dark, spot.luck(3) * 0.7f));
}

void plant_tree(Scenery& scenery, const Spot& spot) {
    if (land::depth_inland(spot.point) < 0.8f || spot.ground.y > 20 || must_stay_low(spot.point)) return;
    const float room = land::clearance(spot.point);
    // The chance of a tree here. With the ramp at 1, `rolling` at 0 and no blight it is 0.75; full
    // blight cuts that to 0.225.
    const float density =
        (0.3f + 0.45f * ramp(room, 2, 7) + 0.5f * rolling(spot.point, 12, 30)) * (1 - 0.7f * land::blight(spot.point));
    if (room < 1.3f || spot.luck(4) > density || spot.steepness() > 0.95f) return;
    const float size = 0.8f + 0.3f * spot.luck(5) + 0.25f * ramp(room, 3, 9);
    // Tested before the tree is built, so the height is an estimate from `tree_height` and holds
    // for whichever kind follows.
    if (!spoils_a_view(spot.ground + axis_y * tree_height * size))
        scenery.put(tree_for(spot).scaled(size), spot.ground - axis_y * 0.15f);
}

Shape undergrowth_for(const Spot& spot, float room) {
    constexpr Colour petals[]{palette::white, palette::yellow, palette::pink,
                              palette::white, palette::violet, palette::orange};
    // The factor stays below 6 because a luck of 1 must still give index 5, the last petal. White
    // is listed twice and so comes up twice as often.
    const Colour blossom = petals[int(spot.luck(6) * 5.99f)];
    const float kind = spot.luck(7);
    if (land::blight(spot.point) > 0.5f) {
        if (kind < 0.05f) return crystals(0.8f + spot.luck(8), palette::amethyst, spot.seed);
        return kind < 0.16f ? boulder(spot.seed, 0.3f + 0.6f * spot.luck(8), palette::rock_dark) : Shape{};
    }
    if (land::depth_inland(spot.point) < 3 && spot.ground.y < kingdom_y + 0.3f)
        return kind < 0.15f ? boulder(spot.seed, 0.15f + 0.3f * spot.luck(8)) : Shape{};
    if (kind < 0.36f) return grass_tuft(spot.seed).scaled(1.3f);
    if (kind < 0.6f) return flower_patch(spot.seed, blossom, 3, 0.35f);
    // Tight places get only the grass and flowers above; what follows needs more room.
    if (room < 0.7f) return {};
    if (kind < 0.71f) return bush(spot.seed).scaled(0.8f + 0.5f * spot.luck(8));
    if (kind < 0.75f) return flowering_bush(spot.seed, blossom);
    if (kind < 0.81f) return boulder(spot.seed, 0.2f + 0.35f * spot.luck(8));
    if (kind < 0.825f) return toadstool(spot.seed);
    // A `kind` of 0.835 or more leaves the spot bare, with an empty shape.
    return kind < 0.835f ? stump(spot.seed) : Shape{};
}

void plant_undergrowth(Scenery& scenery, const Spot& spot) {
    if (land::depth_inland(spot.point) < 0.4f) return;
    const float room = land::clearance(spot.point);
    // Small things show only near where the cameras look.
    if (room < 0.3f || spot.luck(9) < ramp(room, 4, 13) || spot.steepness() > 0.5f) return;
    scenery.put(undergrowth_for(spot, room), spot.ground - axis_y * 0.02f);
}

void face_cliff(Scenery& scenery, const Spot& spot) {
    if (spot.point.x > 92 || spot.ground.y > 11 || spot.ground.y < sea_y - 1 || spot.luck(10) > 0.8f) return;
    // Trees stop at a steepness of 0.95, so crags take over on slopes where no tree is planted.
    if (spot.steepness() < 1.1f || land::clearance(spot.point) < 1.3f) return;
    if (std::ranges::any_of(player_islands, [&](Vec3 island) { return distance(on_map(island), spot.point) < 4.4f; }))
        return;
    const bool blighted = land::blight(spot.point) > 0.5f;
    const Colour stone = blighted ? palette::rock_dark : palette::rock.mixed(palette::sandstone, 0.35f * spot.luck(11));
    // Added to the crag's height and taken off its position, so 0.5 to 1.3 stands above the spot
    // while the rest reaches down the cliff.
    const float buried = 2.2f;
    scenery.put(crag(spot.seed, 1 + 0.5f * spot.luck(12), buried + 0.5f + 0.8f * spot.luck(13), stone,
                     blighted ? stone : palette::grass),
                spot.ground - axis_y * buried);
}

struct Isle {
    Vec2 centre;
    float radius;
    float height;
    int trees;
};

// Order matters: an isle's position sets its seed, and `add_horizon` stands the lighthouse on the
// third entry.
constexpr Isle isles[]{{{-44, 27}, 11, 5.5f, 14}, {{-56, 40}, 15, 9, 22},   {{-47, 2}, 5.5f, 3.2f, 4},
                       {{-96, 16}, 17, 8, 26},    {{-112, 62}, 30, 16, 50}, {{-150, -112}, 34, 15, 40},
                       {{-80, -104}, 14, 7, 16},  {{-165, 22}, 30, 13, 40}};

// The profile rows give radius and height. The lamp fills 4.9 to 5.7 and the roof starts there, so
// a change of height must move all three parts.
Shape lighthouse() {
    return lathe(8,
                 {{1.1f, 0},
                  {0.98f, 1.2f, palette::red},
                  {0.86f, 2.4f, palette::white},
                  {0.74f, 3.6f, palette::red},
                  {0.66f, 4.6f, palette::iron},
                  {1, 4.7f},
                  {1, 4.9f}},
                 palette::white) +
           cylinder(6, 0.5f, 0.8f, palette::lamplight).glowing().at(0, 4.9f, 0) +
           cone(8, 0.9f, 0.8f, palette::roof_blue).at(0, 5.7f, 0);
}

void add_isle(Scenery& scenery, const Isle& isle, int seed) {
    Shape shape = hill(seed, isle.radius, isle.height);
    for (int index = 0; index < isle.trees; ++index) {
        // Keeps tree seeds apart between isles as long as none has more than 100 trees.
        const int tree = seed * 100 + index;
        const float out = 0.5f + 0.28f * noise(tree, 1);
        const Shape crown = isle.centre.x < -70 ? far_tree(tree).scaled(1.3f) : index % 3 ? pine(tree) : oak(tree);
        // The height follows a dome: halfway out, a hill of height 9 carries its tree at 0.74 * 9
        // - 0.3 = 6.36. The tree is first set out along z, and the yaw then swings it around the
        // isle's centre.
        shape += crown.scaled(isle.radius < 8 ? 0.6f : 0.9f)
                     .at(0, isle.height * (0.97f - out * out * 0.92f) - 0.3f, out * isle.radius)
                     .yawed(180 * noise(tree, 2));
    }
    scenery.put(shape, {isle.centre.x, sea_y, isle.centre.y});
}

void add_mountain_ring(Scenery& scenery) {
    constexpr int count = 46;
    for (int index = 0; index < count; ++index) {
        // Steps of about 7.8 degrees. The gap below drops indices 28 to 32, which leaves 41
        // mountains.
        const float bearing = 360.f * index / count;
        if (bearing > 215 && bearing < 258) continue;  // the open sea
        const Vec3 place = Vec3{20, sea_y, -10} + euler(0, bearing, 0) * axis_z * (262 + 38 * noise(index, 40));
        // The range runs through bearing 0, hence the "or".
        const bool enemy_side = bearing < 35 || bearing > 330;
        const Colour stone =
            enemy_side ? palette::foe_night.mixed(palette::slate, 0.5f) : palette::slate.mixed(palette::sky, 0.2f);
        const float height = (place.x < -100 ? 36 : 58) + 14 * noise(index, 41);
        scenery.put(
            mountain(index, 48 + 10 * noise(index, 42), height, stone, enemy_side ? palette::basalt : palette::snow),
            place);
    }
}

}  // namespace

void add_wilds(Scenery& scenery) {
    for_each_spot(seen_low, seen_high, 2.7f, [&](const Spot& spot) { plant_tree(scenery, spot); });
    // Half the trees' spacing, so about four times as many spots to the same area.
    for_each_spot(seen_low, {96, 56}, 1.35f, [&](const Spot& spot) { plant_undergrowth(scenery, spot); });
    for_each_spot(seen_low, seen_high, 1.6f, [&](const Spot& spot) { face_cliff(scenery, spot); });
}

void add_horizon(Scenery& scenery) {
    int seed = 0;
    for (const Isle& isle : isles) add_isle(scenery, isle, ++seed);
    scenery.put(lighthouse(), {isles[2].centre.x, sea_y + isles[2].height - 0.4f, isles[2].centre.y});
    // Here y is the stack's height above the sea, not its place: the crag is 0.5 taller and starts
    // 0.5 under water. The seeds run on from those of the isles.
    for (const Vec3& stack :
         {Vec3{-30, 4.2f, 14}, {-32, 2.4f, 16.5f}, {-27, 3, -8}, {-36, 2.2f, -23}, {-38, 2.6f, -74}, {-24, 5, 33}})
        scenery.put(crag(++seed, 1.5f, stack.y + 0.5f) + rock_cluster(int(stack.z), 0.9f).at(1.5f, 0.4f, 1),
                    with_y(stack, sea_y - 0.5f));
    add_mountain_ring(scenery);
    for_each_spot({-70, -170}, {190, 130}, 6, [&](const Spot& spot) {
        // `plant_tree` covers this rectangle, so far trees inside it would stand among the
        // detailed ones.
        const bool near =
            glm::all(glm::greaterThan(spot.point, seen_low)) && glm::all(glm::lessThan(spot.point, seen_high));
        if (near || spot.ground.y > 20 || land::depth_inland(spot.point) < 8 || rolling(spot.point, 30, 33) < -0.15f)
            return;
        const Colour leaves = palette::pine.mixed(palette::foe_night, land::blight(spot.point) * 0.8f);
        scenery.put(far_tree(spot.seed, leaves).scaled(1.7f), spot.ground - axis_y * 0.7f);
    });
}
