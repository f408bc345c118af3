/*
 * Builds the farm's models, from crops and pens to the mill and the pond, and lists them with
 * their places in one table. Small shape functions feed larger ones: the plants go through crop
 * into fields, and enclosure and troughs serve the animal pens. Shapes are made about the centre
 * of their own plot, and the table then sets them down at that plot's centre in the town. A
 * position taken from the town's layout must therefore have the centre subtracted first.
 */
#include "content/kit/buildings.h"
#include "content/kit/props.h"
#include "content/town/sites.h"
#include "content/town/waypoints.h"
#include "content/world/furniture.h"
#include "content/world/nature.h"

using namespace kit;
using namespace layout;

namespace {

Shape wheat(int seed) {
    const Shape ear = gem(0.07f, 0.3f, palette::wheat, 3).at(0, 0.55f, 0) +
                      sheet({{-0.03f, 0, 0}, {0.03f, 0, 0}, {0, 0.5f, 0}}, palette::thatch);
    // Three leaning stalks make a clump. The seed turns it by 50 degrees a step and varies its
    // size, so that neighbours do not look alike.
    return ear.pitched(10).ring(3, 0.1f).yawed(seed * 50.f).scaled(1 + 0.12f * noise(seed)).swaying(0.6f);
}

Shape cabbage(int seed) {
    return blob({0.2f, 0.15f, 0.2f}, seed % 2 ? palette::lime : palette::leaf_light, 0, 0.1f, seed).at(0, 0.1f, 0);
}

Shape carrot(int seed) {
    return cone(4, 0.07f, 0.1f, palette::orange) + grass_tuft(seed, palette::leaf_dark).at(0, 0.05f, 0);
}

/// Furrows along z between two values of x.
Shape crop(float from_x, float to_x, float spacing, Shape (*plant)(int)) {
    // The size of a plot is flat, so its y is the depth along z. Plants stop 0.5 short of the
    // plot's edge, and the furrows run 0.15 further than the plants at each end.
    const float half_length = farm.size.y / 2 - 0.5f;
    Shape rows;
    int seed = 0;
    // Furrows are 0.5 wide and 0.62 apart, which leaves a gap of 0.12. From -6.3 to -2.4 that
    // gives seven, the last at -2.58.
    for (float x = from_x; x <= to_x; x += 0.62f) {
        rows += wedge({0.5f, 0.09f, half_length * 2 + 0.3f}, palette::soil.shaded(1.15f)).at(x, 0, 0);
        // The seed runs on from row to row, so each plant of a crop gets its own. The spacing must
        // be above zero, or the loop would not end.
        for (float z = -half_length; z <= half_length; z += spacing, ++seed)
            rows += plant(seed).at(x + 0.05f * noise(seed, 1), 0.04f, z);
    }
    return rows;
}

// The hat's brim, at 1.32, lies below the top of the head at 1.22 + 0.19 = 1.41, so the hat sits
// on the head without a gap.
Shape scarecrow() {
    return beam({}, {0, 1.2f, 0}, 0.07f, palette::wood_dark) + box({1, 0.14f, 0.12f}, palette::red).at(0, 0.95f, 0) +
           prism(5, 0.24f, 0.15f, 0.5f, palette::friend_blue).at(0, 0.52f, 0) +
           ball(0.19f, palette::rope, 6).at(0, 1.22f, 0) +
           lathe(7, {{0.36f, 0}, {0.16f, 0.06f}, {0, 0.3f}}, palette::thatch).rolled(8).at(0, 1.32f, 0);
}

/// A fence round a plot, about its centre; the north side may be left open.
Shape enclosure(const Plot& plot, bool open_to_north, Colour wood = palette::wood_light) {
    // North is towards positive z, the side that is left out when open. The mirrored fence
    // supplies the side at negative x.
    const float x = plot.size.x / 2, z = plot.size.y / 2;
    const Shape fences = fence({x, 0, -z}, {x, 0, z}, wood).mirrored() + fence({-x, 0, -z}, {x, 0, -z}, wood);
    return open_to_north ? fences : fences + fence({-x, 0, z}, {x, 0, z}, wood);
}

// The spots are places in the town, so the pen's centre is taken off to bring them into the
// model's own space.
Shape troughs(const Plot& pen) {
    return trough(pen.size.x * 0.42f, palette::wheat).at(spots::food_trough(pen) - pen.centre) +
           trough(pen.size.x * 0.24f, palette::water).at(spots::water_trough(pen) - pen.centre);
}

Shape fields() {
    return yard_floor(farm.size + 0.5f, palette::soil) + crop(-6.3f, -2.4f, 0.42f, wheat) +
           crop(-1.6f, 0.9f, 0.5f, carrot) + crop(1.6f, 3.6f, 0.7f, cabbage) + crop(4.6f, 6.2f, 0.95f, pumpkin) +
           enclosure(farm, true) + scarecrow().yawed(170).at(4.1f, 0, -0.4f);
}

ModelData mill() {
    // The shaft ends here and the sails turn about this point. They reach 2.3 from it, so their
    // tips pass 1.2 above the ground.
    constexpr Vec3 hub{0, 3.5f, 1.25f};
    const Shape sail = beam({}, {0, 2.3f, 0}, 0.08f, palette::wood_dark) +
                       box({0.6f, 1.6f, 0.03f}, palette::canvas).at(0.33f, 1.45f, 0) +
                       box({0.66f, 0.05f, 0.06f}, palette::wood).row(4, {0, 0.52f, 0}).at(0.33f, 1.45f, 0);
    ModelBuilder model(round_masonry(1.45f, 1.3f, 1.1f) +
                       prism(10, 1.26f, 0.9f, 2.3f, palette::plaster).at(0, 1.1f, 0) +
                       cone_roof(1.15f, 1.4f, palette::roof_red).at(0, 3.4f, 0) + door().at(0, 0, 1.38f) +
                       window().at(0, 1.9f, 1.08f) + sack().row(2, {0.42f, 0, 0}).at(1.1f, 0, 1.45f) +
                       limb({0, hub.y, 0.5f}, hub, 0.14f, 0.14f, palette::wood_dark));
    // A ring is laid out about the upright axis, so the sail is first tipped flat, copied four
    // times and then stood up again to face along z. The sails sit 0.05 in front of the hub, clear
    // of the shaft's end.
    model.part("sails", "root", hub, sail.pitched(90).ring(4).pitched(-90).at(hub + axis_z * 0.05f));
    return model.clip({.name = "Turn", .length = 11, .tracks = {spin("sails", axis_z)}});
}

Shape grain_store() {
    const Shape barn = cottage({.size = {2.6f, 1.5f, 1.9f},
                                .roof = palette::thatch,
                                .walls = palette::roof_red,
                                .shutters = palette::white,
                                .chimney = false,
                                .seed = 3});
    const Shape silo = round_masonry(0.7f, 0.7f, 2.2f, palette::sandstone, 8) +
                       cone_roof(0.85f, 0.9f, palette::thatch, 8).at(0, 2.2f, 0);
    return facing_south(barn).at(0.3f, 0, 0) + silo.at(-1.8f, 0, 0) + sack().row(3, {0.4f, 0, 0}).at(-1.2f, 0, -1.35f) +
           hay_bale().yawed(90).at(2, 0, 0.2f);
}

// Three decks of equal length along z: a level one at the crown and a ramp on either side. A ramp
// is centred one third out at half the rise, so it spans from half a third, at full height, to one
// and a half thirds, at the ground. The extra 0.06 on each deck closes the joints.
Shape humped_bridge() {
    constexpr float third = bridge_length / 3, width = 1.3f;
    const float slope = degrees(std::atan2(bridge_rise, third));
    const Shape deck = planks({third + 0.06f, 0.08f, width}, palette::wood_light).yawed(90).at(0, -0.07f, 0);
    const Vec3 foot{width / 2, 0, third * 1.4f}, crown{width / 2, bridge_rise, third / 2};
    const Shape half = deck.pitched(slope).at(0, bridge_rise / 2, third) +
                       fence(crown, foot, palette::roof_red, 0.5f).mirrored() +
                       block({0.14f, bridge_rise, 0.14f}, palette::wood_dark).at(with_y(crown, 0)).mirrored();
    return half.mirrored_z() + deck.at(0, bridge_rise, 0) +
           fence(crown, crown * Vec3{1, 1, -1}, palette::roof_red, 0.5f).mirrored();
}

Shape duck_pond() {
    const Vec3 radii{pond.size.x / 2, 1, pond.size.y / 2};
    const auto sheet_of = [&](float share, Colour colour, float height) {
        return disc(18, share, colour).scaled(radii).at(0, height, 0);
    };
    // Each sheet lies 0.005 above the one before, because sheets at the same height would flicker
    // through each other. The sand is the widest and shows as a rim.
    Shape water = sheet_of(1.06f, palette::sand, 0.017f) +
                  (sheet_of(0.97f, palette::cyan, 0.022f) + sheet_of(0.84f, palette::water, 0.027f)).glowing(0.55f);
    for (int index = 0; index < 26; ++index) {
        const Vec3 bank = euler(0, index * 360.f / 26, 0) * axis_z * radii;
        // Leaves the bank bare near the middle in x, where the bridge, 1.3 wide, comes down.
        // Elsewhere every fourth place has reeds and the others a boulder.
        if (std::abs(bank.x) > 1)
            water += (index % 4 ? boulder(index, 0.2f + 0.07f * noise(index), palette::stone) : reeds(index)).at(bank);
        // Indices 1, 6, 11, 16 and 21 pass, which gives five lily pads. At 0.72 of the way out
        // they lie within the water's inner sheet, at 0.84, and just above its surface.
        if (index % 5 == 1)
            water += (disc(6, 0.24f, palette::leaf) + gem(0.08f, 0.14f, palette::pink).at(0, 0.05f, 0))
                         .at(bank * 0.72f + axis_y * 0.035f);
    }
    return water + humped_bridge();
}

Shape hen_yard() {
    // The coop stands on legs 0.25 high, so its roof starts at 0.25 + 0.6 = 0.85. The doorway lies
    // at 0.41, just in front of the wall at 0.4, so that the wall does not hide it.
    const Shape coop = block({1, 0.6f, 0.8f}, palette::roof_red).at(0, 0.25f, 0) +
                       block({0.08f, 0.25f, 0.7f}, palette::wood_dark).row(2, {0.8f, 0, 0}) +
                       gable_roof({1, 0.4f, 0.8f}, palette::thatch, palette::white).at(0, 0.85f, 0) +
                       decal(arch_outline(0.3f, 0.4f), palette::black).at(0, 0.3f, 0.41f);
    // The troughs are squashed to 0.45 of their height to suit birds; their places on the ground
    // do not change.
    return yard_floor(chicken_run.size, palette::sand.mixed(palette::dirt, 0.4f), 8) +
           enclosure(chicken_run, false, palette::white) + troughs(chicken_run).scaled(1, 0.45f, 1) +
           facing_south(coop).at(-0.6f, 0, 2.65f);
}

Shape sty() {
    return yard_floor(pig_pen.size, palette::dirt, 9) +
           ground_patch(1, {1.4f, 0.9f}, palette::soil).at(0.6f, 0.022f, -0.6f) +
           enclosure(pig_pen, false, palette::wood) + troughs(pig_pen) + hay_bale().at(1.9f, 0, 2.5f);
}

// Two pens in a single model that stands at the ranch's centre, so each pen is moved by its own
// offset from there.
Shape pastures() {
    const Shape haystack =
        lathe(7, {{0.6f, 0}, {0.68f, 0.45f}, {0.4f, 0.95f}, {0, 1.25f}}, palette::wheat).jittered(0.04f);
    return (enclosure(cow_pasture, true, palette::white) + troughs(cow_pasture)).at(cow_pasture.centre - ranch.centre) +
           (enclosure(paddock, false) + troughs(paddock)).at(paddock.centre - ranch.centre) +
           haystack.at(-2.9f, 0, 3.2f) + hay_bale().at(-7.3f, 0, 2.4f);
}

constexpr int ranch_project = 1;

// The mill brings its own moving part and is listed with its builder directly, while the others go
// through yard_model.
const Site sites[]{
    {yard_model("town/fields", fields), farm.centre},
    {{"town/windmill", mill}, windmill.centre, {}, 135},
    {yard_model("town/granary", grain_store), granary.centre},
    {yard_model("town/pond", duck_pond), pond.centre},
    {yard_model("town/pig_pen", sty), pig_pen.centre},
    {yard_model("town/chicken_run", hen_yard), chicken_run.centre},
    {yard_model("town/pastures", pastures), ranch.centre, ranch_project},
};

}  // namespace

// The span points into a static array, so callers may keep it.
std::span<const Site> farm_sites() {
    return sites;
}
