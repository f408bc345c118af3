/*
 * Builds the yards where the kingdom works and trades, each as one still shape about the centre of
 * its plot, and lists them with their places. Buildings and stalls are made facing +z and turned
 * south before they are moved into position. Where people must stand at an object, its position
 * comes from `spots`, which is in world coordinates, so the plot's centre is subtracted first. The
 * flotsam and the slipways are tied to development projects.
 */
#include "content/kit/buildings.h"
#include "content/kit/gear.h"
#include "content/kit/props.h"
#include "content/town/sites.h"
#include "content/world/furniture.h"
#include "content/world/nature.h"

using namespace kit;
using namespace layout;

namespace {

// The common ground colour, which several yards tint further towards grass, grey or stone.
constexpr Colour trodden = palette::dirt.mixed(palette::sand, 0.4f);

Shape market_place() {
    // One entry for each of `spots::stall_count`, as the loop below indexes this array by stall
    // number.
    const std::array stalls{stall(palette::red, ball(0.11f, palette::red, 5)),
                            stall(palette::friend_blue, gem(0.09f, 0.3f, palette::steel).pitched(80)),
                            stall(palette::orange, blob({0.15f, 0.09f, 0.1f}, palette::wood_light)),
                            stall(palette::green, ball(0.12f, palette::lime, 5)),
                            stall(palette::violet, gem(0.09f, 0.24f, palette::amethyst).glowing(0.4f))};
    Shape place = yard_floor({11.4f, 5.6f}, trodden).at(0, 0, -0.6f);
    for (int index = 0; index < spots::stall_count; ++index) {
        // Stall 0 comes out at x -4 and stall 4 at x 4, both at z -0.3.
        const Vec3 at = spots::stall(index) - market.centre;
        // The stall is turned about its own middle before it is moved; turned afterwards, it would
        // swing to the far side of the yard. The goods go 1.8 further north, behind the counter.
        place += facing_south(stalls[index]).at(at) +
                 (index % 2 ? barrel() : crate() + crate(0.38f).yawed(20).at(0, 0.5f, 0)).at(at + Vec3{0.9f, 0, 1.8f});
    }
    return place + sack().at(-5.2f, 0, -0.7f) + barrel().at(5.3f, 0, -0.6f);
}

Shape caravan_stand() {
    const Shape goods =
        crate(0.6f) + crate(0.45f).yawed(25).at(0, 0.6f, 0) + barrel().at(0, 0, -0.75f) + sack().at(0.1f, 0, 0.7f);
    // The goods and the hay keep to the west edge and the fence and flag to the east, leaving the
    // middle for the caravans at x -1.3 and 1.6.
    return yard_floor({7, 5}, trodden, 1) + goods.at(-3.1f, 0, 0.4f) + fence({3.4f, 0, -1.8f}, {3.4f, 0, 2.2f}) +
           flag(2.6f, palette::violet).at(3, 0, 2.3f) + hay_bale().yawed(80).at(-3, 0, -1.4f);
}

Shape trading_house() {
    // The awning belongs to the inn before the turn, at z 1.22, just proud of a front wall at 1.2,
    // and so ends up on the south side with it.
    const Shape inn =
        cottage({.size = {3.8f, 2.2f, 2.4f}, .roof = palette::violet, .walls = palette::sandstone, .seed = 4}) +
        awning(1.8f, 0.9f, palette::yellow).at(0.8f, 1.7f, 1.22f);
    return yard_floor({6.5f, 4}, trodden, 2).at(0, 0, -1) + facing_south(inn).at(0.3f, 0, 1.2f) +
           (crate() + barrel().at(0.6f, 0, 0.2f) + sack().at(0.2f, 0, -0.55f)).at(2, 0, -1.2f);
}

Shape smithy_yard() {
    // The fire is layered outwards to stay visible: the stone front is at z 0.5, the glowing arch
    // at 0.56 and the flame at 0.6.
    const Shape hearth = masonry({1.5f, 1.2f, 1}, palette::stone_dark) +
                         decal(arch_outline(0.85f, 0.7f), palette::fire).glowing().at(0, 0.25f, 0.56f) +
                         flame(0.5f).at(0, 0.25f, 0.6f) +
                         masonry({0.95f, 2.6f, 0.8f}, palette::brick).tapered(0.7f).at(0, 1.2f, -0.05f);
    const Shape rack = beam({-0.6f, 0.7f, 0}, {0.6f, 0.7f, 0}, 0.07f, palette::wood_dark) +
                       block({0.08f, 0.8f, 0.08f}, palette::wood_dark).row(2, {1.2f, 0, 0}) +
                       sword(2).at(-0.3f, 0.2f, 0.06f) + axe(1).at(0.05f, 0.2f, 0.06f) +
                       spear(1).at(0.38f, 0.35f, 0.06f);
    // The shop has no chimney of its own; the brick stack over the hearth rises in front of it.
    const Shape shop = cottage(
        {.size = {4.4f, 1.7f, 1.8f}, .roof = palette::slate, .walls = palette::sandstone, .chimney = false, .seed = 1});
    Shape yard = yard_floor({6.4f, 5}, trodden.mixed(palette::grey, 0.25f), 3).at(0, 0, -0.5f) +
                 facing_south(shop).at(0, 0, 1.5f) + facing_south(hearth).at(spots::forge - smithy.centre) +
                 facing_south(rack).yawed(-20).at(-2.7f, 0, 0) + barrel().topped(palette::water).at(2.6f, 0, 0) +
                 rock_cluster(2, 0.22f, palette::charcoal).at(2.7f, 0, -0.8f);
    // Smith 0 has the western anvil and smith 1 the eastern, at x -1.9 and 1.9.
    for (const int smith : {0, 1}) yard += anvil().yawed(90).at(spots::anvil(smith) - smithy.centre);
    return yard;
}

Shape store() {
    // The storeys stack by height: 0.5 of masonry and 1.3 of timber put the roof at 1.8. The
    // second door is moved out to 1.52 and only then turned, which carries it round to an end
    // wall, 1.5 from the middle.
    const Shape barn = masonry({3, 0.5f, 2.4f}) + timber_frame({2.9f, 1.3f, 2.3f}, palette::wood_light).at(0, 0.5f, 0) +
                       gable_roof({2.9f, 1.1f, 2.3f}, palette::roof_green, palette::wood_light).at(0, 1.8f, 0) +
                       door(1.1f, 1.35f).at(0, 0, 1.22f) + door(1, 1.3f).at(0, 0, 1.52f).yawed(-90);
    const Shape stones = block({0.42f, 0.26f, 0.3f}, palette::stone_light, 0.03f);
    return yard_floor({6, 4.4f}, trodden, 4).at(0.6f, 0, 0) + facing_south(barn).at(-0.5f, 0, 0) +
           log_pile(3).yawed(90).at(2.1f, 0, 1.6f) +
           (stones.row(3, {0.45f, 0, 0}) + stones.row(2, {0.45f, 0, 0}).at(0, 0.26f, 0)).at(2.6f, 0, -0.7f) +
           crate().at(1.5f, 0, -1.5f) + barrel().at(-1.8f, 0, -1.65f);
}

Shape woods() {
    Shape lot = yard_floor({5, 3}, trodden.mixed(palette::grass, 0.3f), 5).at(0, 0, -1.6f) +
                cut_log(2.6f, 0.26f).yawed(90).at(0, 0.24f, -1.3f) + log_pile(3).at(-2.6f, 0, -1.8f) +
                stump(1).at(2.4f, 0, -1.2f) + axe(1).turned({150, 0, 0}).at(2.4f, 0.8f, -1.4f);
    int seed = 0;
    // The seed counts from 1, so the first, third and fifth trees are pines and the others oaks.
    // All stand north of the bare earth, which ends at z -0.1.
    for (const Vec2& place : {Vec2{-2.6f, 1.4f}, {-0.6f, 0.8f}, {1.2f, 2.2f}, {2.8f, 0.7f}, {-1.2f, 2.9f}}) {
        ++seed;
        lot += (seed % 2 ? pine(seed) : oak(seed)).at(place.x, 0, place.y);
    }
    return lot;
}

Shape stone_pit() {
    // The upper block is scaled before it is raised, so the lift of 0.5 still equals the full
    // height of the lower one.
    const Shape cut = block({0.7f, 0.5f, 0.55f}, palette::stone_light, 0.04f);
    return yard_floor({5.4f, 6}, trodden.mixed(palette::stone, 0.5f), 6) +
           crag(3, 1.3f, 2.3f, palette::stone).at(-0.9f, 0, 1.2f) + crag(5, 1.2f, 1.6f, palette::rock).at(1, 0, 1.5f) +
           rock_cluster(4, 0.55f, palette::stone).at(-1.3f, 0, -0.5f) +
           boulder(6, 0.55f, palette::rust).at(-0.1f, 0, -0.2f) + crystals(1, palette::sapphire, 1).at(0.9f, 0, -0.8f) +
           crystals(0.7f, palette::ruby, 2).at(1.6f, 0, -0.9f) +
           (cut + cut.yawed(20).scaled(0.8f).at(0, 0.5f, 0)).at(2, 0, 0.2f) +
           ladder(2.2f).pitched(18).at(-0.8f, 0, -0.1f);
}

/// What the citizens pick up along the coast road.
Shape flotsam() {
    // The one yard here without a floor of its own; its pieces lie about the middle of the coast
    // entrance.
    return rock_cluster(1, 0.3f, palette::stone_light).at(2.3f, 0, -1.4f) +
           (crate(0.45f) + barrel(0.5f).at(0.55f, 0, 0)).at(0.2f, 0, 1.4f) +
           crystals(0.5f, palette::cyan).at(-1.8f, 0, -1.4f) + log_pile(2).yawed(90).at(-2.8f, 0, 1.4f);
}

Shape stocks() {
    // One set of stocks, with the keel timber along x. The wood pile is part of it, so each
    // slipway gets its own.
    const Shape bed = block({0.2f, 0.16f, 0.9f}, palette::wood_dark).row(3, {1, 0, 0}) +
                      block({2.7f, 0.1f, 0.14f}, palette::wood).at(0, 0.16f, 0) +
                      log_pile(2, 0.8f).at(spots::pile_offset, 0, 0);
    Shape yard = yard_floor(slipways.size + 0.6f, palette::sand.mixed(palette::dirt, 0.25f), 7);
    // The slipways form two columns of five, filled from north to south: slipway 7 is third in the
    // eastern column, at x 1.4, z 0.3.
    for (int index = 0; index < spots::slipway_count; ++index) yard += bed.at(spots::slipway(index) - slipways.centre);
    // Pitched first and then yawed, so that the slope runs along x. One end lies about level with
    // the yard and the other about 1.1 lower.
    const Shape ramp = planks({2.6f, 0.12f, 4.4f}).pitched(15).yawed(-90).at(-7.1f, -0.55f, 0);
    return yard + ramp;
}

constexpr int coast_project = 5, shipyard_project = 7;

// Each place must be the same plot centre that the builder subtracted or measured from, or the
// yard will part from its `spots`.
const Site sites[]{
    {yard_model("town/market", market_place), market.centre},
    {yard_model("town/caravan_yard", caravan_stand), caravan_yard.centre},
    {yard_model("town/trading_post", trading_house), trading_post.centre},
    {yard_model("town/smithy", smithy_yard), smithy.centre},
    {yard_model("town/storehouse", store), storehouse.centre},
    {yard_model("town/woodlot", woods), woodlot.centre},
    {yard_model("town/quarry", stone_pit), quarry.centre},
    {yard_model("town/flotsam", flotsam), coast_entrance.centre, coast_project},
    {yard_model("town/slipways", stocks), slipways.centre, shipyard_project},
};

}  // namespace

std::span<const Site> trade_sites() {
    return sites;
}
