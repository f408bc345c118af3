/*
 * Composes three work yards, the props used in them and two of their workers. Small functions
 * build parts about their own origin, facing +z; the yard functions turn those parts towards -z,
 * move them into place and pass the sum to yard_model. The slime farm takes its places from
 * yard_spots, so that whatever else reads those constants agrees with the scenery. Ore rocks form
 * a separate set, picked by index.
 */
#include "content/expansion/yards.h"

#include "content/expansion/areas.h"
#include "content/kit/buildings.h"
#include "content/kit/figure.h"
#include "content/kit/gear.h"
#include "content/kit/kit.h"
#include "content/kit/model_set.h"
#include "content/kit/props.h"
#include "content/town/sites.h"
#include "content/world/furniture.h"

namespace models {
using namespace kit;
namespace {

Shape mine_mouth() {
    const Shape rocks = crag(2, 1.5f, 2.9f).at(2.1f, 0, -0.5f) + crag(5, 1.6f, 2.5f).at(-2.2f, 0, -0.5f) +
                        crag(7, 2, 3.6f).at(0, 0, -1.7f) +
                        blob({1.7f, 0.7f, 1}, palette::rock, 1).topped(palette::grass, 0.8f).at(0, 2.5f, -0.2f);
    // Post, brace and lantern are made on the +x side and mirrored. The lintel is added afterwards
    // because it already spans both sides: it reaches 1.3 from the middle, past the posts' outer
    // faces at 1.03.
    const Shape frame =
        (block({0.26f, 1.9f, 0.3f}, palette::wood).at(0.9f, 0, 0) +
         beam({0.85f, 1.4f, 0}, {0.4f, 1.9f, 0}, 0.14f, palette::wood_dark) + lantern().at(1.15f, 1.3f, 0.25f))
            .mirrored() +
        box({2.6f, 0.3f, 0.4f}, palette::wood).at(0, 2, 0);
    // The black block passes for an unlit tunnel. Its front lies at z 0.6, just where the posts
    // begin, being 0.3 deep about 0.75. The last mirroring applies to the pickaxe alone and makes
    // a crossed pair.
    return rocks + block({1.8f, 2, 1.2f}, palette::black) + frame.at(0, 0, 0.75f) +
           pickaxe(2).rolled(35).at(0.2f, 1.95f, 1).mirrored();
}

/// Along z.
Shape rails(float length) {
    // The number of sleepers is rounded down: a length of 6.2 gives 13, which cover about 5.6, so
    // the rails stick out a little at both ends. A length under 0.45 gets no sleepers.
    return block({0.9f, 0.05f, 0.16f}, palette::wood_dark).row(int(length / 0.45f), {0, 0, 0.45f}) +
           block({0.06f, 0.11f, length}, palette::steel).row(2, {0.55f, 0, 0});
}

// One wheel mirrored across both axes makes four. They stand 0.3 from the middle to match rails at
// 0.275, so a change of gauge concerns both functions.
Shape ore_cart() {
    return block({0.62f, 0.45f, 0.85f}, palette::iron, 0.04f).tapered(1.2f).at(0, 0.24f, 0) +
           wheel(0.15f, palette::iron_dark).at(0.3f, 0.24f, 0.26f).mirrored().mirrored_z() +
           blob({0.33f, 0.2f, 0.44f}, palette::gold).at(0, 0.7f, 0) +
           crystals(0.45f, palette::sapphire).at(0, 0.7f, 0.1f);
}

// The turned mouth has its black front at z 3.1, and the rails, 6.2 long about z 0.1, end at 3.2,
// so the track runs just into the dark. Moving one means moving the other.
Shape mine() {
    return yard_floor({11.6f, 7.4f}, palette::dirt.mixed(palette::rock, 0.45f), 2) +
           facing_south(mine_mouth()).at(0, 0, 3.7f) + rails(6.2f).at(0, 0, 0.1f) + ore_cart().at(0, 0, -1.3f) +
           facing_south(trestle_tower(1.7f, palette::roof_red)).at(4.6f, 0, 2.4f) +
           facing_south(open_shed({2, 1.3f, 1.3f}, palette::roof_blue) + supplies().scaled(0.8f)).at(-4.6f, 0, 2.2f) +
           crystals(0.9f, palette::amethyst, 1).at(-2.9f, 0, 2.1f) +
           crystals(0.7f, palette::sapphire, 2).at(2.4f, 0, 2.2f) + torch(1.1f).at(0.8f, 0, -2.9f) +
           sack().row(2, {0.4f, 0, 0.15f}).at(1.4f, 0, -2.7f);
}

Shape training() {
    // These are half the sides of the floor, so fence and palisade follow its edge. The front
    // fence starts at x 1.2 and is mirrored, which leaves a gateway 2.4 wide towards -z; the
    // palisade spans the back in one piece and stays out of the mirroring.
    constexpr float x = 5.4f, z = 4.3f;
    return yard_floor({10.8f, 8.6f}, palette::sand.mixed(palette::dirt, 0.5f), 6) +
           palisade({-x, 0, z}, {x, 0, z}, 1.3f) +
           (fence({x, 0, -z}, {x, 0, z}) + fence({1.2f, 0, -z}, {x, 0, -z}) +
            flag(2.8f, palette::friend_blue).at(x, 0, z))
               .mirrored() +
           facing_south(tent(palette::friend_blue)).at(-4, 0, 3) +
           facing_south(spear_rack()).row(2, {2, 0, 0}).at(-0.6f, 0, 3.8f) +
           facing_south(banner(0.6f, 0.95f, palette::friend_blue)).row(3, {2, 0, 0}).at(0.4f, 1.25f, z - 0.2f) +
           supplies().at(3.9f, 0, 3.6f) + hay_bale().yawed(90).row(3, {0, 0, 1.3f}).at(4.8f, 0, 1);
}

Shape slime_farm() {
    constexpr float x = 4.9f, z = 3.8f;
    // A side and half of the back are enough: the half is mirrored to the front, then everything
    // to the other side, which closes the fence all round.
    Shape farm =
        (fence({x, 0, -z}, {x, 0, z}, palette::white) + fence({0, 0, z}, {x, 0, z}, palette::white).mirrored_z())
            .mirrored() +
        yard_floor({4, 3}, palette::dirt, 3).at(0.3f, 0, 0);
    // Sand, water and leaf lie 0.02 apart in height, since flat patches at one height would
    // flicker through each other.
    farm += (ground_patch(1, {1.6f, 1.25f}, palette::sand).at(0, 0.02f, 0) +
             ground_patch(2, {1.3f, 1}, palette::water).at(0, 0.04f, 0) + reeds(1).at(-1.3f, 0, 0.6f) +
             boulder(2, 0.25f).at(-1.4f, 0, -0.4f) + disc(7, 0.2f, palette::leaf).at(0.3f, 0.06f, 0.2f))
                .at(yard_spots::slime_pond);
    farm += (yard_floor({2.8f, 2}, palette::soil, 2) + pumpkin(1).scaled(1.5f).row(3, {0.85f, 0, 0}).at(0, 0, -0.4f) +
             pumpkin(4).row(2, {0.9f, 0, 0}).at(0, 0, 0.3f))
                .at(yard_spots::slime_pumpkins);
    // The beds lie three to a row: bed 0 lands at x -3.1, z 2.6 and bed 5 at x -0.9, z 1.5. A
    // seventh would fall on bed 3, because slime_bed knows just two rows.
    for (int bed = 0; bed < 6; ++bed)
        farm += (hoop(8, 0.42f, 0.13f, palette::thatch).at(0, 0.06f, 0) + disc(8, 0.4f, palette::wheat).at(0, 0.03f, 0))
                    .at(yard_spots::slime_bed(bed));
    // The dots are set on the cap before it is flattened, so they stay on its surface. Their
    // centres are about 1.03 from the middle of a dome of radius 1.15, so they bulge out by about
    // 0.08.
    const Shape toadstool_house =
        prism(8, 0.7f, 0.55f, 1.3f, palette::cream) + door(0.5f, 0.7f).at(0, 0, 0.6f) +
        (dome(1.15f, palette::red, 10) + ball(0.2f, palette::white, 6).at(0, 0.65f, 0.8f).ring(6))
            .scaled(1, 0.75f, 1)
            .at(0, 1.2f, 0);
    return farm + facing_south(toadstool_house).at(0.9f, 0, 2.8f) +
           fruit_tree(2).scaled(0.85f).at(yard_spots::slime_tree) +
           facing_south(open_shed({3.6f, 1.1f, 0.9f}, palette::thatch)).at(yard_spots::slime_beds + axis_z * 0.7f) +
           flower_patch(3, palette::yellow, 7, 0.6f).at(0, 0, -3) +
           flower_patch(5, palette::pink, 6, 0.5f).at(-4.2f, 0, 0.8f);
}

/// Upright rings that face +z.
Shape bullseye(float radius) {
    // The smaller discs sit 0.01 further forward, so that no two share a plane and the inner
    // colours show.
    return decal(circle_outline(10, radius), palette::white) +
           decal(circle_outline(10, radius * 0.7f), palette::red).at(0, 0, 0.01f) +
           decal(circle_outline(10, radius * 0.32f), palette::gold).at(0, 0, 0.02f);
}

const ModelSet ore_rocks{
    "yards/ore_", {"gold", "sapphire", "emerald", "ruby", "amethyst"}, 1, [](int place, int) {
        // The colours follow the order of the names above, and `place` indexes both, so extend the
        // two lists together. It must be 0 to 4, as the array does not check it; it also varies
        // the rock and the larger crystals.
        const Colour vein =
            std::array{palette::gold, palette::sapphire, palette::emerald, palette::ruby, palette::amethyst}[place];
        return ModelData(rock_cluster(place, 0.55f, palette::rock_dark) + crystals(0.85f, vein, place).at(0, 0.3f, 0) +
                         crystals(0.4f, vein).at(0.2f, 0, -0.55f));
    }};

}  // namespace

const Model mine_yard = yard_model("yards/mine", mine);
const Model training_yard = yard_model("yards/training", training);
const Model slime_yard = yard_model("yards/slime_farm", slime_farm);

const Model& ore_rock(int place) {
    return ore_rocks.at(place);
}

const Model training_dummy{"yards/dummy", [] {
                               const Shape body = beam({}, {0, 1, 0}, 0.08f, palette::wood_dark) +
                                                  prism(6, 0.2f, 0.25f, 0.45f, palette::thatch).at(0, 0.35f, 0) +
                                                  box({0.9f, 0.08f, 0.08f}, palette::wood).at(0, 0.72f, 0) +
                                                  ball(0.2f, palette::rope, 6).at(0, 1, 0) +
                                                  cone(6, 0.22f, 0.22f, palette::foe_red).at(0, 1.1f, 0) +
                                                  bullseye(0.17f).at(0, 0.58f, 0.24f);
                               // The turn is part of the shape, so the clip is free to rock the
                               // root without undoing it.
                               return ModelBuilder(body.yawed(-125))
                                   .clip({.name = "Rock", .length = 1, .tracks = {swing("root", {0, 0, 4})}})
                                   .build();
                           }};

const Model archery_butt{
    "yards/archery_butt", [] {
        // The straw disc is 0.16 thick and the rings are at 0.17, just clear of its face. They are
        // joined before the tilt, so both lean back together.
        const Shape boss = cylinder(10, 0.5f, 0.16f, palette::thatch).pitched(90) + bullseye(0.42f).at(0, 0, 0.17f);
        return (boss.pitched(-12).at(0, 0.7f, 0) +
                beam({0, 0, 0.4f}, {0, 0.9f, 0}, 0.07f, palette::wood_dark).ring(3).yawed(60).at(0, 0, -0.15f))
            .yawed(-125);
    }};

const Model timber_pile{"yards/timber_pile", [] { return log_pile(3); }};
const Model carried_log{"yards/carried_log", [] { return cut_log(0.8f, 0.11f).yawed(90); }};

const Model miner{"yards/miner", [] {
                      return fighter({.beard = Beard::short_beard,
                                      .hat = Hat::miner,
                                      .hat_colour = palette::yellow,
                                      .clothes = palette::friend_blue,
                                      .apron = palette::leather},
                                     {.stance = Stance::smash, .period = 1.1f});
                  }};

// Unlike the miner, whose clips come from his stance, this figure lists its own. The work clip is
// handed the event "set_Attack" and renamed "tree", so both strings must match what the user of
// the model expects.
const Model lumberjack{"yards/lumberjack", [] {
                           return figure({.build = Physique::stout,
                                          .beard = Beard::long_beard,
                                          .hair_colour = palette::hair_red,
                                          .hat = Hat::kerchief,
                                          .hat_colour = palette::green,
                                          .clothes = palette::red},
                                         {idle_clip(), walk_clip(), renamed(work_clip("set_Attack"), "tree")});
                       }};

}  // namespace models
