/*
 * Builds the siege engines and the arrow, bolt and rock. Every engine starts from cart(), which
 * returns an open builder that already holds the wheels and the Idle and Run clips; the catapult,
 * ram and tower functions add a body and moving parts, and the models at the end choose colours,
 * sizes and periods. Event moments are shares of the clip, as are the moments in its tracks, so
 * the two must be changed together.
 */
#include "content/enemies/enemy_models.h"
#include "content/kit/gear.h"

namespace models {
namespace {

using namespace kit;

/// Two rails on four wheels, which turn while "Run" is set.
ModelBuilder cart(float half_width, float front, float back, float wheel, Colour timber) {
    // The roll lays the wheel's axis along x, with the hub pointing outwards. Mirroring then adds
    // the left wheel, so an axle with both its wheels is one part.
    const Shape wheels = (cylinder(7, wheel, 0.12f, palette::wood_dark) + cone(4, wheel * 0.4f, 0.26f, palette::iron))
                             .rolled(-90)
                             .at(half_width + 0.07f, 0, 0)
                             .mirrored();
    // An axle lies one wheel radius above the ground and one in from the end of the rails, so the
    // wheels touch y 0 and end flush with the rails. With front 0.8 and wheel 0.26 it is at z
    // 0.54.
    const Vec3 front_axle{0, wheel, front - wheel}, back_axle{0, wheel, back + wheel};
    ModelBuilder engine(beam({half_width, wheel, back}, {half_width, wheel, front}, 0.15f, timber).mirrored() +
                        box({half_width * 2, 0.12f, 0.14f}, timber).at(0, wheel, front - 0.1f));
    engine.part("front", "root", front_axle, wheels.at(front_axle))
        .part("back", "root", back_axle, wheels.at(back_axle))
        .clip({.name = "Idle"})
        .clip({.name = "Run",
               .length = 1.1f,
               .when = "Run",
               .tracks = {spin("front", axis_x), spin("back", axis_x), swing("root", {0, 0, 1.5f}, 2)}});
    return engine;
}

// The flag streams towards -z, behind the engine. Its sway is fixed while the hoisted corner is
// still at the origin, so that corner stays on the pole when the flag is moved to the top.
Shape pennant(Vec3 foot, float height, Colour colour) {
    const Shape flag = sheet({{0, 0, 0}, {0, -0.14f, -0.5f}, {0, -0.32f, 0}}, colour).swaying_from({});
    return (cylinder(3, 0.025f, height, palette::wood_dark) + flag.at(0, height, 0)).at(foot);
}

// Faces +z, with the middle of the cranium at the origin, so at() places that and the jaw hangs
// below. Scaling comes last and keeps the proportions.
Shape horned_skull(float size) {
    return (blob({0.5f, 0.45f, 0.45f}, palette::bone) + box({0.5f, 0.3f, 0.4f}, palette::bone).at(0, -0.38f, 0.16f) +
            box({0.22f, 0.22f, 0.2f}, palette::black).at(0.2f, 0, 0.33f).mirrored() +
            spike({0.35f, 0.2f, 0}, {0.85f, 0.75f, 0.1f}, 0.15f, palette::horn, 3).mirrored())
        .scaled(size);
}

// The share of the attack at which the arm lets go; the track, the recoil and the "Fire" events
// all take it from here. It must stay below 0.41, or the key 0.04 after it would pass the next one
// at 0.45.
constexpr float throw_moment = 0.25f;

/// The cup of the lowered arm lies 1.2 behind the middle, where the rock rests.
ModelBuilder catapult(Colour timber, Colour cloth, const Shape& load, float period, std::vector<ClipEvent> events) {
    const Vec3 hinge{0, 0.3f, 0.05f};
    const Shape frame = (beam({0.36f, 0.25f, 0.2f}, {0.36f, 1, 0.2f}, 0.13f, timber) +
                         beam({0.36f, 0.25f, 0.7f}, {0.36f, 0.9f, 0.22f}, 0.1f, timber))
                            .mirrored() +
                        box({0.9f, 0.2f, 0.2f}, cloth).at(0, 1, 0.2f) + horned_skull(0.3f).at(0, 0.45f, 0.75f) +
                        pennant({0.36f, 1, 0.2f}, 0.55f, cloth);
    // The load is part of the arm's shape and swings with it.
    const Shape arm = beam(hinge, {0, 0.14f, -1.05f}, 0.12f, palette::wood_light) +
                      prism(6, 0.16f, 0.28f, 0.17f, palette::iron_dark).at(0, 0.05f, -1.2f) + load.at(0, 0.2f, -1.2f);
    // The second key repeats the rest pose, which keeps the arm still until the throw; without it
    // the arm would start to rise at once. It then whips upright in 0.04 of the clip, 0.2 s at a
    // period of 5, and is down again by 0.8.
    const Track hurl{"arm",
                     {{0}, {throw_moment}, {throw_moment + 0.04f, {92, 0, 0}}, {0.45f, {86, 0, 0}}, {0.8f}, {1}}};
    ModelBuilder engine = cart(0.36f, 0.75f, -0.85f, 0.25f, timber);
    engine.add(frame)
        .part("arm", "root", hinge, arm)
        .clip({.name = "Attack",
               .length = period,
               .when = "Attack",
               .events = std::move(events),
               .tracks = {hurl, recoil("root", {5, 0, 0}, {}, throw_moment)}});
    return engine;
}

/// The rock flies for two seconds, and is back only after that.
ModelData rock_catapult(Colour timber, Colour cloth, float period) {
    // From "Fire" to "Reload" is 0.6 of the period: 3 s at 5, and 2.52 s at 4.2. A period under
    // about 3.4 s would bring the rock back before its two seconds of flight are over. The arm is
    // already down when "Reload" comes at 0.85.
    return catapult(timber, cloth, {}, period, {{throw_moment, "Fire"}, {0.85f, "Reload"}});
}

// The head is drawn about its own origin, which lands just ahead of the log's front end, so it has
// to reach back a little to meet the wood.
ModelData ram(Colour timber, Colour roof, const Shape& head) {
    // The iron ribs and the spikes on the ridge share the spacing of 0.72, so a spike stands on
    // each rib.
    const Shape shed = beam({0.4f, 0.25f, 0}, {0.4f, 0.85f, 0}, 0.11f, timber).mirrored().row(2, {0, 0, 1.2f}) +
                       wedge({1.15f, 0.5f, 1.6f}, roof).at(0, 0.82f, 0) +
                       wedge({1.2f, 0.54f, 0.12f}, palette::iron_dark).row(3, {0, 0, 0.72f}).at(0, 0.81f, 0) +
                       cone(4, 0.07f, 0.25f, palette::bone).row(3, {0, 0, 0.72f}).at(0, 1.3f, 0);
    const Shape log = limb({0, 0.55f, -1}, {0, 0.55f, 0.95f}, 0.16f, 0.18f, palette::bark, 6) + head.at(0, 0.6f, 1.08f);
    // The log slides without turning: back by 0.45 and slightly up, then 0.4 forward. Strike,
    // recoil and event share the moment 0.6, which is 1.44 s in. The event is spelt with a small
    // a, unlike the creatures' "set_Attack".
    return cart(0.4f, 0.8f, -0.8f, 0.26f, timber)
        .add(shed)
        .part("log", "root", {0, 0.55f, 0}, log)
        .clip({.name = "Attack",
               .length = 2.4f,
               .when = "Attack",
               .events = {{0.6f, "set_attack"}},
               .tracks = {strike("log", {.wind_up_move = {0, 0.08f, -0.45f}, .hit_move = {0, 0, 0.4f}}, 0.6f),
                          recoil("root", {-3, 0, 0}, {0, 0, -0.08f}, 0.6f)}});
}

// Stands on y 0, so at() places its foot. The slime's colour is built in and does not follow a dye
// on the engine.
Shape passenger(Slime_colour colour) {
    return dome(0.26f, slime_dye(colour), 6).scaled(1, 1.4f, 1) +
           gem(0.06f, 0.12f, palette::white).at(0.12f, 0.17f, 0.18f).mirrored();
}

// Needs a part "gate" hinged at its lower edge. Turning by 88 degrees brings the top forward and
// down until the gate is nearly level, and ClipEnd::hold keeps it there when the 0.8 s are over.
Clip opening_gate() {
    return {.name = "Gate",
            .length = 0.8f,
            .end = ClipEnd::hold,
            .when = "Gate",
            .tracks = {settle("gate", {1, {88, 0, 0}})}};
}

ModelData tower(Colour timber, Colour cloth, float height) {
    // The upper works are placed from here, so a taller tower only stretches its walls: 3.6 gives
    // a deck at 3.05, and 4.6 one at 4.05.
    const float deck = height - 0.55f;
    // The taper brings the half width from 0.8 down to 0.62 at the deck, and the corner beams lean
    // in from 0.8 to 0.63 to follow it. Change these together.
    Shape body = block({1.6f, deck - 0.4f, 1.6f}, timber).tapered(0.78f).at(0, 0.4f, 0) +
                 block({1.7f, 0.35f, 1.7f}, palette::wood_dark, 0.04f).at(0, deck, 0) +
                 block({0.34f, 0.3f, 0.2f}, timber).row(3, {0.66f, 0, 0}).ring(4, 0.75f).at(0, deck + 0.35f, 0) +
                 beam({0.8f, 0.4f, 0.8f}, {0.63f, deck, 0.63f}, 0.16f, palette::wood_dark).ring(4) +
                 passenger(Slime_colour::red).scaled(1.8f).at(0, deck + 0.35f, 0) +
                 pennant({-0.6f, deck + 0.35f, -0.6f}, 1.2f, cloth) + horned_skull(0.55f).at(0, 1, 0.85f);
    // The bands narrow with the walls and stand slightly proud of them: at 0.33 of the deck's
    // height a band is 1.57 wide, where the wall of the lower tower is about 1.52.
    for (float share : {0.33f, 0.62f})
        body += block({1.68f - 0.34f * share, 0.12f, 1.68f - 0.34f * share}, palette::iron_dark).at(0, deck * share, 0);
    body += extrude(symmetric({{0, -1.5f}, {0.36f, -1.2f}, {0.36f, 0}}), 0.05f, cloth)
                .yawed(90)
                .at(0.8f, deck, 0)
                .mirrored();
    // The gate is 1.15 high, so when shut it ends 0.05 below the deck.
    const Vec3 hinge{0, deck - 1.2f, 0.76f};
    return cart(0.82f, 1, -1, 0.4f, palette::wood_dark)
        .add(body)
        .part("gate", "root", hinge,
              (block({0.95f, 1.15f, 0.1f}, cloth) +
               block({1, 0.1f, 0.14f}, palette::iron).row(2, {0, 0.6f, 0}).at(0, 0.52f, 0))
                  .at(hinge))
        .clip(opening_gate());
}

}  // namespace

const Model enemy_catapult{"enemies/catapult", [] { return rock_catapult(palette::wood, palette::foe_red, 5); }};

const Model fire_catapult{"enemies/fire_catapult", [] { return rock_catapult(palette::basalt, palette::lava, 4.2f); }};

const Model slime_catapult{"enemies/slime_catapult", [] {
                               // Drawn on the arm, where the rock catapults pass an empty load and
                               // leave the cup bare.
                               const Shape load = passenger(Slime_colour::green).scaled(1.2f);
                               // "Fire" comes at 0.29, when the arm is upright, rather than at the
                               // start of the swing. The final scale takes in the whole engine, so
                               // the cup lies 1.8 behind the middle instead of 1.2.
                               return catapult(palette::wood, palette::foe_purple, load, 4,
                                               {{throw_moment + 0.04f, "Fire"}})
                                   .scale(1.5f)
                                   .build();
                           }};

const Model battering_ram{"enemies/battering_ram",
                          [] { return ram(palette::wood, palette::foe_red, horned_skull(0.5f)); }};

const Model iron_ram{"enemies/iron_ram", [] {
                         // Pitching by 90 points the cone along +z. The shift cancels the 0.05 by
                         // which ram() raises a head above the log's axis and sinks the base into
                         // the log's end: it starts at z 0.88, and the log ends at 0.95.
                         const Shape drill = cone(6, 0.3f, 0.6f, palette::steel).pitched(90).at(0, -0.05f, -0.2f);
                         return ram(palette::iron_dark, palette::foe_purple, drill);
                     }};

const Model enemy_ballista{
    "enemies/ballista", [] {
        const Vec3 tip{0.85f, 0.72f, 0.2f};
        // One limb and half of the drawn string are mirrored into a whole bow; the stock is added
        // afterwards, so it is not doubled. All of it is one part, so the string does not move by
        // itself and the shot shows only as recoil.
        const Shape bow =
            (tube(4, {{{0, 0.72f, 0.58f}, 0.09f}, {{0.5f, 0.72f, 0.5f}, 0.075f}, {tip, 0.04f, palette::bone}},
                  palette::foe_red) +
             beam(tip, {0, 0.74f, -0.45f}, 0.03f, palette::rope))
                .mirrored() +
            box({0.2f, 0.14f, 1.5f}, palette::wood_light).at(0, 0.66f, 0);
        return cart(0.34f, 0.62f, -0.62f, 0.23f, palette::wood)
            .add(block({0.55f, 0.4f, 0.45f}, palette::wood_dark).tapered(0.5f).at(0, 0.22f, 0) +
                 pennant({-0.34f, 0.25f, -0.55f}, 1.1f, palette::foe_red))
            .part("bow", "root", {0, 0.62f, 0}, bow)
            .clip({.name = "Attack",
                   .length = 2.6f,
                   .when = "Attack",
                   .events = {{0.35f, "Fire"}, {0.85f, "Reload"}},
                   .tracks = {recoil("bow", {-10, 0, 0}, {0, 0, -0.22f}, 0.35f)}})
            .build();
    }};

const Model slime_carrier{
    "enemies/slime_carrier", [] {
        const Shape vat = lathe(8,
                                {{0.5f, 0.3f},
                                 {0.66f, 0.6f, palette::iron_dark},
                                 {0.67f, 0.7f, palette::foe_purple},
                                 {0.6f, 1.05f, palette::iron},
                                 {0.66f, 1.12f}},
                                palette::foe_purple);
        const Shape crew = passenger(Slime_colour::green).at(0.25f, 0, 0.2f) +
                           passenger(Slime_colour::pink).at(-0.26f, 0, 0.12f) +
                           passenger(Slime_colour::yellow).scaled(1.25f).at(0, 0, -0.24f);
        const Vec3 hinge{0, 0.3f, 0.72f};
        ModelBuilder carrier = cart(0.52f, 0.85f, -0.85f, 0.28f, palette::wood);
        // The crew is a part of its own with its joint at y 1.1, near the vat's rim, so its squash
        // works from there and not from the ground. This Run lists the wheel spins again beside
        // that squash, and leaves out the sway that cart() gives the root.
        return carrier.add(vat + pennant({0, 0.3f, -0.8f}, 1.5f, palette::foe_red))
            .part("crew", "root", {0, 1.1f, 0}, crew.at(0, 1.1f, 0))
            .part("gate", "root", hinge,
                  (block({0.8f, 0.7f, 0.08f}, palette::wood) + horned_skull(0.32f).at(0, 0.4f, 0.1f)).at(hinge))
            .clip({.name = "Run",
                   .length = 1.1f,
                   .when = "Run",
                   .tracks = {spin("front", axis_x), spin("back", axis_x), squash("crew", 0.18f, 2)}})
            .clip(opening_gate())
            .build();
    }};

const Model siege_tower{"enemies/siege_tower", [] { return tower(palette::wood, palette::foe_red, 3.6f); }};

const Model great_siege_tower{"enemies/great_siege_tower",
                              [] { return tower(palette::slate, palette::foe_purple, 4.6f); }};

const Model enemy_arrow{"enemies/arrow", [] { return arrow(palette::foe_red).scaled(1.3f); }};

// Length lies along z, so the bolt is 3 times as thick as an arrow but only 2.2 times as long.
const Model enemy_bolt{"enemies/bolt", [] { return arrow(palette::foe_red).scaled(3, 3, 2.2f); }};

const Model enemy_rock{"enemies/rock", [] { return blob(Vec3{0.25f}, palette::white, 0, 0.18f).dyed(); }};

}  // namespace models
