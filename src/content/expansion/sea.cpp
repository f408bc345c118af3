/*
 * Builds the raiders' ships and their kites, cannons and shot, an archer, a fisherman, a fish and
 * three effects on the water. Both ships come from one function that derives nearly every position
 * from the hull length, and both cannons from one that varies only the band's colour. The two
 * figures combine ready-made clips with small changes of their own. The effects are sums of common
 * emitter sets, scaled and, for the wreck, lowered.
 */
#include "content/expansion/sea.h"

#include "content/effects/common.h"
#include "content/kit/figure.h"
#include "content/kit/gear.h"
#include "content/kit/kit.h"
#include "content/town/ships.h"

namespace models {
using namespace kit;
namespace {

/// A war kite with a painted face and a tail, about its middle.
Shape kite() {
    // The blade is 0.1 thick, so 0.07 puts the face 0.02 in front of its surface. One half is
    // drawn and mirrored here; mirrored_z later repeats it on the back.
    const Shape face = decal({{0.1f, 0.05f}, {0.38f, 0.3f}, {0.12f, 0.28f}}, palette::bone).mirrored().at(0, 0, 0.07f);
    // The row is spread about its middle, so the four bows run from y = -1.12, just below the
    // kite's tip at -1, down to -2.08.
    const Shape bows = gem(0.16f, 0.2f, palette::foe_purple).row(4, {0.1f, -0.32f, -0.12f}).at(0.2f, -1.6f, -0.2f);
    return blade({{0, 0.9f}, {0.8f, 0.2f}, {0, -1}, {-0.8f, 0.2f}}, 0.1f, palette::foe_red) + face.mirrored_z() +
           bows.swaying();
}

ModelData kite_ship(float length, Colour sail) {
    const float deck = deck_height(length);
    // The rope is tied at 0.75 of the length above the deck, a little below the top of the mast at
    // 0.78. The kite flies 1.7 above that knot and 1.6 behind it.
    const Vec3 masthead{0, deck + length * 0.75f, 0}, flight = masthead + Vec3{0, 1.7f, -1.6f};
    const Shape tusks = spike({length * 0.17f, deck, 0}, {length * 0.3f, deck + 0.5f, 0.1f}, 0.1f, palette::bone)
                            .row(3, {0, 0, length * 0.18f});
    const Shape prow = figure_head(
        {.skin = palette::bone, .look = Look::skull, .hat = Hat::horned_helmet, .hat_colour = palette::iron_dark});
    // Hull, tusks, prow and mast belong to the root and rock as one piece. The prow's 0.52 is
    // measured from amidships, slightly past half the length.
    ModelBuilder ship = afloat(ship_hull(length, palette::foe_night, palette::foe_red) + tusks.mirrored() +
                               prow.scaled(1.5f).at(0, deck + 0.6f, length * 0.52f) +
                               rigged_mast(length * 0.78f, sail, palette::bone).at(0, deck, 0));
    // The masthead is the pivot, so as the kite swings its rope stays tied there. Being a child of
    // the root, it also follows the ship's roll.
    ship.part("kite", "root", masthead, beam(masthead, flight, 0.03f, palette::rope) + kite().yawed(50).at(flight));
    return ship.clip(
        {.name = "Idle",
         .length = 5,
         .tracks = {swing("root", {0, 0, 3.5f}), drift("root", {0, 0.04f, 0}, 2), swing("kite", {8, 0, 14}, 2)}});
}

Shape cannon(Colour band) {
    // The barrel rises towards the front, from 0.3 to 0.56, and its radius narrows to 0.14 at the
    // band and widens to 0.18 at the mouth.
    return cylinder(8, 0.32f, 0.22f, palette::wood_dark) +
           tube(6, {{{0, 0.3f, -0.3f}, 0.2f}, {{0, 0.52f, 0.45f}, 0.14f, band}, {{0, 0.56f, 0.58f}, 0.18f}},
                palette::iron_dark);
}

}  // namespace

const Model raider{"sea/raider", [] { return kite_ship(raider_length, palette::foe_red); }};
const Model great_raider{"sea/great_raider", [] { return kite_ship(great_raider_length, palette::foe_purple); }};
const Model deck_cannon{"sea/deck_cannon", [] { return cannon(palette::gold); }};
const Model raider_cannon{"sea/raider_cannon", [] { return cannon(palette::foe_red); }};
const Model cannonball{"sea/cannonball", [] { return ball(0.22f, palette::charcoal); }};
const Model fleet_arrow{"sea/arrow", [] { return arrow().scaled(1.6f); }};

const Model raider_archer{"sea/raider_archer", [] {
                              // Reuses the common bow attack under another name. The clip is a
                              // local copy, so changing how it ends affects this archer alone.
                              Clip shoot =
                                  renamed(attack_clip({.stance = Stance::bow, .event = "", .period = 0.5f}), "Shoot");
                              shoot.end = ClipEnd::leave;
                              return figure({.skin = palette::orc_skin,
                                             .look = Look::fierce,
                                             .ears = Ears::pointed,
                                             .hat = Hat::kerchief,
                                             .hat_colour = palette::foe_red,
                                             .clothes = palette::foe_purple,
                                             .left_hand = bow(1)},
                                            {idle_clip(Stance::bow), shoot});
                          }};

const Model fisherman{"sea/fisherman", [] {
                          // The rod's end and the line's start share this point. Replacing only y
                          // lets the line hang straight down for 1.6, to below the feet.
                          constexpr Vec3 tip{0.3f, 0.9f, 1.1f};
                          const Shape rod = limb({}, tip, 0.025f, 0.012f, palette::wood_dark) +
                                            beam(tip, with_y(tip, -0.7f), 0.012f, palette::white);
                          // The idle clip is extended with a swing of the right arm, which holds
                          // the rod, so rod and line move with it.
                          Clip angle = idle_clip();
                          angle.tracks.push_back(swing("arm_r", {12, 0, 0}));
                          return figure({.height = 0.8f,
                                         .beard = Beard::short_beard,
                                         .hair_colour = palette::hair_grey,
                                         .hat = Hat::straw,
                                         .hat_colour = palette::thatch,
                                         .clothes = palette::yellow,
                                         .right_hand = rod},
                                        {angle,
                                         {.name = "Sail",
                                          .length = 2,
                                          .when = "Sail",
                                          .tracks = {hold("arm_r", {-55, 0, 0}), swing("head", {0, 30, 0})}}});
                      }};

const Model fish{
    "sea/fish", [] {
        // The dye is applied to the body here and to the tail below; the fin and eyes are added
        // outside that call and keep their own colours.
        const Shape body = blob({0.13f, 0.15f, 0.36f}, palette::white).dyed() +
                           sheet({{0, 0.1f, 0.12f}, {0, 0.3f, -0.12f}, {0, 0.1f, -0.18f}}, palette::white) +
                           ball(0.035f, palette::black, 4).at(0.09f, 0.07f, 0.2f).mirrored();
        // Keys run from 0 to 1 over the clip's length of 7, so the fish swims level for 0.82 * 7 =
        // 5.74 and then leaps. It noses up, levels out at 0.7, dives to -0.1 and returns to its
        // starting pose, so a repeat joins smoothly.
        const Track leap{"root",
                         {{0},
                          {0.82f},
                          {0.86f, {-50, 0, 0}, {0, 0.35f, 0}},
                          {0.9f, {}, {0, 0.7f, 0}},
                          {0.95f, {60, 0, 0}, {0, -0.1f, 0}},
                          {1}}};
        ModelBuilder model(body);
        // The pivot at -0.28 is inside the body, which reaches -0.36, so the joint stays hidden as
        // the tail swings.
        model.part("tail", "root", {0, 0, -0.28f},
                   sheet({{0, 0, -0.25f}, {0.08f, 0.22f, -0.58f}, {-0.08f, -0.12f, -0.58f}}, palette::white).dyed());
        return model.clip({.name = "Swim", .length = 7, .tracks = {leap, swing("tail", {0, 30, 0}, 12)}})
            .finish({.foot_shade = 0})
            .build();
    }};

}  // namespace models

namespace effects {
namespace {

// Takes the emitters by value, so it shifts its own copy and leaves the caller's unchanged.
Emitters at_the_waterline(Emitters emitters) {
    for (Emitter& emitter : emitters) emitter.offset.y -= 3.3f;
    return emitters;
}

}  // namespace

// Lowering comes after both scalings, so the drop is 3.3 in final units for fire and wreckage
// alike.
const Effect shipwreck{"sea/shipwreck",
                       at_the_waterline(scaled(explosion_of(palette::fire), 2.6f) +
                                        scaled(debris_of(palette::wood) + droplets_of(palette::foam), 3.5f))};
// Only the droplets are enlarged; the explosion keeps its common size.
const Effect cannonball_splash{"sea/cannonball_splash",
                               explosion_of(palette::fire) + scaled(droplets_of(palette::foam), 2.2f)};
const Effect netted_catch{"sea/netted_catch",
                          scaled(droplets_of(palette::foam) + magic_burst_of(palette::gold, Sprite::coin), 1.6f)};

}  // namespace effects
