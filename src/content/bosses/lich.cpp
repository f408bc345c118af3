/*
 * Assembles the lich, its ward, two undead fighters and a bare skull from kit shapes, and gives
 * the lich its animation. Small functions each return one piece of the lich, and build_lich hangs
 * these on named bones. The clips reach the bones by the same names, so a bone renamed in one
 * place must be renamed in the other. Waist, skull, shoulder and hand are shared join points:
 * moving one shifts the pieces and the pivots that use it together. The two fighters start from
 * one common figure and then change what differs.
 */
#include "content/bosses/boss_models.h"
#include "content/bosses/boss_parts.h"
#include "content/kit/figure.h"
#include "content/kit/gear.h"
#include "content/kit/props.h"

using namespace kit;

namespace {

constexpr Colour soul = palette::heal;  // the light in its eyes and its chest
// In coordinates of the whole model, since they serve both as pivots and as places inside the
// pieces.
constexpr Vec3 waist{0, 2.9f, 0}, skull{0, 5.35f, 0.25f};
constexpr Vec3 shoulder{1.15f, 4.3f, 0}, hand{2.05f, 3.5f, 1.35f};

/// Hangs from the origin and faces +z.
Shape tatter(float width, float length, Colour colour) {
    return blade({{-width / 2, 0},
                  {width / 2, 0},
                  {width * 0.55f, -length * 0.7f},
                  {0.1f, -length},
                  {-width * 0.5f, -length * 0.6f}},
                 0.14f, colour);
}

Shape skirt() {
    Shape shape = lathe(9, {{0, 0.3f}, {1.15f, 1}, {0.75f, 2.9f}}, palette::dark_deep);
    // Each strip is tilted outwards and pushed 0.68 from the axis before the yaw, so the yaw
    // carries it round the body; yawing first would pile the strips up in front. Ten steps of 36
    // degrees leave about 0.43 between neighbours at the top, so strips 0.85 wide overlap by half
    // and hide the gaps.
    for (int index = 0; index < 10; ++index)
        shape += tatter(0.85f, 2.75f + 0.25f * noise(index), index % 2 ? palette::foe_purple : palette::foe_night)
                     .pitched(-20)
                     .at(0, 2.95f, 0.68f)
                     .yawed(36.f * float(index) + 18);
    // The red strip is narrower and lies 0.05 in front of the gold one, which leaves gold showing
    // as a border.
    const Shape stole = tatter(0.62f, 2.5f, palette::gold) + tatter(0.42f, 2.25f, palette::foe_red).at(0, 0, 0.05f);
    return shape + stole.pitched(-22).at(0, 2.9f, 0.85f);
}

Shape chest() {
    Shape shape =
        lathe(8, {{0.72f, 2.85f}, {0.8f, 3.4f}, {1.1f, 4.2f}, {0.45f, 4.6f}}, palette::foe_night).scaled(1, 1, 0.72f) +
        hoop(9, 0.8f, 0.2f, palette::gold).at(waist) + grim_skull(soul).scaled(0.26f).at(0, 2.95f, 0.9f) +
        gem(0.3f, 0.8f, soul, 6).glowing().at(0, 3.8f, 0.72f);
    for (const float y : {3.45f, 3.75f, 4.05f})
        shape +=
            tube(4, {{{0.85f, y + 0.1f, 0.15f}, 0.09f}, {{0.66f, y, 0.7f}, 0.1f}, {{0.16f, y - 0.12f, 0.92f}, 0.04f}},
                 palette::bone)
                .mirrored();
    const Shape collar =
        blade({{-0.3f, 0}, {0.3f, 0}, {0.42f, 1.3f}, {0, 2.05f}, {-0.42f, 1.3f}}, 0.16f, palette::foe_red);
    // Mirroring turns three angles into six blades, 30 degrees apart from 105 round the back to
    // -105, and leaves the face clear.
    for (const float round : {105.f, 135.f, 165.f})
        shape += collar.pitched(24).at(0, 4.3f, 0.75f).yawed(round).mirrored();
    const Shape horn = tube(5, {{{}, 0.2f}, {{0.4f, 0.4f, 0}, 0.14f}, {{0.45f, 1, 0}, 0}}, palette::bone);
    const Shape pauldron =
        lathe(7, {{0.82f, -0.12f}, {0.78f, 0.05f, palette::iron_dark}, {0.55f, 0.4f}, {0, 0.55f}}, palette::gold) +
        horn.at(0.1f, 0.35f, 0) + horn.scaled(0.65f).at(0.5f, 0.15f, 0);
    // Tilted about its own centre before it moves to the shoulder. It belongs to the chest, so it
    // stays put when the arm swings.
    return shape + pauldron.rolled(-24).at(shoulder + Vec3{0.15f, 0.05f, 0}).mirrored();
}

Shape cape() {
    Shape shape;
    // The five strips stand at 126, 153, 180, 207 and 234 degrees, centred on the back. The
    // remainder keeps its sign, so index -1 is shaded 0.85, index 1 is shaded 1.15 and the others
    // stay at 1.
    for (int index = -2; index <= 2; ++index)
        shape += tatter(0.95f, 4 + 0.3f * noise(index + 2), palette::foe_dark.shaded(1 + 0.15f * float(index % 2)))
                     .pitched(-17)
                     .at(0, 4.4f, 0.75f)
                     .yawed(180 + 27.f * float(index));
    return shape;
}

Shape crown() {
    const Shape point = blade({{-0.2f, 0}, {0.2f, 0}, {0, 0.95f}}, 0.16f, palette::gold).pitched(14);
    return (prism(8, 0.78f, 0.84f, 0.26f, palette::gold_dark) + point.ring(7, 0.72f).at(0, 0.15f, 0)).glowing(0.25f) +
           gem(0.17f, 0.46f, palette::ruby).glowing().at(0, 0.25f, 0.84f);
}

Shape arm() {
    constexpr Vec3 elbow{1.75f, 3.45f, 0.2f}, cuff{1.98f, 3.42f, 0.95f};
    const Shape finger = tube(4, {{{}, 0.08f}, {{0, 0.2f, 0.36f}, 0.075f}, {{0, 0.05f, 0.72f}, 0}}, palette::bone);
    Shape fingers;
    for (const float spread : {-55.f, -18.f, 8.f, 34.f}) fingers += finger.at(0, 0, 0.12f).yawed(spread);
    return tube(6, {{shoulder, 0.36f}, {elbow, 0.38f}, {cuff - axis_z * 0.15f, 0.52f, palette::gold}, {cuff, 0.56f}},
                palette::foe_purple) +
           tatter(0.8f, 1.3f, palette::foe_purple).yawed(100).at(1.9f, 3.2f, 0.55f) +
           (blob({0.26f, 0.2f, 0.36f}, palette::bone) + fingers).at(hand);
}

/// About its grip.
Shape sceptre() {
    // The prongs bow out to 0.6 and close in again above the gem at height 3, so they form a cage
    // round it.
    const Shape prong =
        tube(5, {{{0, 2.2f, 0}, 0.15f}, {{0, 2.55f, 0.55f}, 0.13f}, {{0, 3.2f, 0.6f}, 0.09f}, {{0, 3.7f, 0.15f}, 0}},
             palette::bone);
    return tube(5, {{{0, -2.8f, 0}, 0}, {{0, -2.2f, 0}, 0.11f}, {{0.05f, 0.5f, 0}, 0.1f}, {{0, 2.3f, 0}, 0.15f}},
                palette::black) +
           hoop(6, 0.2f, 0.14f, palette::gold).row(2, {0, 0.3f, 0}).at(0, 1.95f, 0) + prong.ring(3) +
           gem(0.4f, 1.1f, palette::dark_light, 6).glowing().at(0, 3, 0);
}

Tracks floating() {
    // The souls are three equal wisps in a ring, so a third of a turn brings the ring back to the
    // same look and the loop shows no jump.
    return Tracks{drift("root", {0, 0.18f, 0}),   swing("skirt", {4, 6, 3}, 1, 0.2f),
                  swing("cape", {6, 0, 2}, 2),    swing("head", {3, 10, 0}, 1, 0.3f),
                  spin("souls", axis_y, 1.f / 3), swing("arm_l", {8, 6, 0}, 1, 0.15f),
                  swing("arm_r", {3, 0, 0}),      swing("jaw", {5, 0, 0}, 3)};
}

std::vector<Clip> lich_clips() {
    // Shared by the blows and by the named events in the attacks below, so that the two fall
    // together.
    constexpr float at = 0.6f;
    const Track shout = strike("jaw", {.wind_up = {10, 0, 0}, .hit = {28, 0, 0}}, at);
    // The unnamed values for arm_l are the wind-up turn, the hit turn, no wind-up move, and a hit
    // move of 0.5 forwards.
    const Tracks pointing{strike("arm_l", {{-95, -50, 0}, {-35, 22, 0}, {}, {0, 0, 0.5f}}, at),
                          strike("body", {.wind_up = {-12, -25, 0}, .hit = {14, 20, 0}}, at), shout};
    // The staff hangs from arm_r, so their pitches add up: -100 + 70 = -30 at the wind-up and 5 +
    // 40 = 45 at the hit.
    const Tracks smiting{strike("arm_r", {.wind_up = {-100, 0, 0}, .hit = {5, 0, 0}}, at),
                         strike("staff", {.wind_up = {70, 0, 0}, .hit = {40, 0, 0}}, at),
                         strike("body", {.wind_up = {-16, 14, 0}, .hit = {20, -12, 0}}, at), shout};
    // The staff's 95 nearly cancels the arm's -100, which keeps the raised sceptre close to
    // upright. The root carries every other bone, so its move lifts the whole figure by 1.1.
    const Tracks invoking =
        both(strike("arm", {.wind_up = {20, -35, 0}, .hit = {-100, 30, 0}}, at)) +
        Tracks{strike("staff", {.wind_up = {-20, 0, 0}, .hit = {95, 0, 0}}, at),
               strike("head", {.wind_up = {20, 0, 0}, .hit = {-28, 0, 0}}, at),
               strike("root", {.wind_up_move = {0, -0.3f, 0}, .hit_move = {0, 1.1f, 0}}, at), shout};
    const Key gone{.at = 0.4f, .scale = Vec3{0.01f}};
    // The deeds add their strikes to the floating tracks, so one clip can hold two tracks for a
    // bone, as with the jaw.
    return {
        {.name = "Idle", .length = 3, .tracks = floating()},
        deed("Rise", 2.6f, {}, floating() + rising(7) + invoking),
        deed("Attack1", 2, {{at, "Rich_Attack1"}}, floating() + pointing),
        deed("Attack2", 2, {{at, "Rich_Attack2"}}, floating() + smiting),
        deed("Attack3", 2.2f, {{at, "Rich_Attack3"}}, floating() + invoking),
        dying({settle("skirt", {0.7f, {}, {0, -2.2f, 0}, {1.5f, 0.25f, 1.5f}}, 0.2f),
               settle("body", {0.75f, {62, 0, 12}, {0, -2.3f, 0}}, 0.2f),
               settle("head", {0.9f, {-50, 30, 20}, {0, 0.7f, 0}}, 0.4f), settle("jaw", {0.2f, {30, 0, 0}}),
               settle("arm_r", {0.7f, {-60, 40, 0}}), settle("arm_l", {0.7f, {-70, -40, 0}}),
               settle("staff", {0.9f, {80, 0, 0}}), settle("souls", gone)}),
    };
}

// Every shape is passed in whole-model coordinates, and the vector before it is the point its bone
// turns about. Pieces made about their own origin, such as the head and the sceptre, are therefore
// moved into place here. Skull and jaw share one size and one position, or the teeth would not
// meet.
ModelData build_lich() {
    constexpr float head_size = 0.8f;
    const Vec3 grip = hand + axis_z * 0.3f;
    const Shape wisp =
        grim_skull(soul).scaled(0.28f) + flame(1.1f, palette::dark, palette::dark_light).at(0, 0.1f, -0.08f);
    ModelBuilder lich;
    lich.part("skirt", "root", waist, skirt())
        .part("body", "root", waist, chest())
        .part("cape", "body", {0, 4.4f, -0.6f}, cape())
        .part("head", "body", skull - axis_y * 0.6f,
              (grim_skull(soul).scaled(head_size) + crown().at(0, 0.6f, 0)).at(skull))
        .part("jaw", "head", skull - axis_y * 0.45f, grim_jaw().scaled(head_size).at(skull))
        .pair("arm", "body", shoulder, arm())
        .part("staff", "arm_r", grip, sceptre().at(grip))
        .part("souls", "root", {}, wisp.ring(3, 2.6f).yawed(60).at(0, 1.7f, 0));
    return lich.clips(lich_clips()).finish({.foot_shade = 0.1f});
}

Figure undead(Physique build, Colour clothes) {
    return {.build = build,
            .skin = palette::bone,
            .look = Look::skull,
            .eyes = soul,
            .hat_colour = clothes,
            .clothes = clothes,
            .trim = palette::bone_dark,
            .trousers = palette::bone,
            .boots = palette::bone_dark};
}

}  // namespace

namespace models {

const Model lich{"bosses/lich", build_lich};

const Model lich_ward{
    "bosses/lich_ward", [] {
        // The shards are a part of their own, so the spin leaves the dome still. They circle at
        // 1.02, just outside its radius of 1.
        const Shape shard = gem(0.05f, 0.26f, palette::dark_light).glowing();
        ModelBuilder ward(dome(1, palette::dark_light, 12).scaled(1, 2, 1).mottled(0.25f).translucent(0.3f).glowing());
        ward.part("shards", "root", {}, shard.ring(8, 1.02f).at(0, 0.2f, 0));
        return ward.clip({.name = "Turn", .length = 9, .tracks = {spin("shards", axis_y, -1)}})
            .finish({.foot_shade = 0});
    }};

const Model skeleton_mage{"bosses/skeleton_mage", [] {
                              Figure body = undead(Physique::bony, palette::foe_purple);
                              body.hat = Hat::hood;
                              body.robe = true;
                              body.right_hand = staff(1, soul);
                              return fighter(body, {Stance::cast, "set_Magic", 3});
                          }};

const Model bone_giant{"bosses/bone_giant", [] {
                           Figure body = undead(Physique::brute, palette::foe_dark);
                           body.hat = Hat::horned_helmet;
                           // Replaces the clothes colour that undead() gave the hat.
                           body.hat_colour = palette::iron_dark;
                           body.sleeves = palette::bone;
                           body.armour = palette::bone_dark;
                           body.right_hand = hammer(2, palette::dark_light).scaled(1.2f);
                           return fighter(body, {.stance = Stance::smash, .period = 2.2f});
                       }};

// Skull and jaw are joined into one shape without separate parts, so this jaw has no bone to open
// it.
const Model boss_skull{
    "bosses/skull",
    [] { return ModelBuilder((grim_skull(palette::ruby) + grim_jaw()).glowing(0.6f)).finish({.foot_shade = 0}); }};

}  // namespace models
