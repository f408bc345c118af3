/*
 * Defines the people of the town, the traders' cart and the goods that are carried about. Three
 * helpers hold what is shared: townsperson gives the common folk one height and dyeable clothes,
 * craftsman gives workers a hammer and a work clip, and load finishes goods that are held in the
 * arms. Models are named objects with a builder each, and townsfolk and townsfolk_dye pick a look
 * and a colour by number, so that a few models make a varied crowd.
 */
#include "content/town/folk.h"

#include "content/kit/figure.h"
#include "content/kit/gear.h"

namespace models {
using namespace kit;
namespace {

constexpr float folk_height = 0.92f;

// Overwrites the height, clothes, trim and dyed_clothes of the look it is given, so setting those
// in a caller has no effect.
ModelData townsperson(Figure look) {
    look.height = folk_height;
    look.clothes = palette::white;
    look.trim = palette::leather;
    look.dyed_clothes = true;
    return villager(look);
}

const Model farmer{"town/farmer", [] {
                       return townsperson({.hair = Hair::cropped, .hat = Hat::straw, .hat_colour = palette::thatch});
                   }};
const Model maid{
    "town/maid", [] {
        return townsperson(
            {.hair = Hair::pigtails, .hair_colour = palette::hair_blond, .robe = true, .apron = palette::cream});
    }};
const Model lad{
    "town/lad",
    [] { return townsperson({.skin = palette::skin_tan, .hair = Hair::spiky, .hair_colour = palette::hair_black}); }};
const Model goodwife{
    "town/goodwife",
    [] { return townsperson({.hair = Hair::bun, .hat = Hat::kerchief, .hat_colour = palette::red, .robe = true}); }};
const Model elder{"town/elder", [] {
                      return townsperson({.build = Physique::stout,
                                          .hair = Hair::cropped,
                                          .beard = Beard::short_beard,
                                          .hair_colour = palette::hair_grey});
                  }};
const Model lass{"town/lass", [] {
                     return townsperson({.skin = palette::skin_dark,
                                         .hair = Hair::flowing,
                                         .hair_colour = palette::hair_red,
                                         .trousers = palette::brown});
                 }};

// Replaces whatever the right hand held. The walk is stored as "human_jump" and the work clip
// under the caller's name, so a renaming here must be matched wherever a clip is looked up by
// name.
ModelData craftsman(Figure look, const std::string& work) {
    look.right_hand = hammer(1).scaled(0.7f);
    return figure(look, {renamed(walk_clip(), "human_jump"), renamed(work_clip({}, 1), work)});
}

// Shared by the trader on foot and the one who drives, so that they look like the same person.
Figure merchant() {
    return {.build = Physique::stout,
            .beard = Beard::moustache,
            .hat = Hat::feathered_cap,
            .hat_colour = palette::violet,
            .plume = palette::yellow,
            .clothes = palette::violet,
            .cape = palette::teal};
}

// Made lying flat and then rolled upright, with its axle along x. Each bar crosses the centre, so
// three of them make six spokes, and at 0.28 from the centre they reach almost to the hoop's 0.3.
Shape cart_wheel() {
    const Shape spokes = box({0.05f, 0.04f, 0.56f}, palette::wood_light).ring(3);
    return (hoop(8, 0.3f, 0.08f, palette::wood_dark) + spokes).rolled(90);
}

/// What is held in both arms gets no shade at its foot.
ModelData load(const Shape& shape) {
    return ModelBuilder(shape).finish({.foot_shade = 0});
}

Shape tray() {
    return block({0.38f, 0.1f, 0.26f}, palette::wood);
}

}  // namespace

// The remainder keeps any index within the six looks: 7 gives the maid, as 1 does.
const Model& townsfolk(int index) {
    static const std::array looks{&farmer, &maid, &lad, &goodwife, &elder, &lass};
    return *looks[index % looks.size()];
}

// There are seven dyes to six looks, so one index used for both runs through 42 pairs before
// repeating. Index 0 gives the farmer in blue, and 6 gives the farmer again but in green.
Colour townsfolk_dye(int index) {
    constexpr std::array dyes{palette::blue,   palette::pink,         palette::orange, palette::teal,
                              palette::yellow, palette::friend_light, palette::green};
    return dyes[index % dyes.size()];
}

// Goes straight to villager and not through townsperson, so it has neither the townsfolk's height
// nor their dyeable clothes.
const Model citizen_portrait{
    "town/citizen", [] {
        return villager(
            {.hair = Hair::cropped, .hat = Hat::straw, .hat_colour = palette::thatch, .trim = palette::leather});
    }};

const Model marketer{"town/marketer", [] {
                         // Starts from the idle clip and keeps its name, so the greeting is what
                         // plays when the figure idles.
                         Clip hail = idle_clip();
                         // The hold lifts the right arm by 125 degrees and the swing waves it
                         // about that pose. The idle's own tracks stay, so these come on top of
                         // them.
                         hail.tracks = hail.tracks + Tracks{hold("arm_r", {0, 0, 125}), swing("arm_r", {0, 0, 22}, 3),
                                                            swing("body", {0, 16, 0})};
                         return figure({.height = 1.1f,
                                        .build = Physique::stout,
                                        .hair = Hair::cropped,
                                        .beard = Beard::moustache,
                                        .hat = Hat::kerchief,
                                        .hat_colour = palette::cream,
                                        .clothes = palette::white,
                                        .apron = palette::cream,
                                        .dyed_clothes = true},
                                       {hail});
                     }};

// The sleeves have the colour of the skin, which makes the arms look bare.
const Model smith{"town/smith", [] {
                      return craftsman({.height = 1.1f,
                                        .build = Physique::brute,
                                        .skin = palette::skin_tan,
                                        .look = Look::stern,
                                        .beard = Beard::long_beard,
                                        .hair_colour = palette::hair_red,
                                        .clothes = palette::charcoal,
                                        .sleeves = palette::skin_tan,
                                        .apron = palette::leather},
                                       "Smith_hammer");
                  }};

const Model shipwright{"town/shipwright", [] {
                           return craftsman({.beard = Beard::short_beard,
                                             .hat = Hat::kerchief,
                                             .hat_colour = palette::friend_blue,
                                             .clothes = palette::white,
                                             .trim = palette::friend_blue,
                                             .trousers = palette::friend_dark},
                                            "ship_hammer");
                       }};

const Model trader{"town/trader", [] { return villager(merchant()); }};

// Gets just an idle and a riding clip, as it does not walk; the saddle height tells the figure how
// high it sits.
const Model seated_trader{"town/seated_trader", [] {
                              Figure driver = merchant();
                              driver.saddle_height = 0.62f;
                              return figure(driver, {idle_clip(), ride_clip()});
                          }};

const Model caravan_cart{
    "town/caravan_cart", [] {
        // The floor is 0.1 thick and centred 0.05 below the bed's height, so its top is level with
        // the bed and the boards stand on it. The beam is one of the two shafts, which run out
        // past the front of the bed.
        const Shape side = block({0.06f, 0.2f, 1.3f}, palette::wood_light).at(0.42f, cart_bed.y, 0) +
                           beam({0.3f, 0.42f, 0.5f}, {0.26f, 0.4f, 1.5f}, 0.055f, palette::wood_dark);
        ModelBuilder cart(box({0.9f, 0.1f, 1.3f}, palette::wood).at(0, cart_bed.y - 0.05f, 0) + side.mirrored() +
                          block({0.84f, 0.2f, 0.06f}, palette::violet).at(0, cart_bed.y, 0.62f).mirrored_z());
        constexpr Vec3 axle{0, 0.34f, -0.1f};
        // Both wheels are one part, turning together about the axle. The pivot and the wheels'
        // centres share the same height and depth; if they differed, the wheels would wobble as
        // they spin.
        cart.part("wheels", "root", axle, cart_wheel().at(axle + axis_x * 0.53f).mirrored());
        // The idle clip has no tracks, so a waiting cart stands still.
        return cart.clips({{.name = "Idle"},
                           {.name = "Run",
                            .length = 2.6f,
                            .when = "Run",
                            .tracks = {spin("wheels", axis_x), bob("root", 0.02f, 6)}}});
    }};

// The fruit is centred above the basket's rim at 0.16, so it shows as a heap.
const Model food_basket{"town/food_basket", [] {
                            return load(prism(6, 0.15f, 0.22f, 0.16f, palette::thatch) +
                                        ball(0.09f, palette::red, 5).at(0.08f, 0.19f, 0.04f) +
                                        ball(0.1f, palette::lime, 5).at(-0.08f, 0.2f, 0.03f) +
                                        gem(0.07f, 0.3f, palette::orange).at(0, 0.24f, -0.07f));
                        }};

const Model firewood{
    "town/firewood", [] {
        // A rolled log extends to one side of the origin, so it is moved back by half its length,
        // 0.62 / 2 = 0.31.
        const Shape log =
            cylinder(5, 0.075f, 0.62f, palette::bark).topped(palette::wood_light, 0.9f).rolled(90).at(0.31f, 0.07f, 0);
        // Two logs lie 0.14 apart, slightly less than their thickness of 0.15, so they touch. The
        // third rests in the groove between them, turned end for end.
        return load(log.row(2, {0, 0, 0.14f}) + log.flipped().at(0, 0.12f, 0));
    }};

// The glow applies to the two gems inside the brackets and not to the tray.
const Model gem_tray{"town/gem_tray", [] {
                         return load(tray() + (gem(0.1f, 0.32f, palette::sapphire).at(0.08f, 0.2f, 0) +
                                               gem(0.08f, 0.24f, palette::ruby).at(-0.09f, 0.17f, 0))
                                                  .glowing(0.4f));
                     }};

// Moved down by 0.22 of its height of 0.24, so that it hangs below the point it is carried by,
// with the rim just above.
const Model water_bucket{
    "town/water_bucket",
    [] { return load(prism(7, 0.13f, 0.18f, 0.24f, palette::wood).topped(palette::water).at(0, -0.22f, 0)); }};

const Model water_drop{"town/water_drop", [] { return load(box(Vec3{0.13f}, palette::cyan).glowing(0.3f)); }};
const Model cut_stone{"town/cut_stone", [] {
                          return load(block({0.38f, 0.24f, 0.26f}, palette::stone_light).jittered(0.025f));
                      }};

const Model ore_lumps{"town/ore_lumps", [] {
                          return load(tray() + blob(Vec3{0.13f}, palette::copper).at(0.07f, 0.17f, 0) +
                                      gem(0.1f, 0.18f, palette::iron).at(-0.1f, 0.15f, 0));
                      }};

const Model hot_ingot{"town/hot_ingot", [] {
                          return load(block({0.32f, 0.1f, 0.15f}, palette::lava).tapered(0.8f).glowing(0.8f));
                      }};
// Rolled to lie along x and then shifted by 0.25, so that the blade lies across the arms and not
// off to one side.
const Model sword_blank{"town/sword_blank", [] { return load(sword(1).rolled(90).at(0.25f, 0.08f, 0)); }};
const Model ship_plank{"town/ship_plank", [] { return load(block({0.95f, 0.06f, 0.22f}, palette::wood_light)); }};

// Only the white block takes the dye; the strap keeps its leather colour. The strap is slightly
// wider and taller than the bale, 0.355 against 0.34 and 0.27 against 0.26, so that it shows on
// the outside. Like the gold sack it does not go through load, so its foot shade is not turned
// off.
const Model cargo_bale{"town/cargo_bale", [] {
                           return block({0.34f, 0.26f, 0.4f}, palette::white, 0.04f).dyed() +
                                  block({0.355f, 0.27f, 0.05f}, palette::leather_dark);
                       }};

const Model gold_sack{
    "town/gold_sack", [] {
        // Each point is a radius and a height, from the foot up: the sack bulges to 0.23, narrows
        // to 0.17 at the neck, flares again and closes at a radius of 0. The point at 0.34 brings
        // its own gold colour in place of the canvas.
        return lathe(6, {{0.15f, 0}, {0.23f, 0.12f}, {0.17f, 0.28f}, {0.21f, 0.34f, palette::gold}, {0, 0.46f}},
                     palette::canvas);
    }};

}  // namespace models
