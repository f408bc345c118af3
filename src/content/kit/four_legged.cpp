/*
 * Turns a description of proportions, colours and extras into a jointed animal with its clips, and
 * offers ready descriptions for several farm animals. Body parts are modelled about their own
 * middle or root, then moved into the model's space, where each is given the pivot it turns about.
 * Trunk and skull are made at unit size and scaled, while muzzle, tail and added shapes keep their
 * own measures. The clips address bones by the names given during assembly, so the two have to
 * change together.
 */
#include "content/kit/four_legged.h"

#include "content/kit/figure_clips.h"

namespace kit {
namespace {

/// Spots that are half sunk in a trunk of unit size.
Shape patches(Colour colour) {
    struct Spot {
        float angle, z, radius;  ///< the angle is from the spine
    };
    Shape shape;
    for (const Spot spot : {Spot{80, 0.14f, 0.2f}, {35, -0.18f, 0.16f}, {-75, -0.12f, 0.21f}, {-25, 0.18f, 0.14f}}) {
        // Lifted to the top of the trunk first and rolled afterwards, so the roll carries the spot
        // around the spine: 80 degrees puts it on the flank. In the other order it would just spin
        // in place.
        shape += blob({spot.radius * 1.6f, 0.1f, spot.radius}, colour).at(0, 0.47f, spot.z).rolled(spot.angle);
    }
    return shape;
}

/// About its middle.
Shape trunk(const FourLegged& b) {
    // The lathe stands upright, so it is pitched by 90 degrees to lie along z.
    const Shape barrel = lathe(8, {{0.3f, -0.5f}, {0.53f, -0.36f}, {0.55f, 0.34f}, {0.32f, 0.5f}}, b.coat).pitched(90);
    // Patches are joined before scaling, so they keep to the surface whatever the trunk's
    // proportions.
    return (barrel + (b.patches ? patches(*b.patches) : Shape{})).scaled(b.trunk);
}

Shape saddle(const FourLegged& b) {
    // The margin of 0.012 holds the cloth clear of the coat. The cloth's colour is read without a
    // check, so a description without `saddle_cloth` must not come here; `four_legged` sees to
    // that.
    const Vec3 half = b.trunk / 2.f + 0.012f;
    // One half of the cross-section, from the spine down the side to a quarter of the trunk's
    // height below its middle; `symmetric` supplies the other half.
    const Outline drape{{0, half.y},
                        {half.x * 0.45f, half.y},
                        {half.x, half.y * 0.45f},
                        {half.x * 1.1f, -half.y * 0.5f},
                        {0, -half.y * 0.5f}};
    const float length = b.trunk.z * 0.5f;
    return extrude(symmetric(drape), length, *b.saddle_cloth) +
           box({half.x * 2.26f, 0.05f, length + 0.02f}, b.trim).at(0, -half.y * 0.5f, 0) +
           block({half.x * 1.2f, 0.05f, length * 0.7f}, palette::leather_dark).at(0, half.y - 0.01f, 0);
}

// One horn on the +x side, in units of the head's size; `head` mirrors and scales it. A cow's tip
// at 0.9 thus ends 0.9 * 0.38 = 0.34 above the middle of the head.
Shape horns(const FourLegged& b) {
    switch (b.horns) {
        case Horns::short_curved:
            return tube(4, {{{0.25f, 0.4f, 0}, 0.14f}, {{0.58f, 0.55f, 0}, 0.11f}, {{0.6f, 0.9f, 0.1f}, 0}},
                        palette::horn);
        case Horns::swept_back:
            return tube(4, {{{0.2f, 0.4f, 0.1f}, 0.15f}, {{0.27f, 0.9f, -0.1f}, 0.12f}, {{0.36f, 1, -0.7f}, 0}},
                        palette::bone_dark);
        case Horns::none: break;
    }
    return {};
}

/// About its middle.
Shape head(const FourLegged& b) {
    const Shape eye = decal(circle_outline(6, 0.13f), palette::black).scaled(0.9f, 1.15f, 1) +
                      decal(0.07f, 0.07f, palette::white).glowing(0.6f).at(0.02f, 0.05f, 0.008f);
    // Moved up before it is rolled, so the droop swings the ear outwards from the head instead of
    // turning it on the spot. At 95 degrees, a cow's hangs just below level.
    const Shape ear = gem(0.15f, 0.62f, b.patches.value_or(b.coat), 3).at(0, 0.17f, 0).rolled(-b.ear_droop);
    // The eye faces out at 45 degrees on the cut corner of the box, whose middle is at 0.375 in x
    // and z; 0.385 sets it slightly proud.
    const Shape side = eye.yawed(45).at(0.385f, 0.1f, 0.385f) + ear.at(0.3f, 0.36f, -0.15f) + horns(b);
    Shape shape = (box(Vec3{1}, b.coat, 0.25f) + side.mirrored()).scaled(b.head_size);

    const Shape nostril =
        decal(0.03f, 0.04f, b.muzzle_colour.shaded(0.45f)).at(b.muzzle.x * 0.17f, 0.01f, b.muzzle.z / 2 + 0.003f);
    Shape muzzle = box(b.muzzle, b.muzzle_colour, 0.04f) + nostril.mirrored();
    // A saddled animal also wears a noseband, 0.015 larger than the muzzle so that it shows all
    // round.
    if (b.saddle_cloth) {
        muzzle += box({b.muzzle.x + 0.015f, b.muzzle.y + 0.015f, 0.035f}, palette::leather_dark).at(0, 0, -0.02f);
    }
    // The muzzle's back sits at 0.4 of the head's size while the head reaches 0.5, so a tenth of
    // it is sunk in and no gap shows. Muzzle and `on_head` are added after the scaling and so are
    // not multiplied by it.
    return shape + muzzle.at(0, -b.head_size * 0.17f, b.head_size * 0.4f + b.muzzle.z / 2) + b.on_head;
}

Shape mane(Colour colour, Vec3 withers, Vec3 poll) {
    // Runs from a point on the brow over the poll to the withers, swelling and then narrowing.
    return tube(4,
                {{poll + Vec3{0, -0.02f, 0.3f}, 0},
                 {poll + Vec3{0, 0.05f, 0.12f}, 0.09f},
                 {poll + Vec3{0, 0, -0.07f}, 0.1f},
                 {withers, 0.08f}},
                colour);
}

/// About its root.
Shape tail(const FourLegged& b) {
    // Takes the first colour there is of mane, patches and coat: black for the horse, charcoal for
    // the cow, the white coat for the goat.
    const Colour hair = b.mane.value_or(b.patches.value_or(b.coat));
    switch (b.tail) {
        case Tail::flowing:
            return tube(
                4, {{{}, 0.035f}, {{0, 0.02f, -0.14f}, 0.09f}, {{0, -0.2f, -0.23f}, 0.09f}, {{0, -0.44f, -0.24f}, 0}},
                hair);
        case Tail::tufted:
            return limb({}, {0, -0.26f, -0.1f}, 0.025f, 0.018f, b.coat, 3) +
                   gem(0.05f, 0.16f, hair).at(0, -0.3f, -0.11f);
        case Tail::curly:
            return tube(3,
                        {{{}, 0.025f},
                         {{0, 0.02f, -0.09f}, 0.022f},
                         {{0.02f, 0.09f, -0.08f}, 0.02f},
                         {{0.04f, 0.06f, -0.02f}, 0}},
                        b.coat);
        // A stub uses the shape after the switch.
        case Tail::stub: break;
    }
    return gem(0.05f, 0.18f, hair).pitched(-45).at(0, 0.04f, -0.04f);
}

/// Stands.
Shape leg(const FourLegged& b) {
    // A hoof is at most 0.07 high and at most 35% of the leg: the cow's 0.22 gives 0.077, cut to
    // 0.07, and the pig's 0.11 gives 0.0385.
    const float radius = b.leg_radius, hoof = std::min(0.07f, b.leg_length * 0.35f);
    return lathe(
               5,
               {{radius * 1.05f, 0}, {radius * 0.85f, hoof, b.coat}, {radius * 1.35f, b.leg_length + b.trunk.y * 0.3f}},
               b.hooves)
        .without_faces(axis_y);
}

std::vector<Clip> clips(const FourLegged& b) {
    const Track swish = swing("tail", {0, 0, 18}, 2);
    // A higher neck has to bend further to reach the ground: 73.5 degrees for the goat at 0.17, 63
    // for the cow at 0.1, 46.5 for the pig at -0.01.
    const float graze = 48 + b.neck.y * 150;
    return {
        {.name = "Idle", .length = 3.4f, .tracks = {squash("body", 0.015f, 2), swing("head", {3, 9, 0}), swish}},
        {.name = "Walk",
         .length = 1.1f,
         .when = "Walk",
         .tracks = {swing("foreleg_r", {24, 0, 0}), swing("foreleg_l", {-24, 0, 0}), swing("hindleg_r", {-24, 0, 0}),
                    swing("hindleg_l", {24, 0, 0}), bob("root", 0.015f, 2), swing("head", {4, 0, 0}, 2),
                    swing("body", {0, 0, 2}), swish}},
        {.name = "Run",
         .length = gallop_length,
         .when = "Run",
         .tracks = {swing("foreleg_r", {-50, 0, 0}, 1, 0.2f), swing("foreleg_l", {-50, 0, 0}, 1, 0.3f),
                    swing("hindleg_r", {48, 0, 0}, 1, 0.1f), swing("hindleg_l", {48, 0, 0}, 1, 0.2f),
                    hop("root", 0.13f), swing("body", {-7, 0, 0}), swing("head", {9, 0, 0}, 1, 0.1f),
                    hold("tail", {40, 0, 0}), swing("tail", {16, 0, 0})}},
        {.name = "Eat",
         .length = 2,
         .when = "Eat",
         .tracks = {hold("head", {graze, 0, 0}), swing("head", {5, 3, 0}, 3), hold("body", {5, 0, 0}), swish}},
        {.name = "Sit",
         .length = 4,
         .when = "Sit",
         .tracks = Tracks{hold("root", {}, {0, 0.03f - b.leg_length * 0.9f, 0}), squash("body", 0.02f, 2),
                          swing("head", {3, 12, 0}), hold("tail", {40, 0, 0})} +
                   both(hold("foreleg", {-82, 0, 0}, {0, -0.08f, 0})) +
                   both(hold("hindleg", {-82, 20, 0}, {0, -0.08f, 0}))},
    };
}

}  // namespace

FourLegged horse() {
    return {.mane = palette::hair_black};
}

FourLegged cow() {
    return {.trunk = {0.58f, 0.52f, 0.95f},
            .leg_length = 0.22f,
            .leg_radius = 0.085f,
            .neck = {0.14f, 0.1f},
            .head_size = 0.38f,
            .muzzle = {0.33f, 0.21f, 0.16f},
            .coat = palette::white,
            .muzzle_colour = palette::pig_pink,
            .patches = palette::charcoal,
            .ear_droop = 95,
            .horns = Horns::short_curved,
            .tail = Tail::tufted,
            .on_body = dome(0.11f, palette::pig_pink, 5).pitched(180).at(0, -0.24f, -0.14f)};
}

FourLegged pig() {
    return {.trunk = {0.44f, 0.4f, 0.56f},
            .leg_length = 0.11f,
            .leg_radius = 0.055f,
            .neck = {0.08f, -0.01f},
            .head_size = 0.33f,
            .muzzle = {0.16f, 0.13f, 0.1f},
            .coat = palette::pig_pink,
            .muzzle_colour = palette::pink.shaded(0.92f),
            .hooves = palette::skin_dark,
            .ear_droop = 40,
            .tail = Tail::curly};
}

FourLegged goat() {
    return {.trunk = {0.33f, 0.31f, 0.56f},
            .leg_length = 0.2f,
            .leg_radius = 0.048f,
            .neck = {0.08f, 0.17f},
            .head_size = 0.24f,
            .muzzle = {0.14f, 0.13f, 0.13f},
            .coat = palette::white,
            .ear_droop = 100,
            .horns = Horns::swept_back,
            .tail = Tail::stub,
            .on_head = spike({0, -0.08f, 0.15f}, {0, -0.25f, 0.13f}, 0.05f, palette::hair_grey)};
}

ModelBuilder four_legged(const FourLegged& b) {
    const Vec3 middle{0, b.back_height() - b.trunk.y / 2, 0};
    const Vec3 chest = middle + Vec3{0, 0, b.trunk.z * 0.3f};
    const Vec3 skull = middle + Vec3{0, b.trunk.y * 0.15f + b.neck.y, b.trunk.z * 0.42f + b.neck.x};
    const Vec3 rump = middle + Vec3{0, b.trunk.y * 0.25f, -b.trunk.z * 0.47f};
    const Vec3 fore{b.trunk.x * 0.28f, b.leg_length + b.trunk.y * 0.15f, b.trunk.z * 0.3f};
    // The hind legs mirror the forelegs about the middle, at the same height and spread.
    const Vec3 hind = fore * Vec3{1, 1, -1};

    // Neck and head form one part that turns about the chest, so lowering the head to graze brings
    // the neck down with it. The sixth-sided limb runs to the middle of the skull, which buries
    // its end.
    Shape front = limb(chest, skull, b.trunk.x * 0.42f, b.head_size * 0.42f, b.coat, 6) +
                  head(b).pitched(b.neck.y * 60).at(skull);
    if (b.mane) {
        front += mane(*b.mane, chest + Vec3{0, b.trunk.y * 0.42f, -0.1f}, skull + Vec3{0, 0.42f, -0.3f} * b.head_size);
    }

    ModelBuilder model;
    // The pivot and the shape are both given in the model's space, hence the shift to `middle`
    // here and to `rump` below.
    model.part("body", "root", middle, (trunk(b) + b.on_body + (b.saddle_cloth ? saddle(b) : Shape{})).at(middle))
        .part("head", "body", chest, front)
        .part("tail", "body", rump, tail(b).at(rump))
        .pair("foreleg", "body", fore, leg(b).at(with_y(fore, 0)))
        .pair("hindleg", "body", hind, leg(b).at(with_y(hind, 0)));
    return model.clips(clips(b));
}

}  // namespace kit
