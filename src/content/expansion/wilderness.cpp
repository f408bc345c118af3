/*
 * Builds the growth and rocks that cover a plot, the worker who clears them with his tools and
 * bombs, and the particle effects of that work. Models pair a name with a function that composes a
 * shape; effects combine emitters, mostly stock ones that are scaled. The three trees go through
 * one wrapper that adds a falling clip, while the other plants and rocks are plain shapes. Clips
 * and events are tied to their users by strings alone, so a name changed here must change wherever
 * it is asked for.
 */
#include "content/expansion/wilderness.h"

#include "content/effects/common.h"
#include "content/kit/figure.h"
#include "content/kit/gear.h"
#include "content/kit/kit.h"
#include "content/kit/props.h"
#include "content/world/nature.h"

namespace models {
using namespace kit;
namespace {

// Takes a shape that already has its final size. The fall drives the root, so the tree tips as one
// piece.
ModelData fellable(const Shape& tree) {
    // The trunk gives way slowly to 8 degrees, drops to 86 by 0.5, bounces back to 76 and settles
    // at 86. The key at 0.85 repeats that angle so that the shrinking to a twentieth starts there;
    // without it the tree would begin to shrink at 0.7.
    const Track fall{"root",
                     {{0},
                      {0.2f, {8, 0, 0}},
                      {0.5f, {86, 0, 0}},
                      {0.6f, {76, 0, 0}},
                      {0.7f, {86, 0, 0}},
                      {0.85f, {86, 0, 0}},
                      {1, {86, 0, 0}, {}, Vec3{0.05f}}}};
    // The event shares the time 0.5 with the key that first reaches 86 degrees, so move both
    // together. Holding the end keeps the tree down and shrunk instead of standing it up again.
    return ModelBuilder(tree)
        .clip({.name = "Stand"})
        .clip({.name = "Fall",
               .length = 2,
               .end = ClipEnd::hold,
               .events = {{0.5f, "set_Sound"}},  // it hits the ground
               .tracks = {fall}});
}

Shape bomb() {
    return ball(0.2f, palette::charcoal) + cylinder(5, 0.03f, 0.3f, palette::rope) + flame(0.16f).at(0, 0.28f, 0);
}

// Gives the stock work clip a name and a pace, so that one motion can answer to several clip
// names.
Clip stroke(const std::string& name, float period) {
    return renamed(work_clip({}, period), name);
}

}  // namespace

const Model wild_oak{"wilds/oak", [] { return fellable(oak(3, palette::leaf_dark).scaled(0.8f)); }};
const Model wild_pine{"wilds/pine", [] { return fellable(pine(2).scaled(0.8f)); }};
const Model wild_palm{"wilds/palm", [] { return fellable(palm(4).scaled(0.8f)); }};
const Model wild_bush{"wilds/bush", [] {
                          return bush(2) + bush(5, palette::leaf_dark).scaled(0.7f).at(0.5f, 0, 0.3f) +
                                 toadstool(1).at(-0.6f, 0, 0.2f);
                      }};
// The tuft is doubled before it is spread, so its size grows but the ring's 0.7 does not.
const Model wild_brambles{"wilds/brambles", [] {
                              return cut_log(1.5f, 0.2f).at(0, 0.15f, 0) +
                                     flowering_bush(3, palette::violet).at(0.4f, 0, 0.4f) +
                                     grass_tuft(1).scaled(2).ring(3, 0.7f);
                          }};
const Model wild_rock{"wilds/rock", [] { return rock_cluster(4, 0.6f).topped(palette::moss, 0.85f); }};
const Model wild_reeds{"wilds/reeds", [] { return reeds(1).ring(3, 0.3f) + boulder(2, 0.22f).at(0.5f, 0, 0); }};
const Model wild_crag{"wilds/crag", [] {
                          return crag(3, 0.95f, 1.9f) + boulder(1, 0.5f).at(0.3f, 0, 1) + boulder(2, 0.6f).at(0, 0, -1);
                      }};
const Model tree_stump{"wilds/stump", [] { return stump(2).scaled(0.8f); }};

const Model site_worker{"wilds/worker", [] {
                            return figure({.height = 1.15f,
                                           .build = Physique::stout,
                                           .beard = Beard::moustache,
                                           .hat = Hat::miner,
                                           .hat_colour = palette::yellow,
                                           .clothes = palette::orange,
                                           .trousers = palette::friend_dark,
                                           .apron = palette::leather},
                                          {renamed(walk_clip(), "human_jump"), stroke("Smith_hammer", 0.66f),
                                           stroke("pick_pick", 0.66f), stroke("Hammer_walk", 0.5f)});
                        }};

const Model worker_axe{"wilds/axe", [] { return axe(1); }};
const Model worker_pick{"wilds/pick", [] { return pickaxe(1); }};
const Model worker_hammer{"wilds/hammer", [] { return hammer(1).scaled(0.8f); }};
const Model worker_bomb{"wilds/bomb", [] { return bomb().at(0, 0.1f, 0.12f); }};
// The bomb is lifted before it is enlarged, so the lift grows too: 0.18 becomes 0.252 while the
// ball's radius becomes 0.28, which beds it slightly in the ground.
const Model planted_bomb{"wilds/planted_bomb", [] {
                             return ModelBuilder(bomb().at(0, 0.18f, 0).scaled(1.4f))
                                 .clip({.name = "Fizz", .length = 0.5f, .tracks = {pulse("root", 0.12f)}});
                         }};

}  // namespace models

namespace effects {

// The leaves start about a point 1.8 up, well off the ground, and the wood debris joined to the
// list belongs to the same effect.
const Effect falling_leaves{"wilds/falling_leaves", Emitters{{.sprite = Sprite::shard,
                                                              .count = 16,
                                                              .life = {1, 1.8f},
                                                              .size = {0.15f, 0.28f},
                                                              .colour = palette::leaf_light,
                                                              .radius = 0.8f,
                                                              .offset = {0, 1.8f, 0},
                                                              .speed = {0.4f, 1.4f},
                                                              .gravity = 1.6f,
                                                              .drag = 1,
                                                              .spin = 240}} +
                                                        debris_of(palette::wood_light)};
// The parts are scaled before they are added, so dust and sparkle keep separate factors.
const Effect building_dust{"wilds/building_dust",
                           scaled(puff_of(palette::sand), 3) + scaled(magic_burst_of(palette::gold), 1.6f)};
const Effect wood_chips{"wilds/wood_chips", scaled(debris_of(palette::wood_light), 0.5f)};
// Here the sum is scaled, so debris and sparks are halved alike.
const Effect stone_chips{"wilds/stone_chips", scaled(debris_of(palette::rock) + sparks_of(palette::fire_light), 0.5f)};

}  // namespace effects
