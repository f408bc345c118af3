/*
 * Builds the stump, the crab, the fliers and the gold chest out of simple solids and gives them
 * their clips. Shapes are drawn where they stand in the whole figure and handed to a builder with
 * the joint they turn about, so a shape and its joint must be moved together. Tracks find their
 * part by name: a pair "leg" answers to "leg_r" and "leg_l", and both() covers the two at once.
 * The moments of events and strikes are shares of the clip's length, not seconds.
 */
#include "content/enemies/enemy_models.h"
#include "content/kit/kit.h"

namespace models {
namespace {

using namespace kit;

/// A pair of slanted, shining eyes.
Shape glare(Vec3 right_eye, float size, Colour colour = palette::fire_light) {
    // Roll and yaw come before at(), while the box is still at the origin, so the eye turns on the
    // spot. Mirroring comes last and makes the left eye out of the finished right one.
    return box({size * 1.5f, size * 0.8f, size}, colour).glowing().rolled(20).yawed(25).at(right_eye).mirrored();
}

/// The right wing of a bat or a drake, from the origin.
Shape leather_wing(float span, Colour skin, Colour bones) {
    // Laid out for a span of 1, with the tip at x 1.
    const Vec3 wrist{0.5f, 0.16f, 0.22f}, tip{1, 0, 0.02f};
    // Scaling comes last, so the bones thicken with the span: at 0.3 the bone starts with a radius
    // of 0.0135 instead of 0.045.
    return (sheet(
                {wrist, tip, {0.74f, 0, -0.12f}, {0.66f, 0, -0.38f}, {0.38f, 0, -0.24f}, {0, 0, -0.36f}, {0, 0, 0.1f}},
                skin) +
            tube(3, {{{0, 0, 0.1f}, 0.045f}, {wrist, 0.04f}, {tip, 0}}, bones))
        .scaled(span);
}

// Needs a model with a pair named "wing". The count is beats in the whole clip, so the clip's
// length sets the pace: 4 beats in the drake's attack of 2.4 s take 0.6 s each, close to the 0.7 s
// of its idle. The body rises and falls once a beat, shifted by 0.3 of one.
Tracks wingbeats(int count) {
    return both(swing("wing", {0, 0, 42}, count)) + Tracks{drift("root", {0, 0.07f, 0}, count, 0.3f)};
}

}  // namespace

// The bark keeps its own colour; only the leaves and the tuft on each arm take the dye. The trunk
// starts at y 0.14, and the roots, which serve as legs, reach down to the ground.
const Model stump{
    "enemies/stump", [] {
        const Shape trunk =
            lathe(7, {{0.36f, 0.14f}, {0.28f, 0.34f}, {0.29f, 0.78f}, {0.23f, 0.79f, palette::wood_light}},
                  palette::bark)
                .jittered(0.02f)
                .mottled(0.08f);
        const Shape mouth = box({0.22f, 0.09f, 0.08f}, palette::black).at(0, 0.38f, 0.235f);
        const Shape leaves = blob({0.27f, 0.18f, 0.25f}, palette::white).at(0.1f, 0.93f, -0.08f) +
                             blob({0.18f, 0.14f, 0.18f}, palette::cream, 0, 0.12f, 1).at(-0.18f, 0.86f, -0.04f);
        // The tube's first point is also the joint given to pair() below. If the two drift apart,
        // the arm swings about a point outside its shoulder.
        const Shape arm =
            tube(4, {{{0.24f, 0.55f, 0}, 0.07f}, {{0.46f, 0.48f, 0.08f}, 0.055f}, {{0.5f, 0.6f, 0.36f}, 0.02f}},
                 palette::bark) +
            blob(Vec3{0.1f}, palette::white).dyed().at(0.52f, 0.6f, 0.12f);
        const Shape root = tube(4, {{{0.16f, 0.24f, 0}, 0.12f}, {{0.25f, 0.06f, 0.04f}, 0.09f}, {{0.33f, 0, 0.26f}, 0}},
                                palette::wood_dark);
        // The legs swing by opposite signs, 38 and -38, so one steps forward as the other goes
        // back, and the root bobs twice a cycle, once for each step. The blow falls halfway
        // through the attack, at 0.75 s of 1.5 s.
        return ModelBuilder(trunk + mouth + glare({0.12f, 0.58f, 0.23f}, 0.085f) + leaves.dyed())
            .pair("arm", "root", {0.24f, 0.55f, 0}, arm)
            .pair("leg", "root", {0.16f, 0.24f, 0}, root)
            .clip({.name = "Idle", .length = 1.8f, .tracks = {swing("root", {0, 0, 3})}})
            .clip({.name = "Run",
                   .length = 0.6f,
                   .when = "Run",
                   .tracks = {swing("leg_r", {38, 0, 0}), swing("leg_l", {-38, 0, 0}), swing("root", {0, 10, 8}),
                              bob("root", 0.06f, 2)}})
            .clip({.name = "Attack",
                   .length = 1.5f,
                   .when = "Attack",
                   .events = {{0.5f, "set_Attack"}},
                   .tracks = both(strike("arm", {{-90, 0, 0}, {25, 0, 0}})) +
                             Tracks{strike("root", {{-14, 0, 0}, {24, 0, 0}})}});
    }};

const Model crab_soldier{
    "enemies/crab_soldier", [] {
        const Shape shell = blob({0.44f, 0.24f, 0.34f}, palette::fire, 1, 0.05f)
                                .graded(palette::cream, palette::foe_red)
                                .at(0, 0.34f, 0);
        const Shape eye = limb({0.13f, 0.48f, 0.18f}, {0.16f, 0.7f, 0.22f}, 0.03f, 0.03f, palette::foe_red, 3) +
                          ball(0.08f, palette::white, 5).at(0.16f, 0.73f, 0.22f) +
                          gem(0.045f, 0.1f, palette::black).at(0.18f, 0.73f, 0.275f);
        const Shape claw = blob({0.16f, 0.15f, 0.19f}, palette::foe_red).at(0.46f, 0.42f, 0.36f) +
                           spike({0.46f, 0.5f, 0.44f}, {0.42f, 0.5f, 0.78f}, 0.09f, palette::orange, 3) +
                           spike({0.46f, 0.34f, 0.44f}, {0.42f, 0.38f, 0.7f}, 0.07f, palette::orange, 3);
        // Drawn once, straight out to the side. The turns of 5 and 35 degrees below go round the
        // middle of the body, so both feet stay on the ground, 0.66 out.
        const Shape leg =
            tube(3, {{{0.34f, 0.28f, 0}, 0.05f}, {{0.56f, 0.3f, 0}, 0.045f}, {{0.66f, 0, 0}, 0}}, palette::fire_dark);
        // Both sides take the same angles, not mirrored ones: one yaw carries the right and the
        // left legs opposite ways along z, so the sides step in turn. In the attack, the empty
        // third entry is the shift of the wind-up, so the claws only lunge, by 0.15, as they hit.
        return ModelBuilder(shell + eye.mirrored())
            .pair("claw", "root", {0.34f, 0.36f, 0.18f}, claw)
            .pair("legs", "root", {0.3f, 0.28f, 0}, leg.yawed(5) + leg.yawed(35))
            .clip({.name = "Idle", .length = 1.4f, .tracks = both(swing("claw", {8, 0, 0}))})
            .clip({.name = "Run",
                   .length = 0.35f,
                   .when = "Run",
                   .tracks = {swing("legs_r", {0, 22, 8}), swing("legs_l", {0, 22, 8}), swing("root", {0, 0, 5})}})
            .clip({.name = "Attack",
                   .length = 1.3f,
                   .when = "Attack",
                   .events = {{0.5f, "set_Attack"}},
                   .tracks = both(strike("claw", {{-60, 20, 0}, {10, -25, 0}, {}, {0, 0, 0.15f}}))});
    }};

const Model sky_drake{
    "enemies/sky_drake", [] {
        const Shape body =
            tube(6,
                 {{{0, 0.42f, -1}, 0},
                  {{0, 0.3f, -0.5f}, 0.09f},
                  {{0, 0.36f, -0.1f}, 0.24f},
                  {{0, 0.44f, 0.2f}, 0.2f},
                  {{0, 0.66f, 0.38f}, 0.12f}},
                 palette::foe_red)
                .graded(palette::orange, palette::foe_dark) +
            spike({0, 0.52f, -0.12f}, {0, 0.74f, -0.24f}, 0.07f, palette::bone, 3).row(2, {0, 0.1f, 0.26f}) +
            spike({0.15f, 0.26f, -0.1f}, {0.2f, -0.02f, -0.25f}, 0.1f, palette::foe_dark).mirrored();
        const Shape head = blob({0.22f, 0.19f, 0.22f}, palette::foe_red).at(0, 0.76f, 0.46f) +
                           box({0.22f, 0.15f, 0.28f}, palette::foe_red).at(0, 0.7f, 0.68f) +
                           glare({0.14f, 0.82f, 0.58f}, 0.07f) +
                           spike({0.11f, 0.88f, 0.42f}, {0.2f, 1.12f, 0.2f}, 0.055f, palette::horn).mirrored();
        // The head's strike is given 0.4 to fall together with "set_Magic", 0.96 s into the clip.
        // "breath_end" comes at 2.04 s, which leaves 1.08 s of breath; another clip length
        // stretches that in proportion.
        return ModelBuilder(body)
            .part("head", "root", {0, 0.62f, 0.36f}, head)
            .pair("wing", "root", {0.14f, 0.52f, 0.05f},
                  leather_wing(1.05f, palette::orange, palette::foe_dark).at(0.14f, 0.52f, 0.05f))
            .clip({.name = "Idle", .length = 0.7f, .tracks = wingbeats(1)})
            .clip({.name = "Attack",
                   .length = 2.4f,
                   .when = "Attack",
                   .events = {{0.4f, "set_Magic"}, {0.85f, "breath_end"}},
                   .tracks = wingbeats(4) + Tracks{strike("head", {{-35, 0, 0}, {30, 0, 0}}, 0.4f)}})
            .finish({.foot_shade = 0});
    }};

const Model vampire_bat{
    "enemies/vampire_bat", [] {
        const Shape body = ball(0.33f, palette::foe_night).at(0, 0.45f, 0) +
                           glare({0.14f, 0.52f, 0.26f}, 0.1f, palette::ruby) +
                           spike({0.16f, 0.66f, 0}, {0.32f, 1.08f, -0.04f}, 0.14f, palette::foe_purple).mirrored() +
                           spike({0.08f, 0.37f, 0.29f}, {0.08f, 0.18f, 0.3f}, 0.04f, palette::white, 3).mirrored();
        // The attack tips the whole body through the root, on top of the drift that wingbeats()
        // gives the same root. Five beats in 2 s make 0.4 s a beat, slightly quicker than the
        // idle's 0.45 s.
        return ModelBuilder(body)
            .pair("wing", "root", {0.26f, 0.48f, 0},
                  leather_wing(0.85f, palette::violet, palette::foe_night).at(0.26f, 0.48f, 0))
            .clip({.name = "Idle", .length = 0.45f, .tracks = wingbeats(1)})
            .clip({.name = "Attack",
                   .length = 2,
                   .when = "Attack",
                   .events = {{0.5f, "set_Magic"}},
                   .tracks = wingbeats(5) + Tracks{strike("root", {{-25, 0, 0}, {25, 0, 0}})}})
            .finish({.foot_shade = 0});
    }};

const Model bat_swarm{
    "enemies/bat_swarm", [] {
        ModelBuilder swarm;
        Tracks flutter;
        for (int i = 0; i < 3; ++i) {
            // The three stand at x -0.35, 0 and 0.35, with the middle one 0.2 higher.
            const Vec3 place{0.35f * float(i - 1), 0.2f * float(i % 2), 0.3f * noise(i)};
            const std::string bat = "bat" + std::to_string(i);
            // A bat is a single part, wings included, and its joint is its own place, so it
            // squashes about its body and not towards the swarm's origin. The roll of 25 degrees
            // gives the flat wings some height for the squash to work on.
            swarm.part(bat, "root", place,
                       (gem(0.09f, 0.2f, palette::foe_night) +
                        leather_wing(0.3f, palette::foe_purple, palette::black).rolled(25).mirrored())
                           .at(place));
            // Squashing twice a clip stands in for wingbeats. The phases 0, 1/3 and 2/3 keep the
            // bats out of step.
            flutter.push_back(squash(bat, 0.45f, 2, float(i) / 3));
            flutter.push_back(drift(bat, {0.05f, 0.12f, 0}, 1, float(i) / 3));
        }
        return swarm.clip({.name = "Idle", .length = 0.45f, .tracks = flutter}).finish({.foot_shade = 0}).build();
    }};

const Model gold_monster{
    "enemies/gold_monster", [] {
        const Shape tooth = cone(3, 0.06f, 0.14f, palette::white);
        const Shape coin = cylinder(7, 0.08f, 0.025f, palette::gold).glowing(0.3f);
        Shape chest = block({1, 0.46f, 0.7f}, palette::wood, 0.03f) +
                      block({0.12f, 0.48f, 0.74f}, palette::gold, 0.015f).at(0.4f, 0, 0).mirrored() +
                      tooth.row(5, {0.17f, 0, 0}).at(0, 0.45f, 0.3f) +
                      blob({0.42f, 0.16f, 0.27f}, palette::gold, 1, 0.2f).glowing(0.4f).at(0, 0.47f, -0.02f) +
                      tube(4, {{{0, 0.55f, 0.1f}, 0.09f}, {{0.05f, 0.52f, 0.42f}, 0.1f}, {{0.1f, 0.24f, 0.48f}, 0.04f}},
                           palette::pink);
        // The tilt comes first, about the coin's own middle; then the coin is pushed out beyond
        // the chest and turned round it. Steps of 26 degrees bring the last coin to 338, which
        // nearly closes the ring.
        for (int i = 0; i < 14; ++i)
            chest += coin.pitched(14 * noise(i)).at(0, 0.015f, 0.72f + 0.14f * noise(i, 1)).yawed(float(i) * 26);
        // The radius is the half depth, and width stretches the dome sideways: 0.37 times 1.42
        // gives a half width of 0.525, which fits the lid's rim of 1.04 by 0.74.
        const auto vault = [](float radius, float width, Colour colour) {
            return dome(radius, colour, 8).scaled(width, 0.9f, 1);
        };
        const Shape eye = ball(0.1f, palette::white, 6) + gem(0.055f, 0.13f, palette::black).at(0.02f, 0, 0.07f);
        // Built up from y 0, then raised by 0.46 to the top of the chest. The roll of 180 points
        // the teeth down, and six of them against the chest's five, equally spaced, fall between
        // the lower ones.
        const Shape lid =
            (block({1.04f, 0.1f, 0.74f}, palette::gold, 0.02f) + vault(0.37f, 1.42f, palette::wood).at(0, 0.09f, 0) +
             gem(0.09f, 0.22f, palette::ruby).glowing(0.6f).at(0, 0.46f, 0) + eye.at(0.22f, 0.25f, 0.25f).mirrored() +
             tooth.rolled(180).row(6, {0.17f, 0, 0}).at(0, 0, 0.31f))
                .at(0, 0.46f, 0);
        // The lid is hinged at the chest's upper back edge. The swing of 13 adds to the held -28,
        // so the lid comes no nearer to shut than -15.
        return ModelBuilder(chest)
            .part("lid", "root", {0, 0.46f, -0.35f}, lid)
            .clip({.name = "Idle",
                   .length = 1.2f,
                   .tracks = {hold("lid", {-28, 0, 0}), swing("lid", {13, 0, 0}), squash("root", 0.04f)}});
    }};

}  // namespace models
