/*
 * Defines the animal models of the town, each a name paired with a function that builds it. The
 * four-legged ones come from shared descriptions, some passed through trotting to swap their run.
 * The chick and the duck share one skeleton and one set of clips from fowl, and differ in colours,
 * legs and final placing.
 */
#include "content/kit/four_legged.h"
#include "content/town/folk.h"

namespace models {
using namespace kit;
namespace {

/// A beast that only ever scurries goes too slowly to gallop: its run is its walk.
ModelData trotting(const FourLegged& beast) {
    // Needs a clip named "Walk", as the result of the search is used unchecked. It is copied, so
    // renaming it leaves the walk itself in place.
    ModelBuilder model = four_legged(beast);
    Clip trot = *model.build().clip("Walk");
    trot.name = trot.when = "Run";
    return model.clip(trot);
}

// Shapes and pivots are both given in the model's space: the head turns at a height of 0.27, below
// the centre of its ball at 0.37. The legs belong to the root, so in "Sit" they stay put while the
// body sinks by 0.05.
ModelBuilder fowl(Colour feathers, Colour head_colour, const Shape& legs) {
    const Shape face = spike({0, 0.36f, 0.17f}, {0, 0.345f, 0.3f}, 0.045f, palette::orange) +
                       gem(0.02f, 0.045f, palette::black).at(0.065f, 0.39f, 0.17f).mirrored();
    const Shape body = ball(0.16f, feathers, 7).scaled(1, 0.9f, 1.2f).at(0, 0.2f, 0) +
                       spike({0, 0.22f, -0.13f}, {0, 0.33f, -0.28f}, 0.07f, feathers);
    ModelBuilder bird(legs);
    bird.part("body", "root", {0, 0.15f, 0}, body);
    bird.part("head", "body", {0, 0.27f, 0.06f}, ball(0.11f, head_colour, 6).at(0, 0.37f, 0.09f) + face);
    bird.pair("wing", "body", {0.14f, 0.26f, 0},
              gem(0.08f, 0.24f, feathers.shaded(0.9f)).pitched(75).scaled(0.5f, 1, 1).at(0.16f, 0.21f, -0.02f));
    const Tracks waddle = Tracks{hop("root", 0.05f, 2), swing("body", {0, 0, 10})} + both(swing("wing", {0, 0, 25}, 2));
    return bird.clips({
        {.name = "Idle", .length = 2.2f, .tracks = {swing("head", {0, 35, 0}), squash("body", 0.04f, 2)}},
        {.name = "Walk", .length = 0.7f, .tracks = waddle},
        {.name = "Run", .length = 0.45f, .tracks = waddle},
        {.name = "Swim", .length = 1.2f, .tracks = {swing("body", {3, 8, 0}), bob("root", 0.015f, 2)}},
        {.name = "Sit",
         .length = 3,
         .tracks = {hold("body", {}, {0, -0.05f, 0}), hold("head", {22, 0, 0}), squash("body", 0.04f)}},
        {.name = "Eat",
         .length = 0.6f,
         .tracks = {hold("body", {32, 0, 0}), swing("body", {16, 0, 0}), hold("head", {25, 0, 0})}},
    });
}

}  // namespace

const Model ranch_cow{"town/cow", [] { return four_legged(cow()); }};
const Model farm_pig{"town/pig", [] { return four_legged(pig()); }};
const Model ranch_goat{"town/goat", [] { return trotting(goat()); }};

const Model ranch_horse{"town/horse", [] { return four_legged(horse()); }};

const Model cart_horse{"town/cart_horse", [] {
                           FourLegged dapple = horse();
                           dapple.coat = palette::cream;
                           dapple.saddle_cloth = palette::violet;
                           return trotting(dapple);
                       }};

const Model chick{"town/chick", [] {
                      return fowl(palette::yellow, palette::yellow,
                                  cylinder(3, 0.02f, 0.1f, palette::orange).at(0.06f, 0, 0).mirrored());
                  }};

// Has no legs and is lowered to float: the underside of its body, at 0.2 - 0.16 * 0.9 = 0.056,
// moves to -0.054 before the scaling, just below the model's origin.
const Model duck{"town/duck", [] {
                     return fowl(palette::white, palette::roof_green, {}).shift({0, -0.11f, 0}).scale(1.25f);
                 }};

}  // namespace models
