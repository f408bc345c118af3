/*
 * Builds the dragons from Winged descriptions: sizes, colours and small shapes for the horns,
 * spine, tail, head and body. winged() turns such a description into a figure, and clips() gives
 * it its movements. The six grown breeds share one list of clips and one ModelSet, whose builder
 * picks the breed by its element; the small dragon is a Model of its own with shorter clips and a
 * breath. A clip with a `when` belongs to the bool of that name, and one without it is the resting
 * clip or is played by name.
 */
#include "content/allies/dragons.h"

#include "content/kit/model_set.h"
#include "content/kit/props.h"
#include "content/kit/winged.h"

namespace models {
using namespace kit;

namespace {

/// The gold collar that marks a dragon as the castle's own.
Shape collar(Colour jewel, float girth = 1) {
    // Hoop and jewel are made round the origin, so scaling comes first: `girth` then changes the
    // collar's width but not its tilt or its place on the neck. A dragon with a girth of its own
    // passes a similar figure here, 1.22 for the rock dragon's 1.25, or the collar would sink into
    // the neck or stand off it.
    return (hoop(6, 0.245f, 0.07f, palette::gold) + gem(0.07f, 0.17f, jewel).glowing(0.8f).at(0, -0.04f, 0.26f))
        .scaled(girth)
        .pitched(38)
        .at(0, 0.28f, 0.42f);
}

Winged electric_dragon() {
    // The flat zigzag is drawn once, standing on the origin, and reused at three sizes. As a spine
    // it is yawed by 90 to show its face to the side; on the tail it is yawed by 45, so that it is
    // not edge-on from the front or from the side.
    const Shape bolt =
        extrude(
            {{-0.07f, 0}, {0.06f, 0}, {0.02f, 0.17f}, {0.14f, 0.15f}, {0.04f, 0.5f}, {0.03f, 0.28f}, {-0.09f, 0.3f}},
            0.06f, palette::lightning)
            .glowing(0.8f);
    return {.wing_size = 1.2f,
            .girth = 0.9f,
            .hide = palette::friend_blue,
            .belly = palette::lightning_light,
            .wings = palette::lightning,
            .horns = palette::lightning,
            .wing_glow = 0.55f,
            .horn = bolt.turned({-22, 40, -10}),
            .spine = bolt.scaled(0.55f).yawed(90),
            .tail_tip = bolt.scaled(1.2f).yawed(45),
            .on_body = collar(palette::lightning, 0.9f)};
}

Winged fire_dragon() {
    // Designated initialisers have to follow the order in which Winged declares its fields. Fields
    // left out, here the horns and the spine among others, keep the defaults of Winged.
    return {.wing_size = 1.15f,
            .hide = palette::red,
            .belly = palette::fire_light,
            .wings = palette::orange,
            .wing_glow = 0.5f,
            .tail_tip = flame(0.55f),
            .on_head = flame(0.36f).pitched(-35).at(0, 0.17f, -0.02f),
            .on_body = collar(palette::ruby)};
}

Winged ice_dragon() {
    // The shard is lifted before it is scaled or turned, so both act about a point near its foot.
    // Scaling by 1.25 also raises its middle from 0.14 to 0.175, which keeps the foot planted the
    // same way at each size.
    const Shape shard =
        gem(0.075f, 0.5f, palette::ice).graded(palette::ice_dark, palette::white).glowing(0.5f).at(0, 0.14f, 0);
    return {.wing_size = 1.15f,
            .hide = palette::ice_light,
            .belly = palette::ice,
            .wings = palette::ice,
            .horns = palette::ice_dark,
            .eyes = palette::sapphire,
            .wing_glow = 0.45f,
            .horn = shard.scaled(1.25f).turned({-30, 0, -12}) + shard.scaled(0.8f).turned({-45, 0, -55}),
            .spine = shard.scaled(0.7f),
            .tail_tip = crystals(0.5f, palette::ice),
            .on_head = shard.scaled(0.45f).pitched(12).at(0, 0.04f, 0.4f),
            .on_body = collar(palette::sapphire)};
}

Winged poison_dragon() {
    // The star is drawn upright, then tilted back and set behind the head, where it stands as a
    // frill.
    const Shape frill = blade(star_outline(7, 0.5f, 0.34f), 0.12f, palette::violet).pitched(-18).at(0, 0.05f, -0.2f);
    const Shape sac = ball(0.1f, palette::poison_light, 6).glowing(0.7f);
    return {
        .wing_size = 1.05f,
        .hide = palette::poison_dark.mixed(palette::poison, 0.4f),
        .belly = palette::poison_light,
        .wings = palette::violet,
        .horns = palette::poison_light,
        .eyes = palette::orange,
        .wing_glow = 0.35f,
        .horn = spike({}, {0.04f, 0.26f, 0.04f}, 0.06f, palette::poison_light),
        .spine = sac.scaled(0.9f) + cone(4, 0.04f, 0.22f, palette::violet),
        .tail_tip = sac.scaled(1.6f).at(0, 0.1f, 0) + spike({0, 0.15f, 0}, {0, 0.5f, 0.14f}, 0.07f, palette::violet),
        .on_head = frill,
        .on_body = collar(palette::emerald)};
}

Winged rock_dragon() {
    // Lowered a little so that the base sinks into the back and no gap shows under the roughened
    // edge.
    const Shape crag =
        prism(5, 0.15f, 0.06f, 0.23f, palette::rock).jittered(0.02f).topped(palette::moss).at(0, -0.04f, 0);
    // Pitching by 90 lays the cone along +z, so the ring of five points outwards. With its foot at
    // 0.17 and a length of 0.16 a stud reaches 0.33, about 0.1 beyond the ball of radius 0.23 that
    // it sits on at the tail.
    const Shape stud = cone(4, 0.06f, 0.16f, palette::horn).pitched(90).ring(5, 0.17f);
    // The horn is a tube through five points: it goes out and up, drops beside the head and comes
    // forward, like a ram's. The radius of 0 at the last point closes it to a tip. On the body,
    // one lump of rock at x 0.33 is mirrored to give both shoulders.
    return {.girth = 1.25f,
            .hide = palette::earth,
            .belly = palette::earth_light,
            .wings = palette::stone_dark,
            .eyes = palette::emerald,
            .wing_glow = 0.25f,
            .horn = tube(5,
                         {{{}, 0.1f},
                          {{0.14f, 0.13f, -0.1f}, 0.1f},
                          {{0.28f, 0.02f, -0.08f}, 0.08f},
                          {{0.3f, -0.12f, 0.06f}, 0.06f},
                          {{0.3f, -0.04f, 0.26f}, 0}},
                         palette::horn),
            .spine = crag,
            .tail_tip = (blob(Vec3{0.23f}, palette::rock) + stud).at(0, 0.14f, 0),
            .on_head = cone(5, 0.085f, 0.24f, palette::horn).pitched(10).at(0, 0.02f, 0.38f),
            .on_body = collar(palette::emerald, 1.22f) +
                       blob({0.17f, 0.2f, 0.24f}, palette::rock).at(0.33f, 0.12f, -0.2f).mirrored()};
}

Winged shadow_dragon() {
    // The yaw of 90 turns the blade from facing forwards to lying along the body, as the spine
    // needs it. The tail tip sets two of them back to back and yaws the pair by another 90, so
    // that they spread to the left and right.
    const Shape sickle = blade({{-0.07f, -0.03f}, {0.07f, -0.03f}, {0.1f, 0.14f}, {0.24f, 0.3f}, {0, 0.2f}}, 0.07f,
                               palette::dark_light, Vec2{0.03f, 0.1f})
                             .glowing(0.8f)
                             .yawed(90);
    return {
        .wing_size = 1.3f,
        .girth = 0.92f,
        .hide = palette::dark_deep.shaded(1.25f),
        .belly = palette::dark,
        .wings = palette::dark,
        .horns = palette::dark_light,
        .eyes = palette::laser,
        .wing_glow = 0.55f,
        .horn =
            tube(4,
                 {{{}, 0.08f}, {{0.16f, 0.14f, -0.1f}, 0.07f}, {{0.2f, 0.36f, -0.08f}, 0.05f}, {{0.05f, 0.56f, 0}, 0}},
                 palette::dark_light)
                .glowing(0.6f),
        .spine = sickle.scaled(0.85f),
        .tail_tip = (sickle + sickle.yawed(180)).scaled(1.4f).yawed(90),
        .on_body = collar(palette::amethyst, 0.92f)};
}

// Without a `when` this is the clip for a dragon that nothing else is asked of. The small and the
// grown dragons pass their own name and length for it.
Clip hover_clip(std::string name, float length) {
    return {.name = std::move(name), .length = length, .tracks = hovering()};
}

Clip stand_clip() {
    return {.name = "Stand", .length = 3, .when = "Landed", .tracks = perching()};
}

// The clips of all six breeds. Several are a base movement with a held pitch of the body added:
// -12 leans back, -16 raises the nose to climb and 16 lowers it to dive.
std::vector<Clip> evolved_clips() {
    // Length of one attack cycle. Event times are shares of the clip, not seconds: "Bolt_end" at
    // 0.9 comes 0.45 into a cycle of 0.5. Changing this length therefore moves the event along
    // with it.
    constexpr float bolt_interval = 0.5f;
    return {
        hover_clip("Hover", 0.9f),
        {.name = "Fly", .length = 0.75f, .when = "Forfly", .tracks = flying()},
        {.name = "Back", .length = 0.7f, .when = "Back", .tracks = hovering() + Tracks{hold("body", {-12, 0, 0})}},
        stand_clip(),
        {.name = "Walk", .length = 0.5f, .when = "isRunning", .tracks = prowling()},
        {.name = "Climb", .length = 0.5f, .when = "Upfly", .tracks = hovering() + Tracks{hold("body", {-16, 0, 0})}},
        {.name = "Dive", .length = 1.2f, .when = "Downfly", .tracks = flying() + Tracks{hold("body", {16, 0, 0})}},
        {.name = "Bite",
         .length = 0.8f,
         .when = "Bite",
         .finish = true,
         .events = {{0.5f, "Btreah"}},
         .tracks = perching() + biting()},
        {.name = "Attack",
         .length = bolt_interval,
         .when = "Attack",
         .events = {{0.9f, "Bolt_end"}},
         .tracks = hovering() + spitting(0.25f)},
    };
}

// The order of the names is the order of the elements, and the table of breeds inside has to keep
// to it, or a dragon would be stored under another one's name. There is one grade, so the builder
// ignores its second argument.
const ModelSet evolved_dragons{
    "allies/dragons/", {"electric", "fire", "ice", "poison", "rock", "shadow"}, 1, [](int element, int) {
        // Holds functions, so that just the breed asked for is described. at() throws
        // std::out_of_range for an element outside 0 to 5.
        constexpr std::array breeds{electric_dragon, fire_dragon, ice_dragon,
                                    poison_dragon,   rock_dragon, shadow_dragon};
        return winged(breeds.at(element)()).clips(evolved_clips());
    }};

}  // namespace

const Model small_dragon{"allies/dragons/small", [] {
                             // Used for both the event and the breathing track, so that the signal
                             // and the visible flames cannot drift apart. In a clip of 2.6 it
                             // falls at about 0.57.
                             constexpr float flames_begin = 0.22f;
                             const Clip breath{.name = "sj001_skill2",
                                               .length = 2.6f,
                                               .end = ClipEnd::leave,
                                               .events = {{flames_begin, "Time_set"}},
                                               .tracks = hovering(5) + breathing(flames_begin)};
                             return winged({.size = 0.58f,
                                            .head_size = 1.65f,
                                            .wing_size = 0.8f,
                                            .girth = 1.1f,
                                            .hide = palette::fire,
                                            .belly = palette::cream,
                                            .wings = palette::fire_light,
                                            .eyes = palette::white,
                                            .wing_glow = 0.35f,
                                            .horn = cone(5, 0.065f, 0.17f, palette::horn).pitched(-18)})
                                 .clips({hover_clip("sj001_wait", 0.5f), stand_clip(), breath});
                         }};

const Model& evolved_dragon(int element) {
    return evolved_dragons.at(element);
}

}  // namespace models
