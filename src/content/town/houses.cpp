/*
 * Builds ten cottages, the dressing of the square, the well and the village gardens, and offers
 * them as one list of sites. Each shape is drawn about its own origin and the table pairs it with
 * its place in the world, so the offsets here are relative to that place. A cottage's index is at
 * once its name, its seed and its entry in `houses`. The gardens alone are tied to a development
 * project.
 */
#include "content/kit/buildings.h"
#include "content/kit/props.h"
#include "content/town/sites.h"
#include "content/world/furniture.h"
#include "content/world/nature.h"

using namespace kit;
using namespace layout;

namespace {

// Each list is cycled by the seed: house 5 gets the green roof, yellow petals (5 % 4 = 1), the log
// pile, plaster walls, red shutters and the taller 2.3 walls.
ModelData house(int seed) {
    constexpr std::array roofs{palette::roof_red, palette::roof_blue, palette::roof_blue,
                               palette::roof_red, palette::thatch,    palette::roof_green};
    constexpr std::array petals{palette::red, palette::yellow, palette::pink, palette::violet};
    const float side = noise(seed) < 0 ? -1 : 1;
    const Cottage design{.size = {2.4f + 0.15f * noise(seed, 1), seed == 2 || seed == 3 || seed == 5 ? 2.3f : 1.55f, 2},
                         .roof = roofs[seed % roofs.size()],
                         .walls = seed % 3 ? palette::plaster : palette::white,
                         .shutters = seed % 2 ? palette::roof_red : palette::roof_green,
                         .seed = seed};
    const std::array clutter{barrel(0.55f), log_pile(2, 0.7f), flowering_bush(seed, palette::pink).scaled(0.75f),
                             sack() + crate(0.36f).at(0, 0, -0.45f)};
    // `side` puts the bed and the clutter on one hand and the paving disc on the other, so the
    // disc stays clear of the flowers.
    const Shape garden = flower_bed({0.9f, 0.42f}, petals[seed % petals.size()], seed).at(side * 0.6f, 0, 1.3f) +
                         clutter[seed % clutter.size()].at(side * 1.55f, 0, 0.5f) +
                         disc(6, 0.3f, palette::stone).at(-side * 0.55f, 0.02f, 1.4f);
    // The garden is joined on before the turn, so it stays in front of the cottage; the slight
    // extra yaw then moves both together.
    return facing_south(cottage(design) + garden).yawed(4 * noise(seed, 2));
}

Site house_site(int index) {
    // The index is captured by value, so the builder stays valid after this call returns.
    return {{"town/house_" + std::to_string(index), [index] { return house(index); }}, houses[index]};
}

/// What stands round the square, between the ways that lead off it.
Shape square_dressing() {
    Shape dressing = flower_bed({1.7f, 1.1f}, palette::red).at(3.7f, 0, -6) +
                     flower_bed({1.2f, 1.5f}, palette::yellow, 2).at(6.5f, 0, 2.7f);
    for (const Vec2& place : {Vec2{-2.2f, 5.3f}, {2.2f, 5.3f}, {-5.5f, 1.7f}, {-2.3f, -5.3f}, {2.2f, -5.3f}})
        dressing += lamp_post().at(place.x, 0, place.y);
    dressing += flag(3, palette::friend_blue).at(1.55f, 0, 7).mirrored() + bunting({-1.55f, 2.4f, 7}, {1.55f, 2.4f, 7});
    return dressing + bench().at(-3.6f, 0, 6.4f) + bench().yawed(70).at(-5.7f, 0, -1.9f);
}

Shape village_well() {
    const Shape frame = beam({0.58f, 0.3f, 0}, {0.58f, 1.55f, 0}, 0.1f, palette::wood_dark).mirrored() +
                        cut_log(1.1f, 0.07f).yawed(90).at(0, 1.2f, 0) +
                        beam({0, 1.2f, 0}, {0, 0.9f, 0}, 0.02f, palette::rope);
    return round_masonry(0.68f, 0.64f, 0.5f) + disc(10, 0.5f, palette::water).at(0, 0.51f, 0) + frame +
           bucket().at(0, 0.7f, 0) + gable_roof({1.1f, 0.4f, 0.7f}, palette::roof_blue, palette::wood).at(0, 1.55f, 0);
}

Shape village_gardens() {
    // This bed spans x 1.75 to 5.65, and the watering routes in `house_waypoints` stop before it
    // at x 2.2 to 5.2, so move them together.
    return flower_bed({3.9f, 0.9f}, palette::orange).at(3.7f, 0, -4.6f) +
           flower_bed({3.4f, 0.9f}, palette::violet, 3).at(-3.4f, 0, -4.6f) +
           (crate() + sack().at(0.5f, 0, 0)).at(-5.8f, 0, -3.7f);
}

constexpr int village_project = 2;

const Site sites[]{
    {yard_model("town/square", square_dressing), square.centre},
    {yard_model("town/well", village_well), well.centre},
    {yard_model("town/village_gardens", village_gardens), village.centre, village_project},
    house_site(0),
    house_site(1),
    house_site(2),
    house_site(3),
    house_site(4),
    house_site(5),
    house_site(6),
    house_site(7),
    house_site(8),
    house_site(9),
};

}  // namespace

std::span<const Site> house_sites() {
    return sites;
}
