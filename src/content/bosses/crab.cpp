/*
 * Builds the crab boss in two colourings, along with its laser pearl, waterspout and tidal wave.
 * One set of shape functions takes a Colours, so both crabs have the same body, bones and clips.
 * Shapes are placed in the model's own space and hung on named bones; the track functions address
 * those bones by the same names, with _r or _l for the side. clips() then layers the leg motion,
 * the claw motion and the blows into whole actions.
 */
#include "content/bosses/boss_models.h"
#include "content/bosses/boss_parts.h"

using namespace kit;

namespace {

struct Colours {
    Colour shell, limbs, plates, belly, eyes;
    float glow;  ///< of its spikes
    Colour spikes;
};

// Filled by position, so the order has to match the fields of Colours. Swapping two fields of the
// same type would still compile and would switch their tints. A glow of 0 leaves the spikes unlit.
constexpr Colours calm{rgb(0xb02c44), rgb(0xff7a3c), palette::foe_dark, palette::cream, palette::yellow, 0,
                       palette::horn};
constexpr Colours berserk{palette::foe_night, rgb(0xd82a3a), palette::black, palette::fire_light,
                          palette::laser,     0.9f,          palette::fire};

constexpr Vec3 middle{0, 1.9f, 0};
// Used both to draw the arm and as the pivots of the arm and claw, so moving a point here keeps
// shape and joint together.
constexpr Vec3 shoulder{1.9f, 1.7f, 1.1f}, elbow{3.3f, 1.5f, 1.7f}, wrist{3.1f, 1.6f, 2.7f};
// Read by the build, the walk and the death alike, so each leg that is built is also moved.
constexpr int leg_pairs = 3;

Shape thorn(const Colours& c, Vec3 from, Vec3 tip, float radius) {
    return spike(from, tip, radius, c.spikes, 5).glowing(c.glow);
}

Shape carapace(const Colours& c) {
    Shape shape = lathe(10,
                        {{1.2f, -0.95f},
                         {2.2f, -0.55f},
                         {2.5f, -0.1f, c.plates},
                         {2.85f, 0.05f},
                         {2.8f, 0.3f, c.shell},
                         {2.35f, 0.85f},
                         {1.4f, 1.25f},
                         {0, 1.4f}},
                        c.belly)
                      .mottled(0.05f);
    // Five thorns a side, from 48 to 138 degrees, which leaves the front free for eyes and mouth.
    // The one at 92 is the longest, at 3.9 instead of 3.45.
    for (const float yaw : {48.f, 70.f, 92.f, 114.f, 138.f})
        shape += thorn(c, {0, 0.2f, 2.55f}, {0, 0.65f, yaw == 92 ? 3.9f : 3.45f}, 0.3f).yawed(yaw).mirrored();
    const Shape barnacle =
        lathe(6, {{0.26f, 0}, {0.17f, 0.3f, palette::charcoal}, {0.08f, 0.2f}}, palette::stone_light);
    for (int index = 0; index < 9; ++index)
        shape += barnacle.scaled(1 + 0.3f * noise(index))
                     .pitched(28)
                     .at(0, 0.85f, 2.1f + 0.2f * noise(index, 2))
                     .yawed(40.f * float(index) + 22);
    // The round shell is squashed to an oval only now, so thorns and barnacles are squashed with
    // it and stay on its surface.
    return shape.scaled(1, 1, 0.8f).at(middle);
}

/// The great whelk on its back.
Shape conch(const Colours& c) {
    Shape shape;
    float radius = 1.65f, y = 0;
    // The height is advanced before the radius shrinks, so each step uses the whorl just placed:
    // radii 1.65, 1.155, 0.81, 0.57 at heights 0, 1.19, 2.02, 2.60. A coil is 0.8 of its radius
    // tall but the step is 0.72, so neighbours overlap and no gap shows.
    for (int whorl = 0; whorl < 4; ++whorl, y += radius * 0.72f, radius *= 0.7f) {
        const Shape coil = lathe(9,
                                 {{0.75f, 0, palette::foe_purple},
                                  {0.95f, 0.16f, palette::cream},
                                  {1, 0.45f, palette::pink},
                                  {0.85f, 0.64f, palette::cream},
                                  {0.5f, 0.8f}},
                                 palette::cream);
        shape += (coil + thorn(c, {0, 0.45f, 0.85f}, {0, 0.8f, 1.4f}, 0.16f).ring(7))
                     .scaled(radius)
                     .rolled(7)
                     .yawed(70.f * float(whorl))
                     .at(0, y, 0);
    }
    // The loop leaves y at about 3.01, one step above the last whorl, and the cone starts 0.1
    // lower to close the top. The tilt comes after, so the stack leans as one piece.
    return (shape + cone(6, 0.32f, 1, palette::gold).at(0, y - 0.1f, 0)).pitched(-24).at(0, 2.7f, -0.6f);
}

/// The prongs of coral that cradle a laser.
Shape coral() {
    // Measured down from the laser's place, which puts the cup at height 4. The prongs rise by
    // 0.75 and so end level with the laser's middle.
    const Vec3 cup = models::crab_laser_place - axis_y * 0.75f;
    const Shape prong = tube(5, {{{}, 0.17f}, {{0, 0.2f, 0.45f}, 0.13f}, {{0, 0.75f, 0.6f}, 0}}, palette::teal);
    return tube(6, {{{1.5f, 2.7f, 0.3f}, 0.42f}, {{1.85f, 3.4f, 0.35f}, 0.26f}, {cup, 0.24f}},
                palette::teal.shaded(0.8f)) +
           prong.ring(4).yawed(45).at(cup);
}

/// About the wrist, pointing along +z; the fixed finger is the lower one.
Shape claw(const Colours& c) {
    Shape shape =
        blob({0.85f, 1.05f, 1.3f}, c.limbs, 1, 0.05f).at(0, 0.1f, 0.9f) +
        tube(6, {{{0, -0.35f, 1.5f}, 0.62f}, {{0, -0.6f, 2.4f}, 0.45f, c.belly}, {{0, -0.1f, 3.3f}, 0}}, c.limbs) +
        hoop(8, 0.62f, 0.2f, c.plates).pitched(90).at(0, 0, -0.15f);
    for (const float z : {2.1f, 2.5f, 2.85f}) shape += spike({0, -0.35f, z}, {0, 0.12f, z}, 0.16f, palette::white);
    for (const float z : {0.3f, 0.85f, 1.4f}) shape += thorn(c, {0.6f, 0.45f, z}, {1.3f, 1, z - 0.1f}, 0.24f);
    return shape;
}

// Laid out in the same space as claw(), with the wrist at the origin, so both can go through the
// same placement and still meet.
Shape pincer(const Colours& c) {
    Shape shape = tube(
        6, {{{0, 0.55f, 1.3f}, 0.55f}, {{0, 1.15f, 2.2f}, 0.5f}, {{0, 0.95f, 3}, 0.33f, c.belly}, {{0, 0.2f, 3.5f}, 0}},
        c.limbs);
    for (const float z : {2.3f, 2.7f}) shape += spike({0, 0.85f, z}, {0, 0.35f, z}, 0.16f, palette::white);
    return shape;
}

// Grows from the hip at the origin out along +x. The foot ends at -1.45 and the hips are set at a
// height of 1.45, so the feet just touch the ground.
Shape leg(const Colours& c) {
    constexpr Vec3 knee{1.5f, 0.75f, 0}, ankle{2.3f, -0.3f, 0};
    return limb({}, knee, 0.28f, 0.22f, c.shell, 6) + ball(0.3f, c.plates, 6).at(knee) +
           tube(6, {{knee, 0.22f}, {ankle, 0.25f, c.belly}, {{2.35f, -1.45f, 0}, 0}}, c.limbs) +
           thorn(c, knee, knee + Vec3{0.25f, 0.8f, 0}, 0.2f);
}

// The one source of these names for both building and moving the legs; a mismatch would leave a
// track without its bone.
std::string leg_name(int index) {
    return "leg" + std::to_string(index);
}

// Each pair runs a third of a cycle after the one before, and the left leg 0.1 after the right, so
// no two legs step together. More steps in the same length look faster: 1 for idling, 3 for
// walking.
Tracks scuttling(int steps) {
    Tracks tracks{bob("body", 0.12f, 2), swing("body", {0, 2, 2})};
    for (int index = 0; index < leg_pairs; ++index) {
        tracks.push_back(swing(leg_name(index) + "_r", {0, 7, 7}, steps, float(index) / 3));
        tracks.push_back(swing(leg_name(index) + "_l", {0, 7, 7}, steps, float(index) / 3 + 0.1f));
    }
    return tracks + both(swing("eye", {5, 10, 4})) + both(swing("mandible", {0, 16, 0}, 4));
}

// The pincer is held open at -16 and swings by 13 around that, so it works between about -29 and
// -3 and does not shut through the lower finger.
Tracks snapping() {
    return both(hold("arm", {-6, 8, 0})) + both(swing("arm", {6, 4, 0})) + both(swing("pincer", {13, 0, 0}, 2)) +
           both(hold("pincer", {-16, 0, 0}));
}

// Shared by the strikes and by the events of both hammer blows, so the hit is reported as the claw
// lands.
constexpr float blow_at = 0.62f;

/// Raises a claw high, open, and brings it down.
Tracks hammering(const std::string& side) {
    return {strike("arm" + side, {{-88, 0, 0}, {12, 0, 0}, {0, 0.7f, 0}}, blow_at),
            strike("claw" + side, {.wind_up = {-14, 0, 0}, .hit = {8, 0, 0}}, blow_at),
            strike("pincer" + side, {.wind_up = {-42, 0, 0}, .hit = {12, 0, 0}}, blow_at)};
}

/// Draws a claw back, and scoops the sea forward with it. `side` is 1 for the right claw and -1 for the left.
Tracks scooping(float side) {
    const std::string suffix = side > 0 ? "_r" : "_l";
    // The sign mirrors the sideways turns: the right arm goes from 75 to -25, the left from -75 to
    // 25. The time 0.55 is repeated in the events "Wave1" and "Wave2" and has to change along with
    // them.
    return {strike("arm" + suffix, {{-35, 75 * side, 0}, {-20, -25 * side, 0}, {}, {0, 0, 0.6f}}, 0.55f),
            strike("pincer" + suffix, {.wind_up = {-40, 0, 0}, .hit = {-25, 0, 0}}, 0.55f),
            strike("body", {.wind_up = {-6, 22 * side, 8 * side}, .hit = {4, -16 * side, 0}}, 0.55f)};
}

std::vector<Clip> clips() {
    // The body sinks by 1 while the legs splay by 55 degrees, so it comes down between them.
    Tracks slump{settle("body", {0.5f, {8, 0, 6}, {0, -1, 0}}, 0.15f)};
    for (int index = 0; index < leg_pairs; ++index)
        slump = slump + both(settle(leg_name(index), {0.7f, {0, 0, 55}}, 0.2f));
    // The strings in these clips are what callers ask for, "wavw2" included, so they have to stay
    // letter for letter. Each action adds the leg motion first and the blow on top, which keeps
    // the legs busy throughout.
    return {
        {.name = "Idle", .length = 2.4f, .tracks = scuttling(1) + snapping()},
        {.name = "walk", .length = 2.4f, .when = "walk", .tracks = scuttling(3) + snapping()},
        deed("Rise", 2.4f, {}, rising(6) + scuttling(5) + hammering("_r") + hammering("_l")),
        deed("OneHand", 2.4f, {{blow_at, "OneHand_Attack"}},
             scuttling(1) + hammering("_l") +
                 Tracks{strike("body", {.wind_up = {-10, -8, -10}, .hit = {8, 8, 4}}, blow_at)},
             "OneHand"),
        deed("Twohand", 3, {{blow_at, "Twohand_Attack"}},
             scuttling(2) + hammering("_r") + hammering("_l") +
                 Tracks{strike("body", {{-24, 0, 0}, {10, 0, 0}, {0, 0.9f, -0.3f}, {0, -0.3f, 0.4f}}, blow_at)},
             "Twohand"),
        // It faces the castle, so its left claw is on the side of high x.
        deed("wave1", 1.8f, {{0.55f, "Wave1"}}, scuttling(2) + scooping(-1), "wave1"),
        deed("wavw2", 1.8f, {{0.55f, "Wave2"}}, scuttling(2) + scooping(1), "wavw2"),
        dying(slump + both(settle("eye", {0.6f, {75, 30, 0}})) + both(settle("arm", {0.6f, {-8, 35, 0}})) +
              both(settle("pincer", {0.8f, {-35, 0, 0}}))),
    };
}

ModelData build_crab(const Colours& c) {
    constexpr Vec3 stalk{0.6f, 2.5f, 1.6f}, eye{0.8f, 3.95f, 2.1f}, mandible{0.6f, 1.65f, 1.85f};
    // Claw and pincer share this placement. The pincer's root at {0, 0.55, 1.3}, scaled by 0.92
    // and yawed by -22, comes to about {-0.45, 0.51, 1.11} from the wrist, which is where its
    // hinge is set below. Change the scale or the yaw and that hinge has to follow.
    const auto on_wrist = [](const Shape& shape) { return shape.scaled(0.92f).yawed(-22).at(wrist); };
    ModelBuilder crab;
    // Each bone names its parent: the pincer rides on the claw, the claw on the arm and the arm on
    // the body, so a swing of the arm carries the whole limb.
    crab.part("body", "root", middle,
              carapace(c) + conch(c) + coral().mirrored() +
                  box({1.1f, 0.5f, 0.4f}, palette::foe_dark, 0.1f).at(0, 1.6f, 1.8f))
        .pair("eye", "body", stalk,
              limb(stalk, eye, 0.24f, 0.18f, c.limbs) + glaring_eye(c.eyes, c.plates).scaled(0.55f).at(eye))
        .pair("mandible", "body", mandible,
              tube(5, {{mandible, 0.26f}, {{0.62f, 1.45f, 2.4f}, 0.2f}, {{0.1f, 1.35f, 2.65f}, 0}}, palette::horn))
        .pair("arm", "body", shoulder,
              tube(6, {{shoulder, 0.5f}, {elbow, 0.44f}, {wrist, 0.48f}}, c.limbs) + ball(0.6f, c.plates).at(elbow) +
                  thorn(c, elbow, elbow + Vec3{1, 0.5f, -0.3f}, 0.28f))
        .pair("claw", "arm", wrist, on_wrist(claw(c)))
        .pair("pincer", "claw", wrist + Vec3{-0.45f, 0.5f, 1.1f}, on_wrist(pincer(c)));
    for (int index = 0; index < leg_pairs; ++index) {
        // The hips step back and inwards, from x 2, z 0.2 to x 1.5, z -1.2, while the yaw grows
        // from 2 to 50 degrees, which fans the legs out.
        const Vec3 hip{2 - 0.25f * float(index), 1.45f, 0.2f - 0.7f * float(index)};
        crab.pair(leg_name(index), "body", hip, leg(c).yawed(2 + 24.f * float(index)).at(hip));
    }
    return crab.clips(clips());
}

ModelData build_tornado() {
    constexpr int bands = 7;
    ModelBuilder tornado;
    Tracks whirl;
    for (int band = 0; band < bands; ++band) {
        // Height runs from 0 to 6/7, and the radius grows faster the higher it gets: 0.2 at the
        // foot, about 1.01 at the top band.
        const float height = float(band) / bands, radius = 0.2f + 0.7f * height * height + 0.35f * height;
        const std::string bone = "band" + std::to_string(band);
        const Shape coil =
            prism(7, radius, radius * 1.3f + 0.1f, 0.62f, palette::water.mixed(palette::foam, band % 2 ? 0.9f : 0.45f));
        tornado.part(bone, "root", {},
                     coil.mottled(0.12f, band)
                         .jittered(0.08f, band)
                         .translucent(0.65f)
                         .glowing(0.45f)
                         .at(0.12f * noise(band), 4.4f * height, 0));
        // Dividing whole numbers gives 4, 4, 4, 3, 3, 3, 2 turns from foot to top. Whole turns
        // bring each band back to its start, so the loop has no jump. The sideways sway grows with
        // height.
        whirl =
            whirl + Tracks{spin(bone, axis_y, float(4 - band / 3)), drift(bone, {0.45f * height, 0, 0.2f}, 1, height)};
    }
    return tornado.clip({.name = "Whirl", .length = 1.6f, .tracks = whirl}).finish({.foot_shade = 0});
}

ModelData build_wave() {
    const Outline curl{{-3, 0},      {-1.6f, 0.7f}, {-0.7f, 2}, {0.2f, 2.7f}, {1.2f, 2.5f},
                       {1.6f, 1.8f}, {0.8f, 1.8f},  {0.5f, 1},  {1.3f, 0}};
    Shape wave;
    for (int index = 0; index < 7; ++index) {
        // The outline is drawn in x and y; the yaw turns its curl towards +z and the thickness
        // along x.
        const Shape slice = extrude(curl, 1.4f, palette::water).yawed(-90).graded(palette::water_deep, palette::cyan) +
                            blob({0.9f, 0.5f, 0.8f}, palette::foam, 0, 0.2f, index).at(0, 2.55f, 0.9f);
        // Slices 1.4 wide stand 1.28 apart, so they overlap and no gap opens where heights differ.
        // Seven of them, centred by index - 3, span about 9.1.
        wave += slice.scaled(1, 1 + 0.15f * noise(index), 1).at(1.28f * float(index - 3), 0, 0.3f * noise(index, 3));
    }
    return ModelBuilder(wave.glowing(0.35f)).finish({.foot_shade = 0});
}

}  // namespace

namespace models {

// The lambdas bind the colouring, because build_crab takes an argument while a Model is given a
// builder without one.
const Model crab{"bosses/crab", [] { return build_crab(calm); }};
const Model berserk_crab{"bosses/crab_berserk", [] { return build_crab(berserk); }};
const Model waterspout{"bosses/waterspout", build_tornado};
const Model tidal_wave{"bosses/tidal_wave", build_wave};
const Model laser_pearl{"bosses/laser_pearl", [] {
                            // A glowing pearl in a bone setting, its lens facing the wall.
                            const Shape setting = hoop(10, 0.44f, 0.07f, palette::bone) +
                                                  hoop(10, 0.44f, 0.07f, palette::bone).pitched(90);
                            return ball(0.42f, palette::ruby, 12).glowing() + setting +
                                   gem(0.16f, 0.22f, palette::white, 8).pitched(90).at(0, 0, 0.4f).glowing();
                        }};

}  // namespace models
