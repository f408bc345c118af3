/*
 * Dresses the battlefield and builds two models that go with it. add_battlefield lays the worn
 * road, then scatters grass blots, turf and borders, which consult the same road and land
 * functions so that they keep clear of the road and wither with the land. Flat marks are kept
 * apart by height: blots lie under one layer, bare patches at one, the road's bands at two and
 * three, its ruts at four and its stones from five up. The gatehouse and the litter are separate
 * models, assembled from the small shape builders below when their lambdas run.
 */
#include "content/kit/kit.h"
#include "content/kit/props.h"
#include "content/world/land.h"
#include "content/world/nature.h"
#include "content/world/scenery.h"
#include "content/world/terrain.h"

using namespace kit;
using namespace layout;

namespace {

// Marks on the field lie in thin layers, all below the decals that units leave at y 1.11.
constexpr float layer = 0.0015f;
constexpr Colour road_colour = palette::dirt.mixed(palette::sand, 0.3f);

/// The middle of the worn road, which bends a little between the two gates.
Vec3 road_middle(float z) {
    // The sine swings the road up to 1.3 to either side and brings it back to the centre line at
    // about z 13.4 and 26.7. The ruts, stones and turf also start from here, so a change to the
    // bend moves them too.
    return on_field(field.centre.x + 1.3f * std::sin(z * 0.235f), z);
}

// Samples the road's middle every 1.45 and shifts it sideways along x. The line ends at the last
// whole step, so it can stop short of to_z: from 1.2 to 9 it ends at 8.45.
std::vector<Vec3> road_line(float offset, float from_z = 0, float to_z = 29) {
    std::vector<Vec3> line;
    for (float z = from_z; z <= to_z; z += 1.45f) line.push_back(road_middle(z) + axis_x * offset);
    return line;
}

// Fades colours towards grey soil from z 19, to at most three quarters at z 29. It reads the
// faces' own z, so it suits only shapes already laid out in field coordinates.
Shape blighted(const Shape& shape) {
    return shape.painted([](Vec3 centre, Vec3, Colour old) {
        return old.mixed(palette::soil.mixed(palette::grey, 0.3f), 0.75f * ramp(centre.z, 19, 29));
    });
}

/// A band that follows the road, with a wandering edge.
Shape road_band(float width, Colour colour, int level) {
    const auto edge = [&](float z, int side) {
        // The road widens towards both gates: the flare is 1 from z 4 to 21, 1.9 at z 0 and 1.8 at
        // z 28. A 4.6 wide band is therefore about 8.7 wide at z 0, before the wander.
        const float flare = 1 + 0.9f * ramp(z, 4, 0) + 0.8f * ramp(z, 21, 28);
        // The side seeds the slow wander, so the two edges differ, and the level enters the fine
        // noise, so the inner band does not copy the outer one's outline.
        const float wander = 0.5f * rolling({z, 0}, 2.6f, side) + 0.16f * noise(int(z * 10), side + level * 3);
        return road_middle(z) + Vec3{side * (width / 2 * flare + wander), layer * level, 0};
    };
    Shape band;
    // A quad's far edge is worked out from the same z that the next quad starts at, so neighbours
    // share their corners and the band has no gaps. The last quad starts at about 28.9 and runs
    // past z 29.
    for (float z = -2.3f; z < 29; z += 0.6f)
        band.add_quad(edge(z, -1), edge(z + 0.6f, -1), edge(z + 0.6f, 1), edge(z, 1), colour);
    return band;
}

// A wide band half blended into the grass lies under a narrower one of bare earth, which softens
// the road's edge. Ruts and stones go on top, and the blight is painted last so that it darkens
// them together.
Shape worn_road() {
    Shape road = road_band(5.8f, road_colour.mixed(palette::grass_light, 0.55f), 2) + road_band(4.6f, road_colour, 3);
    // Two ruts, broken into three stretches. Adding the side to the start staggers them: the first
    // begins at z 1.2 on one side and 2.8 on the other.
    for (const float side : {-0.8f, 0.8f}) {
        for (const float start : {2.f, 10.5f, 19.f})
            road += trodden_path(road_line(side, start + side, start + 7), 0.2f, road_colour.shaded(0.9f))
                        .at(0, layer * 4, 0);
    }
    for (int seed = 0; seed < 70; ++seed) {
        // The paving is whole only near the castle.
        const float wear = 0.5f + 0.5f * noise(seed, 1);
        // Cubing the wear crowds the stones towards low z: 0.5 lands at 3.85, not halfway along.
        // The seed's tiny lift keeps overlapping stones from sharing a height, and for 70 stones
        // it stays within half a layer.
        const Vec3 place = road_middle(0.6f + 26 * wear * wear * wear) +
                           Vec3{(2.9f - wear) * noise(seed, 2), layer * 5 + seed * 1e-5f, 0};
        const Colour stone = palette::stone_light.mixed(road_colour, 0.3f + 0.25f * noise(seed, 3));
        road += disc(5, 0.25f + 0.1f * noise(seed, 4), stone).yawed(seed * 47.f).at(place);
    }
    return blighted(road);
}

/// Lusher and drier blots, which break up the facets of the field.
void add_grass_patches(Scenery& scenery) {
    for (int seed = 0; seed < 46; ++seed) {
        const Vec3 place = on_field(12.6f + 9.4f * noise(seed, 11), 11.5f + 9.5f * noise(seed, 12));
        const Colour tone =
            palette::grass.mixed(seed % 2 ? palette::grass_dark : palette::grass_light, 0.4f + 0.12f * noise(seed, 13));
        const Vec2 radii = Vec2{0.9f, 1.3f} * (1 + 0.45f * noise(seed, 14));
        // A second, smaller patch joined off centre makes the blot lopsided instead of a plain
        // oval.
        const Shape blot = ground_patch(seed, radii, tone) +
                           ground_patch(seed + 1, radii * 0.6f, tone).at(radii.x * 0.6f, 0, radii.y * 0.7f);
        // Dark blots, from odd seeds, lie lower than the light ones, so that overlapping blots of
        // different tone do not flicker.
        scenery.put(blot.yawed(40 * noise(seed, 15)), place + axis_y * layer * (seed % 2 ? 0.4f : 0.7f));
    }
}

void add_turf(Scenery& scenery) {
    constexpr Colour petals[]{palette::white, palette::yellow, palette::white, palette::pink};
    for (int seed = 0; seed < 420; ++seed) {
        const Vec3 place = on_field(12.4f + 11.6f * noise(seed, 5), 14 + 13 * noise(seed, 6));
        const float off_road = std::abs(place.x - road_middle(place.z).x);
        const float blight = land::blight(on_map(place));
        // The order of these tests decides what grows. Boulders come first and may therefore lie
        // on the road or in the blight; the rest keep 2.8 from the road's middle, or 5 near the
        // gates. Blight then turns flowers and fresh grass into dry tufts. Seed 63 divides by both
        // 9 and 7 and gives a boulder.
        if (seed % 9 == 0)
            scenery.put(boulder(seed, 0.07f + 0.04f * noise(seed), palette::stone), place);
        else if (off_road < 2.8f || (off_road < 5 && (place.z < 3 || place.z > 23)))
            continue;
        else if (blight > 0.3f)
            scenery.put(grass_tuft(seed, palette::dirt).coloured(palette::dirt), place);
        else if (seed % 7 == 0)
            scenery.put(flower_patch(seed, petals[seed % 4], 4, 0.45f).scaled(0.85f), place);
        else if (seed % 23 == 0)
            scenery.put(ground_patch(seed, {0.8f, 1.1f}, road_colour.mixed(palette::grass, 0.5f)),
                        place + axis_y * layer);
        else
            scenery.put(grass_tuft(seed), place);
    }
}

/// The fence along the cliff has a gap before each island; the near side is hedged with things too low to hide a unit.
void add_borders(Scenery& scenery) {
    constexpr float cliff_x = 1.3f, hedge_x = 22.6f;
    // Each pair holds the z where a run starts and ends, so the first fence is 3.8 long and is
    // followed by a gap from 5 to 8.
    for (const Vec2& run : {Vec2{1.2f, 5}, {8, 12}, {15, 19}, {22, 24.5f}})
        scenery.put(fence({}, {0, 0, run.y - run.x}), on_field(cliff_x, run.x));
    for (const float z : {2.6f, 10.f, 17.f})
        scenery.put(flag(2.4f, palette::friend_blue).yawed(-90), on_field(cliff_x - 0.3f, z));
    for (const Vec2& run : {Vec2{2, 7.5f}, {11, 15.2f}, {18, 23.5f}})
        scenery.put(fence({}, {0, 0, run.y - run.x}, palette::wood), on_field(hedge_x, run.x));
    for (int seed = 0; seed < 16; ++seed) {
        const float z = 1.5f + seed * 1.55f + 0.5f * noise(seed, 7);
        const Shape plant = seed % 4 == 1   ? flowering_bush(seed, palette::white)
                            : seed % 4 == 3 ? rock_cluster(seed, 0.36f)
                                            : bush(seed);
        // The two sides pick from the same plants by different rules. Seed 5 goes only to the
        // cliff, seed 4 only to the hedge, seed 1 to both and seed 2 to neither. The cliff takes
        // odd seeds only, so it gets flowering bushes and rocks but no plain bushes.
        if (seed % 3 != 2) scenery.put(plant.scaled(0.8f), on_field(hedge_x + 0.75f + 0.3f * noise(seed, 8), z));
        if (seed % 2) scenery.put(plant.scaled(0.7f), land::ground_at(cliff_x - 0.5f, z));
    }
}

Shape skull() {
    const Shape socket = decal(circle_outline(5, 0.13f), palette::fire).glowing().at(0.19f, 0.02f, 0.42f);
    const Shape horn =
        tube(5, {{{0.35f, 0.2f, 0}, 0.16f}, {{0.85f, 0.3f, 0}, 0.12f}, {{1, 0.85f, 0}, 0}}, palette::horn);
    // One eye socket and one horn are modelled, and mirroring makes the pair.
    return box({0.85f, 0.7f, 0.8f}, palette::bone, 0.14f) + (socket + horn).mirrored() +
           box({0.11f, 0.24f, 0.3f}, palette::bone).row(4, {0.15f, 0, 0}).at(0, -0.42f, 0.22f);
}

Shape gate_tower() {
    const Shape spikes = spike({0, 0, 0}, {0, 0.7f, 0.3f}, 0.17f, palette::bone).ring(6, 0.95f).at(0, 3, 0);
    const Shape banner =
        extrude({{-0.4f, 0}, {0.4f, 0}, {0.4f, -1.5f}, {0, -1.15f}, {-0.4f, -1.5f}}, 0.05f, palette::foe_red) +
        decal(star_outline(4, 0.27f, 0.1f), palette::bone).at(0, -0.55f, 0.04f);
    return lathe(6,
                 {{1.35f, 0}, {1.2f, 0.5f, palette::slate}, {0.95f, 2.4f, palette::basalt}, {1.25f, 2.65f}, {1.25f, 3}},
                 palette::basalt)
               .jittered(0.05f) +
           spikes + prism(6, 0.3f, 0.5f, 0.35f, palette::iron_dark).at(0, 3, 0) + banner.at(0, 2.45f, 1.1f);
}

Shape portal() {
    Shape arch;
    // Nine stones are raised to the arch's radius and then rolled about its centre in steps of 21
    // degrees, from -84 to 84. Rolling before raising would only spin them where they stand.
    for (int stone = 0; stone < 9; ++stone) {
        const Colour colour = stone % 2 ? palette::slate : palette::basalt;
        arch +=
            box({0.9f, 0.62f, 1.1f}, colour, 0.08f).jittered(0.04f, stone).at(0, 2.25f, 0).rolled(-84 + 21.f * stone);
    }
    const auto veil = [](float radius, Colour colour, float z) {
        return decal(arch_outline(radius * 2, radius * 1.2f), colour).glowing().two_sided().at(0, 0, z);
    };
    // The veils shrink and step forward by 0.03, so the brighter inner ones show in front of the
    // dark one without flickering.
    return arch.at(0, 0.45f, 0) + veil(2.05f, palette::dark_deep, 0) + veil(1.65f, palette::dark, 0.03f) +
           veil(1.05f, palette::dark.mixed(palette::dark_light, 0.6f), 0.06f) + skull().pitched(12).at(0, 3.05f, 0.5f);
}

// One wing of the palisade, from x 4.6 to about 12.2, which starts beside the tower at 3.4. The
// gatehouse mirrors both together. Stakes reach 0.4 below ground so that their tilt does not lift
// them clear.
Shape stockade() {
    Shape stakes;
    for (int index = 0; index < 19; ++index) {
        const float x = 4.6f + 0.42f * index, height = 1.7f + 0.25f * noise(index);
        const Colour wood = palette::wood_dark.shaded(1 + 0.12f * noise(index, 1));
        stakes += lathe(5, {{0.24f, -0.4f}, {0.22f, height, palette::wood}, {0, height + 0.5f}}, wood)
                      .pitched(6 + 4 * noise(index, 2))
                      .at(x, 0, 0);
        if (index % 3 == 1) stakes += spike({x, 0, 0.1f}, {x, 0.9f, 1.1f}, 0.12f, palette::bone_dark);
    }
    return stakes + box({8, 0.14f, 0.1f}, palette::foe_dark).at(8.4f, 1.15f, 0.36f) +
           flag(3.5f, palette::foe_red).at(9, 0, -0.4f);
}

Shape lost_shield() {
    return (lathe(7,
                  {{0.3f, 0, palette::bone_dark},
                   {0.27f, 0.05f, palette::foe_red},
                   {0.09f, 0.08f, palette::steel},
                   {0, 0.13f}},
                  palette::steel))
        .pitched(14)
        .at(0, 0.04f, 0);
}

Shape spent_arrows(int seed) {
    const Shape arrow = limb({}, {0, 0.45f, 0}, 0.018f, 0.018f, palette::wood_light, 3) +
                        gem(0.05f, 0.16f, palette::white, 3).at(0, 0.42f, 0);
    // The arrows are tilted about their lower ends, which sit at y 0, so they stay stuck in the
    // ground at different slants.
    return arrow.pitched(-28) + arrow.pitched(-36).at(0.3f * noise(seed), 0, 0.35f) +
           arrow.pitched(-22).at(0.35f, 0, -0.15f);
}

Shape ribs() {
    return tube(4, {{{0.35f, 0, 0}, 0.05f}, {{0.36f, 0.3f, 0}, 0.045f}, {{0.08f, 0.52f, 0}, 0}}, palette::bone)
               .mirrored()
               .row(3, {0, 0, 0.24f}) +
           skull().scaled(0.36f).rolled(18).at(0, 0.12f, 0.62f);
}

}  // namespace

void add_battlefield(Scenery& scenery) {
    scenery.spread(worn_road());
    add_grass_patches(scenery);
    add_turf(scenery);
    add_borders(scenery);
}

// Portal, towers and stockade are built with their fronts to +z. The half turn makes them face
// down the field, towards the castle's end.
const Model models::enemy_gatehouse{
    "world/enemy_gatehouse",
    [] { return (portal() + (gate_tower().at(3.4f, 0, 0) + stockade()).mirrored()).yawed(180); }};

// The places are field coordinates baked into a single model. The seed runs on through the three
// loops, 1 to 4 for arrows, 5 to 7 for shields and 8 and 9 for ribs, so an extra arrow place also
// turns the shields and ribs.
const Model models::battle_litter{"world/battle_litter", [] {
                                      Shape litter;
                                      int seed = 0;
                                      for (const Vec2& place : {Vec2{5, 12}, {17.5f, 9}, {19, 18.5f}, {7.5f, 19}})
                                          litter += spent_arrows(++seed).at(on_field(place.x, place.y));
                                      for (const Vec2& place : {Vec2{6.2f, 15.5f}, {18, 14}, {16.5f, 22}})
                                          litter += lost_shield().yawed(++seed * 70.f).at(on_field(place.x, place.y));
                                      for (const Vec2& place : {Vec2{3, 25.5f}, {21, 25}})
                                          litter += ribs().yawed(++seed * 55.f).at(on_field(place.x, place.y));
                                      return litter;
                                  }};
