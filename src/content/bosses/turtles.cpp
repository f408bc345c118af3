/*
 * Builds three turtles from one recipe that takes its colours, glow, crest and size from a Turtle.
 * The turtle function calls the shape functions, hangs their results on named bones and adds a set
 * of clips that the three share. Legs, neck and tail hang from the body, and head and jaw follow
 * the neck, so a turn of the body carries them all. The clips address bones by name, which ties
 * them to the names given in turtle.
 */
#include "content/bosses/boss_models.h"
#include "content/bosses/boss_parts.h"
#include "content/kit/props.h"

using namespace kit;

namespace {

// The models below fill this by position, so the order of the fields matters: two swapped colours
// would still compile. A glow of 0 must be written out to reach the crest, while size may be left
// to its default.
struct Turtle {
    Colour hide, seams, plates, rim, spikes, eyes;
    float glow = 0;  ///< of the seams and the spikes
    Shape crest;     ///< stands on top of the shell
    float size = models::turtle_scale;
};

constexpr Vec3 middle{0, 1, 0};
constexpr Vec3 shell_radii{1.85f, 1.55f, 2.15f};
constexpr Vec3 collar{0, 1.1f, 1.7f}, skull{0, 1.75f, 2.95f};

/// Stands a shape on the shell, so many degrees down from its top and round from its front.
Shape on_shell(const Shape& shape, float down, float round) {
    // Works on a unit sphere and stretches it to the shell last, so the angles need no correction
    // for the oval form. With down 90 and round 0 the shape lands at z 0.93, then at 0.93 * 2.15 =
    // 2.0. The stretch also widens the shape itself.
    return shape.at(0, 0.93f, 0).pitched(down).yawed(round).scaled(shell_radii);
}

Shape shell(const Turtle& t) {
    // This dome lies under the plates, and what shows between them forms the seams.
    Shape shape = dome(1, t.seams, 12).scaled(shell_radii * 0.98f).glowing(t.glow);
    const Shape plate = lathe(6, {{0.34f, -0.06f}, {0.33f, 0.06f}, {0.2f, 0.13f}}, t.plates);
    const Shape spiked = plate + cone(5, 0.14f, 0.42f, t.spikes).glowing(t.glow * 0.7f).at(0, 0.1f, 0);
    // The top plate has no spike because the crest stands there.
    shape += on_shell(plate, 0, 0);
    for (int index = 0; index < 6; ++index)
        shape += on_shell(spiked.shaded(1 + 0.08f * noise(index)), 37, 60.f * float(index) + 30);
    for (int index = 0; index < 10; ++index)
        shape += on_shell(plate.scaled(0.9f, 1, 0.85f).shaded(0.9f + 0.08f * noise(index, 1)), 70, 36.f * float(index));
    const Shape rim = lathe(14, {{0.7f, -0.45f}, {0.98f, -0.2f, t.rim}, {1.13f, -0.08f}, {1.12f, 0.1f}, {0.95f, 0.2f}},
                            palette::cream);
    shape += rim.scaled(shell_radii.x, 1.2f, shell_radii.z);
    // Mirrored into ten spikes. The ring stays open for 45 degrees either side of the front, where
    // the neck comes out, and for 18 either side of the back, above the tail.
    for (const float round : {45.f, 75.f, 105.f, 135.f, 162.f})
        shape +=
            spike({0, 0, 1.05f}, {0, 0.15f, 1.4f}, 0.13f, palette::horn).yawed(round).scaled(shell_radii).mirrored();
    return (shape + t.crest.at(0, shell_radii.y - 0.05f, 0)).at(middle);
}

Shape head(const Turtle& t) {
    const Shape beak =
        tube(5, {{{0, -0.05f, 0.35f}, 0.46f}, {{0, -0.05f, 0.85f}, 0.32f}, {{0, -0.52f, 1.05f}, 0}}, palette::horn);
    const Shape horn =
        tube(5, {{{0.35f, 0.35f, -0.1f}, 0.2f}, {{0.6f, 0.7f, -0.4f}, 0.14f}, {{0.6f, 1.15f, -0.45f}, 0}}, t.spikes)
            .glowing(t.glow * 0.7f);
    const Shape eye = glaring_eye(t.eyes, t.hide.shaded(0.65f)).scaled(0.27f).yawed(32).at(0.44f, 0.2f, 0.42f);
    return (box({1.25f, 0.95f, 1.3f}, t.hide, 0.28f) + beak + (eye + horn).mirrored() +
            lathe(6, {{0.42f, 0}, {0.25f, 0.16f}}, t.plates).at(0, 0.45f, 0))
        .at(skull);
}

Shape jaw(const Turtle& t) {
    const Shape tusk = spike({0.36f, 0, 0.42f}, {0.46f, 0.42f, 0.5f}, 0.1f, palette::white);
    return (box({1, 0.3f, 1.25f}, t.hide.mixed(palette::cream, 0.6f), 0.1f).topped(palette::foe_dark, 0.9f) +
            tusk.mirrored())
        .at(skull + Vec3{0, -0.55f, 0.2f});
}

/// About the ground below its hip.
Shape leg(const Turtle& t) {
    // Positive x points away from the body; the pair call supplies the opposite leg.
    const Shape claw = spike({0, 0.16f, 0.4f}, {0, 0, 0.9f}, 0.15f, palette::horn);
    return tube(7,
                {{{-0.35f, 1.1f, 0}, 0.45f},
                 {{0.05f, 0.7f, 0}, 0.55f},
                 {{0.1f, 0.25f, 0.05f}, 0.46f, t.hide.shaded(0.8f)},
                 {{0.1f, 0, 0.08f}, 0.6f}},
                t.hide)
               .mottled(0.08f) +
           claw.row(3, {0.3f, 0, 0}).at(0.1f, 0, 0);
}

Shape tail(const Turtle& t) {
    constexpr Vec3 club{0, 1.15f, -3.5f};
    return tube(6, {{{0, 0.9f, -1.8f}, 0.45f}, {{0, 0.7f, -2.8f}, 0.28f}, {club, 0.18f}}, t.hide) +
           (ball(0.42f, t.plates, 6) + cone(4, 0.16f, 0.75f, t.spikes).pitched(90).ring(5) +
            cone(4, 0.16f, 0.75f, t.spikes))
               .at(club);
}

Tracks breathing() {
    return {bob("body", 0.05f), swing("neck", {3, 9, 0}), swing("head", {-2, 8, 0}, 1, 0.2f),
            swing("tail", {0, 16, 0})};
}

Tracks plodding() {
    // Legs on a diagonal swing together: foreleg_r with hindleg_l, and foreleg_l with hindleg_r.
    return {swing("foreleg_r", {24, 0, 0}), swing("foreleg_l", {-24, 0, 0}), swing("hindleg_r", {-22, 0, 0}),
            swing("hindleg_l", {22, 0, 0}), swing("body", {0, 3, 3})};
}

std::vector<Clip> clips() {
    constexpr float at = 0.6f;
    // The legs hang from the body, so the hind legs turn by 34 to cancel its -34 and stay upright
    // while the front rears up.
    const Tracks stamping = Tracks{strike("body", {{-34, 0, 0}, {6, 0, 0}, {0, 0.85f, -0.3f}, {0, 0, 0.3f}}, at),
                                   strike("jaw", {.wind_up = {35, 0, 0}}, at),
                                   strike("neck", {.wind_up = {10, 0, 0}, .hit = {14, 0, 0}}, at)} +
                            both(strike("foreleg", {.wind_up = {-45, 0, 10}}, at)) +
                            both(strike("hindleg", {.wind_up = {34, 0, 0}}, at));
    // Shrinks a limb to a quarter by 0.2, holds it until 0.7 and restores it by 0.9. The hold
    // spans the whole spin in the leap, which ends at 0.6.
    const auto tucked = [](std::string bone) {
        return Track{std::move(bone),
                     {{0}, {.at = 0.2f, .scale = Vec3{0.25f}}, {.at = 0.7f, .scale = Vec3{0.25f}}, {0.9f}}};
    };
    // The body does the jump and the landing squash while the root does the spin, so neither
    // disturbs the other's keys. The full turn is cut into steps of 120 degrees because 360 alone
    // is the same pose as 0. The steps take 0.1, 0.12 and 0.18, so the spin slows towards the
    // landing.
    const Tracks leaping =
        Tracks{{"body",
                {{0},
                 {0.2f, {}, {0, -0.4f, 0}},
                 {0.46f, {}, {0, 2.8f, 0}},
                 {at, {}, {0, -0.5f, 0}, {1.1f, 0.85f, 1.1f}},
                 {0.9f}}},
               {"root", {{0.2f}, {0.3f, {0, 120, 0}}, {0.42f, {0, 240, 0}}, {at, {0, 360, 0}}}, true},
               tucked("neck"),
               tucked("tail")} +
        both(tucked("foreleg")) + both(tucked("hindleg"));
    const Tracks roaring{strike("neck", {{22, 0, 0}, {-42, 0, 0}, {0, 0, -0.4f}, {0, 0.2f, 0.2f}}, at),
                         strike("jaw", {.hit = {42, 0, 0}}, at),
                         strike("tail", {.wind_up = {70, 0, 0}, .hit = {-14, 0, 0}}, at),
                         strike("body", {{7, 0, 0}, {-9, 0, 0}, {0, -0.25f, 0}, {0, 0.2f, 0}}, at)};
    // At 90 degrees the turtle stands on its side, where the rim reaches 1.13 * 1.85 = 2.09 from
    // the centre. The lift of 1.6 on top of the resting height of 1 gives 2.6, which clears the
    // ground. The last three keys rock it from 172 to 155 and back to 165.
    const Tracks overturned = Tracks{{"body",
                                      {{0},
                                       {0.3f, {0, 0, 90}, {0, 1.6f, 0}},
                                       {0.55f, {0, 0, 172}, {0, 0.45f, 0}},
                                       {0.75f, {0, 0, 155}, {0, 0.5f, 0}},
                                       {1, {0, 0, 165}, {0, 0.45f, 0}}}},
                                     settle("neck", {0.9f, {-14, 20, 0}}),
                                     settle("jaw", {0.6f, {30, 0, 0}})} +
                              both(settle("foreleg", {0.8f, {-20, 0, 25}})) +
                              both(settle("hindleg", {0.8f, {20, 0, 25}}));
    return {
        {.name = "Idle", .length = 2.6f, .tracks = breathing()},
        {.name = "Run", .length = 1.5f, .when = "Run", .tracks = breathing() + plodding()},
        deed("Rise", 2, {}, rising(4) + roaring),
        deed("Attack1", 1.8f, {{at, "Toutle_Attack1"}}, stamping),
        deed("Attack2", 1.8f, {{at, "Toutle_Attack2"}}, leaping),
        deed("Attack3", 1.8f, {{at, "Toutle_Attack3"}}, roaring),
        dying(overturned),
    };
}

ModelData turtle(const Turtle& t) {
    constexpr Vec3 fore{1.5f, 0, 1.25f}, hind{1.5f, 0, -1.2f};
    // Starts 0.3 behind the collar and ends at the skull's centre, so both open ends stay buried
    // when the neck bends.
    const Shape neck = tube(7, {{collar - axis_z * 0.3f, 0.62f}, {{0, 1.3f, 2.35f}, 0.5f}, {skull, 0.45f}}, t.hide);
    ModelBuilder model;
    // The jaw turns about a point 0.5 behind and 0.1 above its own centre, so it opens like a
    // hinge. Fore and hind legs use the same shape, and their pivots sit at hip height, 1 above
    // the ground.
    model.part("body", "root", middle, shell(t))
        .part("neck", "body", collar, neck)
        .part("head", "neck", skull, head(t))
        .part("jaw", "head", skull + Vec3{0, -0.45f, -0.3f}, jaw(t))
        .part("tail", "body", {0, 0.9f, -1.8f}, tail(t))
        .pair("foreleg", "body", fore + Vec3{-0.3f, 1, 0}, leg(t).at(fore))
        .pair("hindleg", "body", hind + Vec3{-0.3f, 1, 0}, leg(t).at(hind));
    return model.clips(clips()).scale(t.size);
}

Shape volcano() {
    // The base reaches 0.2 below the origin so that it sinks into the curved shell. The glow
    // further down covers the lava alone, not the rock.
    const Shape mountain = lathe(8, {{0.95f, -0.2f}, {0.6f, 0.45f}, {0.48f, 0.95f}}, palette::basalt).jittered(0.06f);
    const Shape flow =
        tube(4, {{{0, 0.95f, 0.38f}, 0.13f}, {{0.05f, 0.45f, 0.57f}, 0.1f}, {{0, -0.1f, 0.9f}, 0.05f}}, palette::lava);
    return mountain +
           (flow.ring(3).yawed(50) + dome(0.42f, palette::fire_light).scaled(1, 0.4f, 1).at(0, 0.93f, 0)).glowing();
}

}  // namespace

namespace models {

const Model moss_turtle{
    "bosses/turtle_moss", [] {
        return turtle({rgb(0xc9a24e), palette::foe_dark, rgb(0xb4503a), palette::wood_dark, palette::horn,
                       palette::lightning, 0,
                       blob({0.7f, 0.3f, 0.8f}, palette::moss, 1) + crystals(1.2f, palette::emerald, 2)});
    }};
const Model frost_turtle{
    "bosses/turtle_frost", [] {
        return turtle({rgb(0x6fa8b4), palette::foe_night, palette::foe_purple, palette::slate, palette::ice_light,
                       palette::ruby, 0, blob({0.7f, 0.3f, 0.8f}, palette::snow, 1) + crystals(1.3f, palette::ice, 5)});
    }};
// Lava seams with a glow of 1 light the gaps between the plates; the spikes get 0.7 of it.
const Model big_turtle{"bosses/turtle_big", [] {
                           return turtle({rgb(0xa84a38), palette::lava, palette::basalt, palette::black,
                                          palette::fire_light, palette::fire_light, 1, volcano(), big_turtle_scale});
                       }};

}  // namespace models
