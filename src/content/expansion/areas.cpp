/*
 * Finds the building steps of an area and makes the props that several areas share. parts_of_area
 * splits one run of project numbers between the mountain and the coast tables. The props are
 * modelled about their own centre with the front at +z, and whoever uses them turns and places
 * them.
 */
#include "content/expansion/areas.h"

#include "content/kit/buildings.h"
#include "content/kit/kit.h"
#include "content/kit/props.h"
#include "content/kit/spacing.h"
#include "content/town/ships.h"

std::span<const AreaPart> parts_of_area(int project) {
    constexpr int mountain_areas = 5;
    // Projects 0 to 4 are in the mountains and the rest on the coast, which counts from 0 again:
    // project 6 is coast index 1.
    return project < mountain_areas ? mountain_parts(project) : coast_parts(project - mountain_areas);
}

namespace kit {

Shape cobbles(Vec2 size, int seed, Colour colour) {
    const int across = count_of(size.x, 0.55f), along = count_of(size.y, 0.5f);
    // Dividing by the whole count stretches the stones a little, so that the grid ends exactly at
    // the edges.
    const Vec2 cell = size / Vec2(across, along);
    Shape paving = block({size.x, 0.03f, size.y}, colour.shaded(0.74f));
    for (int index = 0; index < across * along; ++index) {
        // The index runs along x first. With 4 stones across, index 5 is column 1, row 1; half a
        // cell is added to reach the stone's middle, and half the size taken off to centre the
        // paving.
        const Vec2 middle = (Vec2(index % across, index / across) + 0.5f) * cell - size / 2.f;
        // Stones are 0.07 smaller than their cell, so the darker slab shows as joints. They lie at
        // 0.045, just above its top at 0.03, and would flicker if level with it.
        paving += decal(cell.x - 0.07f, cell.y - 0.07f, colour.shaded(1 + 0.07f * noise(index, seed)))
                      .pitched(-90)
                      .yawed(5 * noise(index, seed + 1))
                      .at(middle.x, 0.045f, middle.y);
    }
    return paving;
}

Shape open_shed(Vec3 size, Colour roof) {
    const Shape post = block({0.14f, size.y, 0.14f}, palette::wood_dark).at(size.x / 2 - 0.1f, 0, size.z / 2 - 0.1f);
    // One corner post, mirrored both ways, makes four. The back wall stands at -z and the front is
    // open.
    return post.mirrored().mirrored_z() +
           block({size.x, size.y * 0.8f, 0.08f}, palette::wood).at(0, 0, 0.1f - size.z / 2) +
           gable_roof({size.x, size.z * 0.4f, size.z}, roof, palette::wood).at(0, size.y, 0);
}

Shape jetty(Vec2 size) {
    const Shape pile = cylinder(6, 0.11f, 1.9f, palette::wood_dark).at(0, -1.55f, size.y / 2) +
                       hoop(6, 0.125f, 0.05f, palette::rope).at(0, 0.2f, size.y / 2);
    const int spans = count_of(size.x, 1.4f);
    // A row with n spans needs n + 1 piles. The deck's top comes to -0.08 + 0.12 = 0.04, which is
    // where things on the jetty should stand.
    return planks({size.x, 0.12f, size.y}, palette::wood_light, 3).at(0, -0.08f, 0) +
           pile.row(spans + 1, {(size.x - 0.2f) / float(spans), 0, 0}).mirrored_z();
}

Shape signpost() {
    const Outline arrow{{-0.3f, -0.1f}, {0.3f, -0.1f}, {0.45f, 0}, {0.3f, 0.1f}, {-0.3f, 0.1f}};
    const Shape board = extrude(arrow, 0.05f, palette::wood_light);
    return block({0.1f, 1.3f, 0.1f}, palette::wood_dark) + board.at(0.1f, 1.12f, 0.07f) +
           board.flipped().rolled(6).at(-0.1f, 0.84f, 0.07f);
}

Shape hand_cart(const Shape& load) {
    return block({0.8f, 0.25f, 1.1f}, palette::wood, 0.03f).at(0, 0.3f, 0) + load.at(0, 0.5f, 0) +
           (wheel(0.32f).at(0.48f, 0.32f, 0) +
            beam({0.3f, 0.35f, 0.5f}, {0.3f, 0.06f, 1.3f}, 0.06f, palette::wood_dark))
               .mirrored();
}

Shape brazier() {
    return lathe(6, {{0.26f, 0}, {0.12f, 0.15f}, {0.12f, 0.65f, palette::gold}, {0.36f, 0.9f}}, palette::marble) +
           flame(0.65f).swaying().at(0, 0.88f, 0);
}

Shape rowing_boat(Colour stripe) {
    return ship_hull(1.7f, palette::wood, stripe) +
           box({0.62f, 0.04f, 0.16f}, palette::wood_dark).row(2, {0, 0, 0.5f}).at(0, 0.26f, 0) +
           beam({0.2f, 0.32f, 0}, {0.85f, 0.02f, -0.3f}, 0.045f, palette::wood_light).mirrored();
}

Shape trestle_tower(float height, Colour roof) {
    const Shape side = beam({0.8f, 0, 0.8f}, {0.55f, height + 1.1f, 0.55f}, 0.13f, palette::wood_dark) +
                       beam({0.76f, 0.3f, 0.76f}, {-0.64f, height - 0.2f, 0.64f}, 0.07f, palette::wood) +
                       box({1.5f, 0.4f, 0.07f}, palette::wood).at(0, height + 0.3f, 0.72f);
    // `side` holds one leg, one brace and one rail, and the ring repeats it for the four sides.
    // The legs lean inward up to height + 1.1, where the roof sits.
    return side.ring(4) + planks({1.6f, 0.1f, 1.6f}).at(0, height, 0) +
           hip_roof({1.4f, 0.8f, 1.4f}, roof).at(0, height + 1.1f, 0) +
           ladder(height + 0.1f).pitched(-8).at(0, 0, 1.15f);
}

}  // namespace kit
