/*
 * Builds the slimes and ghosts. slime_wearing and ghost_wearing own the body, the face and the
 * Idle, Run and Attack clips, and a model differs from its neighbours by the gear and timing it
 * passes in. The body is near white and marked as dyed, while face and gear keep their own
 * colours, so one model can serve a whole set of slime colours. slime_dye gives the shade for
 * each.
 */
#include "content/enemies/enemy_models.h"
#include "content/kit/kit.h"

// `none` falls through to the ghost's shade. So would a colour newly added to the enum, and
// because of the default the compiler won't warn of the missing case.
Colour slime_dye(Slime_colour colour) {
    switch (colour) {
        case Slime_colour::red: return rgb(0xf5483f);
        case Slime_colour::blue: return rgb(0x4a72f5);
        case Slime_colour::green: return rgb(0x22c46a);
        case Slime_colour::pink: return rgb(0xff86cf);
        case Slime_colour::purple: return rgb(0xa04ee8);
        case Slime_colour::black: return rgb(0x4c4860);
        case Slime_colour::cyan: return rgb(0x56e4f0);
        case Slime_colour::yellow: return rgb(0xffdc3c);
        default: return palette::ghost;
    }
}

namespace models {
namespace {

using namespace kit;

constexpr Colour jelly_top{1, 1, 1};
constexpr Colour jelly_foot{0.78f, 0.76f, 0.84f};

/// The eyes stand well out and apart, so that the side view sees them too.
Shape scowl(float y, float z) {
    const Shape eye = ball(0.14f, palette::white, 6).glowing(0.6f) +
                      decal(circle_outline(6, 0.062f), palette::black).at(-0.005f, -0.005f, 0.128f) +
                      box({0.22f, 0.04f, 0.07f}, palette::black).rolled(20).at(0, 0.115f, 0.06f);
    // Turned about its own centre first, then moved out. The other way round, the yaw would swing
    // the eye round the body. The mirrored copy tilts its brow the opposite way, which makes the
    // frown.
    return eye.yawed(22).at(0.165f, y, z).mirrored();
}

Shape jelly() {
    const Shape drop =
        lathe(8, {{0.38f, 0}, {0.5f, 0.14f}, {0.47f, 0.36f}, {0.31f, 0.58f}, {0.1f, 0.7f}, {0, 0.84f}}, jelly_top);
    const Shape mouth = decal({{-0.1f, 0.03f}, {0.1f, 0.03f}, {0, -0.06f}}, palette::black).at(0, 0.21f, 0.462f);
    // Only the drop is dyed, before eyes and mouth are added, so those stay black and white on a
    // slime of any colour.
    return drop.without_faces(-axis_y).graded(jelly_foot, jelly_top).dyed() + scowl(0.39f, 0.34f) + mouth;
}

// Crouch, leap, land, and back to the rest pose that the first and last keys share. Each squash in
// height is paid for in width, which keeps the volume about the same: 1.25 * 0.65 * 1.2 is 0.98.
// The event's 0.5 matches the key where the leap reaches furthest, so move the two together.
Clip pounce(float period) {
    const Track lunge{"root",
                      {{0},
                       {.at = 0.35f, .turn = {-10, 0, 0}, .move = {0, 0, -0.12f}, .scale = {1.25f, 0.65f, 1.2f}},
                       {.at = 0.5f, .turn = {28, 0, 0}, .move = {0, 0.3f, 0.4f}, .scale = {0.85f, 1.3f, 0.85f}},
                       {.at = 0.7f, .move = {0, 0, 0.1f}, .scale = {1.15f, 0.8f, 1.15f}},
                       {1}}};
    return {.name = "Attack", .length = period, .when = "Attack", .events = {{0.5f, "set_Attack"}}, .tracks = {lunge}};
}

ModelData slime_wearing(const Shape& gear, float hop_length = 0.62f, float period = 2) {
    // The first and last keys are the same squashed landing, so the loop has no jump in it.
    const Track bounce{"root",
                       {{.at = 0, .scale = {1.2f, 0.72f, 1.2f}},
                        {.at = 0.25f, .move = {0, 0.16f, 0}, .scale = {0.88f, 1.22f, 0.88f}},
                        {.at = 0.55f, .move = {0, 0.28f, 0}},
                        {.at = 0.85f, .scale = {0.94f, 1.1f, 0.94f}},
                        {.at = 1, .scale = {1.2f, 0.72f, 1.2f}}}};
    // Gear joins the body in the root part, so the clips squash and throw both as one.
    return ModelBuilder(jelly() + gear)
        .clip({.name = "Idle", .length = 1.3f, .tracks = {squash("root", 0.08f)}})
        .clip({.name = "Run", .length = hop_length, .when = "Run", .speed = "Run_speed", .tracks = {bounce}})
        .clip(pounce(period))
        .finish({.variation = 0.025f, .foot_shade = 0.08f});
}

Shape horns(float size) {
    // Scaled before it is placed, so the horn's root stays at the same spot on the head for any
    // size.
    return tube(4, {{{0, 0, 0}, 0.085f}, {{0.15f, 0.1f, 0.02f}, 0.065f}, {{0.17f, 0.32f, 0.08f}, 0}}, palette::horn)
        .scaled(size)
        .at(0.24f, 0.52f, 0)
        .mirrored();
}

Shape fangs() {
    return spike({0.13f, 0.12f, 0.46f}, {0.15f, 0.29f, 0.53f}, 0.05f, palette::white, 3).mirrored();
}

Shape back_spikes(Colour colour) {
    return spike({0, 0.55f, -0.12f}, {0, 1.05f, -0.25f}, 0.14f, colour) +
           spike({0.2f, 0.45f, -0.16f}, {0.46f, 0.82f, -0.3f}, 0.11f, colour).mirrored() +
           spike({0, 0.32f, -0.36f}, {0, 0.58f, -0.72f}, 0.11f, colour);
}

Shape crown() {
    const Shape point = cone(4, 0.075f, 0.2f, palette::gold) + gem(0.035f, 0.07f, palette::white).at(0, 0.21f, 0);
    // The body's radius at y 0.61 is about 0.26, which the band of 0.24 to 0.27 just fits. The
    // tilt comes before the lift, so the crown leans about its own base.
    return (prism(8, 0.24f, 0.27f, 0.13f, palette::gold) + point.ring(6, 0.22f).at(0, 0.11f, 0) +
            dome(0.2f, palette::foe_dark).at(0, 0.12f, 0) +
            gem(0.05f, 0.12f, palette::emerald).glowing(0.6f).at(0, 0.07f, 0.25f).ring(4))
        .pitched(-8)
        .at(0, 0.61f, 0);
}

Shape royal_cape() {
    const Shape fur = blob({0.11f, 0.08f, 0.11f}, palette::white);
    // A closed ring, flattened and pushed back until its front is inside the body. At y 0.3 it
    // reaches z 0.25 in front, where the body reaches about 0.48, and z -0.59 behind, so it shows
    // at the sides and back.
    Shape cape = lathe(8, {{0.57f, 0.02f}, {0.52f, 0.3f}, {0.38f, 0.5f}}, palette::foe_purple)
                     .scaled(1, 1, 0.8f)
                     .at(0, 0, -0.17f);
    // Nine tufts from 80 to 280 degrees, even about the back at 180, which leaves the front free
    // for the face.
    for (int turn = 80; turn <= 280; turn += 25) cape += fur.at(0, 0.5f, 0.41f).yawed(float(turn));
    return cape;
}

ModelData ghost_wearing(const Shape& gear) {
    const Shape sheet = lathe(8, {{0.36f, 0.2f}, {0.35f, 0.5f}, {0.33f, 0.72f}, {0.2f, 0.92f}, {0, 0.98f}}, jelly_top) +
                        spike({0, 0.24f, 0.24f}, {0, -0.04f, 0.3f}, 0.14f, jelly_top, 3).ring(6);
    const Shape face = gem(0.085f, 0.22f, palette::black, 5).at(0.16f, 0.66f, 0.26f).mirrored() +
                       gem(0.07f, 0.16f, palette::black, 5).at(0, 0.44f, 0.3f);
    const Shape arm = spike({0.28f, 0.48f, 0.05f}, {0.48f, 0.5f, 0.42f}, 0.11f, jelly_top);
    const Tracks waving = both(swing("arm", {18, 0, 10}));
    // The arm's pivot repeats the point where its spike starts, so it waves from the shoulder;
    // change both together. As a separate part it also needs its own dye and glow to match the
    // sheet.
    return ModelBuilder(sheet.leaning(0, 0.06f).dyed().glowing(0.35f) + face.at(0, 0, 0.04f) + gear)
        .pair("arm", "root", {0.28f, 0.48f, 0.05f}, arm.dyed().glowing(0.35f))
        .clip({.name = "Idle", .length = 1.6f, .tracks = waving + Tracks{bob("root", 0.14f)}})
        .clip({.name = "Run",
               .length = 1.2f,
               .when = "Run",
               .speed = "Run_speed",
               .tracks = waving + Tracks{bob("root", 0.2f), hold("root", {12, 0, 0}), swing("root", {0, 0, 8})}})
        .clip(pounce(2.1f))
        .finish({.foot_shade = 0});
}

}  // namespace

const Model slime{"enemies/slime", [] { return slime_wearing({}); }};

const Model horned_slime{"enemies/horned_slime", [] { return slime_wearing(horns(1)); }};

const Model iron_slime{
    "enemies/iron_slime", [] {
        return slime_wearing(
            lathe(7, {{0.45f, 0.53f}, {0.33f, 0.6f}, {0.25f, 0.8f}, {0.06f, 0.88f}, {0, 1.1f}}, palette::iron)
                .pitched(-8)
                .at(0, 0, 0.03f));
    }};

const Model crystal_slime{"enemies/crystal_slime",
                          [] { return slime_wearing(back_spikes(palette::dark_light).glowing(0.5f)); }};

// The spikes are scaled about the model's origin, so 0.85 also draws their roots inward: the top
// one starts at y 0.47 instead of 0.55. The longer hop and attack make the brute slower than the
// small slimes.
const Model brute_slime{
    "enemies/brute_slime",
    [] { return slime_wearing(horns(1.35f) + fangs() + back_spikes(palette::bone).scaled(0.85f), 0.85f, 3); }};

const Model king_slime{
    "enemies/king_slime", [] {
        // Half a moustache, from the middle out to a point. It starts at y 0.27, above the mouth,
        // and is mirrored when the king is put together.
        const Shape moustache =
            tube(4, {{{0, 0.27f, 0.47f}, 0.035f}, {{0.16f, 0.23f, 0.47f}, 0.05f}, {{0.33f, 0.3f, 0.43f}, 0}},
                 palette::white);
        return slime_wearing(crown() + royal_cape() + moustache.mirrored(), 1.1f, 3.6f);
    }};

const Model ghost{"enemies/ghost", [] { return ghost_wearing({}); }};

const Model hooded_ghost{
    "enemies/hooded_ghost", [] {
        return ghost_wearing(
            lathe(7, {{0.52f, 0.82f}, {0.26f, 0.9f}, {0, 1.4f}}, palette::foe_night).leaning(0, -0.2f).at(0, 0, 0.05f));
    }};

}  // namespace models
