/*
 * Builds a winged creature as a tree of jointed parts, with the breed choosing between dragon,
 * skeleton and griffin shapes. `winged` is the entry point: it asks the helpers for shapes, moves
 * those made about a local origin into place, and gives each part the pivot it turns about. The
 * joint constants serve both as pivots and as ends of shapes, so the two must change together.
 * Optional shapes in `Winged` replace the usual ones and go through the same placing.
 */
#include "content/kit/winged.h"

namespace kit {
namespace {

// The joints are in the whole creature's space before its final size is applied, except where
// noted.
constexpr Vec3 middle{0, 0.55f, 0};
constexpr Vec3 neck_root{0, 0.68f, 0.3f};
constexpr Vec3 skull{0, 1.14f, 0.6f};
constexpr Vec3 tail_root{0, 0.5f, -0.42f};
constexpr Vec3 tail_bend{0, 0.34f, -0.92f};
constexpr Vec3 tail_end{0, 0.48f, -1.38f};
constexpr Vec3 wing_root{0.2f, 0.8f, 0.16f};
constexpr Vec3 wrist{0.55f, 0.26f, 0.22f};   ///< from the wing's root
constexpr Vec3 jaw_hinge{0, -0.12f, 0.05f};  ///< from the middle of the head

bool bony(const Winged& w) {
    return w.breed == Breed::skeleton;
}

// Decided by the size of the head alone; besides shortening the snout, it takes away the brow
// ridge in `eye`.
bool young(const Winged& w) {
    return w.head_size > 1.3f;
}

/// The young have short snouts.
Shape snubbed(const Shape& face, const Winged& w) {
    constexpr float brow_z = 0.25f;
    if (!young(w)) return face;
    // Pulls whatever lies beyond the brow back by 40 percent of its excess: z 0.5 becomes 0.4, and
    // z 0.25 stays. Head and jaw both pass through here, so they still fit together.
    return face.warped([](Vec3 point) { return point - axis_z * std::max(point.z - brow_z, 0.f) * 0.4f; });
}

bool feathered(const Winged& w) {
    return w.breed == Breed::griffin;
}

/// Paints the faces that look towards the underside.
Shape bellied(const Shape& shape, const Winged& w, Vec3 underside) {
    if (bony(w)) return shape;
    // A face counts as belly when its normal is within about 52 degrees of the underside, which
    // may be given at any length but zero. Bones keep a single colour.
    return shape.painted(
        [&](Vec3, Vec3 normal, Colour hide) { return dot(normal, normalised(underside)) > 0.62f ? w.belly : hide; });
}

Shape spine_at(const Winged& w, Vec3 foot, float size, float pitch) {
    const Shape fin = blade({{-0.11f, -0.04f}, {0.11f, -0.04f}, {0.07f, 0.2f}}, 0.09f, w.horns).yawed(90);
    // A spine given by the caller wins even for griffins, which otherwise get an empty shape. The
    // yaw lays the fin along the body with its tip leaning back, and a negative pitch leans it
    // further.
    return w.spine.value_or(feathered(w) ? Shape{} : fin).scaled(size).pitched(pitch).at(foot);
}

Shape rib_cage(const Winged& w) {
    const Shape rib = tube(
        4, {{{0, 0.3f, 0}, 0.04f}, {{0.27f, 0.17f, 0}, 0.05f}, {{0.32f, -0.1f, 0}, 0.045f}, {{0.1f, -0.33f, 0}, 0}},
        w.hide);
    Shape cage = tube(5,
                      {{{0, -0.05f, -0.45f}, 0.12f},
                       {{0, 0.27f, -0.15f}, 0.07f},
                       {{0, 0.3f, 0.15f}, 0.07f},
                       {{0, 0.13f, 0.35f}, 0.12f}},
                      w.hide);
    // Ribs grow from 0.8 to 1.01 of their size and sit 0.16 apart from back to front.
    for (int index = 0; index < 4; ++index)
        cage += rib.mirrored().scaled(0.8f + 0.07f * index).at(0, 0, -0.22f + 0.16f * index);
    // Only the lump inside the cage glows, since the call binds before the sum.
    return cage + blob({0.17f, 0.17f, 0.25f}, w.belly).glowing();
}

Shape trunk(const Winged& w) {
    const Shape flesh = tube(8,
                             {{{0, -0.05f, -0.48f}, 0.19f},
                              {{0, -0.03f, -0.25f}, 0.33f},
                              {{0, 0, 0.12f}, 0.38f},
                              {{0, 0.07f, 0.38f}, 0.3f},
                              {{0, 0.12f, 0.5f}, 0.14f}},
                             w.hide);
    const Shape spines = spine_at(w, {0, 0.33f, 0.04f}, 1.2f, 0) + spine_at(w, {0, 0.27f, -0.22f}, 1.1f, -18);
    const Shape shape = bony(w) ? rib_cage(w) : bellied(flesh, w, {0, -1, 0.7f});
    // Girth widens flesh and spines together, so the spines stay on the back. `on_body` is added
    // after that, so it keeps its size, but it is still placed about `middle`.
    return ((shape + spines).scaled(w.girth, w.girth, 1) + w.on_body).at(middle);
}

Shape neck(const Winged& w) {
    const float thickness = (bony(w) ? 0.45f : 1) * w.girth;
    const Shape shape = tube(
        6, {{neck_root, 0.25f * thickness}, {{0, 0.92f, 0.5f}, 0.18f * thickness}, {skull, 0.16f * thickness}}, w.hide);
    // The spine moves back with the thickness of the neck, to z 0.33 on a dragon of girth 1 and
    // 0.418 on a skeleton, so it stays near the surface.
    if (!feathered(w))
        return bellied(shape, w, {0, -0.4f, 1}) + spine_at(w, {0, 0.98f, 0.49f - 0.16f * thickness}, 0.9f, -50);
    // Eight feathers lean out in a ring, which is then tipped forward to follow the slope of the
    // neck.
    const Shape ruff = gem(0.11f, 0.42f, w.belly).pitched(-32).ring(8, 0.2f).pitched(35);
    return shape.coloured(w.belly) + ruff.at(0, 0.8f, 0.41f);
}

Shape eye(const Winged& w, Colour brow) {
    // A skeleton swaps the two colours: a black socket with a coloured pupil.
    const Shape white = decal(circle_outline(6, 0.082f), bony(w) ? palette::black : w.eyes).glowing(0.7f);
    const Shape pupil =
        decal(circle_outline(6, 0.055f), bony(w) ? w.eyes : palette::black).scaled(0.7f, 1, 1).glowing();
    const Shape glint = decal(0.026f, 0.026f, palette::white).glowing();
    const Shape ridge =
        young(w) ? Shape{}
                 : blade({{-0.1f, 0}, {0, -0.03f}, {0.1f, 0}, {0, 0.03f}}, 0.07f, brow).rolled(14).at(0, 0.065f, 0);
    // The layers are 0.004 apart so that they don't flicker into each other. The turn and offset
    // put the eye on the cut corner of the head: a half width of 0.25 with bevel 0.135 has that
    // corner's middle at 0.1825, just behind 0.187.
    return (white + pupil.at(-0.012f, 0, 0.004f) + glint.at(0, 0.022f, 0.008f) + ridge)
        .yawed(45)
        .at(0.187f, 0.045f, 0.187f);
}

/// About its middle, without the jaw.
Shape dragon_head(const Winged& w) {
    const Shape usual_horn =
        tube(5, {{{}, 0.075f}, {{0.04f, 0.17f, -0.13f}, 0.06f}, {{0.06f, 0.42f, -0.2f}, 0}}, w.horns);
    // Narrows the snout towards the front, by a factor of 1.1 at its back and 0.9 at its tip. The
    // warp comes before the move because it measures z from the snout's own middle.
    const Shape snout = box({0.32f, 0.19f, 0.34f}, w.hide, 0.05f).warped([](Vec3 point) {
        return point * Vec3{1 - point.z * 0.6f, 1, 1};
    });
    // One side only, mirrored below. The snout ends at z 0.5, so the nostril at 0.503 lies just
    // before it.
    const Shape side =
        eye(w, w.hide.shaded(0.72f)) + w.horn.value_or(usual_horn).at(0.13f, 0.17f, -0.06f) +
        decal(0.035f, 0.045f, palette::black).at(0.048f, -0.035f, 0.503f) +
        spike({0.11f, -0.13f, 0.42f}, {0.11f, -0.23f, 0.43f}, 0.03f, palette::white, 3) +
        blade({{0, -0.09f}, {0.2f, -0.08f}, {0.11f, 0}, {0.25f, 0.12f}, {0, 0.08f}}, 0.05f, w.wings, Vec2{0.04f, 0})
            .yawed(45)
            .at(0.22f, -0.03f, -0.06f);
    return box({0.5f, 0.44f, 0.5f}, w.hide, 0.135f) + snout.at(0, -0.055f, 0.33f) + side.mirrored();
}

Shape eagle_head(const Winged& w) {
    const Shape beak =
        tube(4, {{{0, -0.02f, 0.18f}, 0.16f}, {{0, -0.02f, 0.42f}, 0.11f}, {{0, -0.22f, 0.53f}, 0}}, w.horns);
    const Shape tuft = gem(0.08f, 0.42f, w.belly.shaded(0.9f)).pitched(-55);
    // The tuft on the crown stays outside the mirrored part, or it would be there twice.
    return box({0.5f, 0.44f, 0.5f}, w.belly, 0.135f) + beak + tuft.at(0, 0.24f, -0.2f) +
           (eye(w, w.belly.shaded(0.75f)) + w.horn.value_or(tuft).at(0.18f, 0.18f, -0.2f)).mirrored();
}

// Modelled about the middle of the head, not about its hinge, so that it takes the same snubbing,
// scaling and move as the head.
Shape jaw(const Winged& w) {
    if (feathered(w)) return spike({0, -0.14f, 0.15f}, {0, -0.17f, 0.43f}, 0.1f, w.horns.shaded(0.85f));
    return box({0.25f, 0.075f, 0.4f}, bony(w) ? w.hide : w.belly).topped(palette::foe_dark).at(0, -0.185f, 0.27f);
}

/// The inner and the outer half of the right wing, about its root.
std::array<Shape, 2> leather_wing(const Winged& w) {
    constexpr Vec3 tip{1.35f, 0.3f, 0.02f}, second{1.15f, 0.08f, -0.5f}, third{0.62f, 0.02f, -0.66f},
        flank{0, -0.06f, -0.5f};
    const float scallop = w.scallop.value_or(bony(w) ? 0.55f : 0.24f);
    const auto web = [&](Vec3 from, Vec3 to, float shade) {
        // A fan from the wrist, with the middle of the outer edge pulled towards it. Scallop 0
        // would leave the edge straight; 0.24 pulls it in by about a quarter of the way, and a
        // skeleton's 0.55 by over half.
        return sheet({wrist, from, blend(blend(from, to, 0.5f), wrist, scallop), to}, w.wings.shaded(shade))
            .glowing(w.wing_glow);
    };
    const auto finger = [&](Vec3 end, float radius) {
        // Fingers reach 8 percent past the corners of the web, so their points stick out.
        return spike(wrist, wrist + (end - wrist) * 1.08f, radius, w.hide);
    };
    // The arm and the webs to the flank turn at the shoulder; the fingers and the webs between
    // them belong to the outer part, which turns at the wrist.
    return {limb({}, wrist, 0.08f, 0.055f, w.hide) + web(third, flank, 0.9f) +
                sheet({{}, wrist, flank}, w.wings.shaded(0.85f)).glowing(w.wing_glow),
            finger(tip, 0.06f) + finger(second, 0.04f) + finger(third, 0.04f) + web(tip, second, 1) +
                web(second, third, 0.95f) + spike(wrist, wrist + Vec3{0.02f, 0.1f, 0.19f}, 0.055f, w.horns)};
}

std::array<Shape, 2> feather_wing(const Winged& w) {
    const auto feather = [&](Vec3 root, float yaw, float length, Colour colour) {
        // The outline grows along y, so the pitch lays it along +z and the yaw then swings it: 180
        // points straight back and 90 straight out.
        return blade(symmetric({{0, -0.05f}, {0.12f, length * 0.65f}, {0, length}}), 0.05f, colour)
            .pitched(90)
            .yawed(yaw)
            .at(root);
    };
    Shape inner = limb({}, wrist, 0.1f, 0.08f, w.hide),
          outer = spike(wrist, wrist + Vec3{0.5f, 0.03f, 0}, 0.085f, w.hide);
    for (int index = 0; index < 3; ++index) {
        const Vec3 root = wrist * (0.2f + 0.33f * index);
        // Each long feather has a short one 0.03 above it, which covers its root.
        inner += feather(root, 178 - 6.f * index, 0.7f, w.wings) + feather(root + axis_y * 0.03f, 175, 0.42f, w.hide);
    }
    for (int index = 0; index < 5; ++index) {
        // The fan opens from 158 to 94 degrees while feathers lengthen from 0.72 to 0.86 and fade
        // towards the belly colour. The small rise per feather keeps overlapping ones out of one
        // plane.
        outer += feather(wrist + Vec3{0.04f, 0.006f, 0} * float(index), 158 - 16.f * index, 0.72f + 0.035f * index,
                         w.wings.mixed(w.belly, 0.2f * index));
    }
    return {inner, outer};
}

/// About the ground below its hip.
Shape leg(const Winged& w, float thigh, Colour foot) {
    const float thickness = bony(w) ? 0.55f : 1;
    const Shape claw = spike({0, 0.04f, 0.13f}, {0, 0.01f, 0.25f}, 0.035f, w.horns, 3);
    // The sole is at y 0 and the tube reaches up to 0.56, past the hip pivot at 0.48, so the top
    // stays buried in the body.
    return tube(5,
                {{{0, 0.56f, 0}, thigh * 0.6f * thickness},
                 {{0.02f, 0.38f, 0.03f}, thigh * thickness},
                 {{0.02f, 0.08f, -0.02f}, 0.085f * thickness}},
                w.hide) +
           (block({0.21f, 0.11f, 0.27f}, foot).tapered(0.75f).at(0, 0, 0.03f) + claw.row(3, {0.065f, 0, 0}))
               .at(0.02f, 0, 0);
}

std::array<Shape, 2> tail(const Winged& w) {
    const float thickness = w.breed == Breed::dragon ? 1 : 0.45f;
    const Shape spade = blade(symmetric({{0, 0}, {0.17f, 0.02f}, {0, 0.36f}}), 0.09f, w.wings);
    const Shape tip = w.tail_tip.value_or(feathered(w) ? gem(0.11f, 0.34f, w.wings).at(0, 0.1f, 0) : spade);
    // Starts 0.1 inside the body. The next piece likewise starts 0.05 before the bend with the
    // same radius, so the joint stays covered when it turns.
    const Shape base =
        limb(tail_root + Vec3{0, 0.03f, 0.1f}, tail_bend, 0.23f * thickness, 0.125f * thickness, w.hide, 6);
    const Shape end = tube(6,
                           {{tail_bend + Vec3{0, 0.015f, 0.05f}, 0.125f * thickness},
                            {{0, 0.34f, -1.17f}, 0.09f * thickness},
                            {tail_end, 0.04f}},
                           w.hide);
    // Spines rise with the thickness of the tail, the first to 0.63 on a dragon and to about 0.54
    // on thinner tails.
    return {bellied(base, w, -axis_y) + spine_at(w, {0, 0.46f + 0.17f * thickness, -0.54f}, 0.95f, -25) +
                spine_at(w, {0, 0.38f + 0.13f * thickness, -0.8f}, 0.8f, -22),
            bellied(end, w, -axis_y) + spine_at(w, {0, 0.34f + 0.09f * thickness, -1.06f}, 0.6f, 0) +
                tip.pitched(-52).at(tail_end + Vec3{0, -0.02f, 0.03f})};
}

}  // namespace

ModelBuilder winged(const Winged& w) {
    // `on_head` joins the head before this, so it is snubbed and scaled too. Scaling comes before
    // the move, which keeps the head centred on `skull` at each size.
    const auto on_skull = [&](const Shape& shape) { return snubbed(shape, w).scaled(w.head_size).at(skull); };
    // Both halves are modelled about the wing's root and scaled about it, so the wingtip's pivot
    // below has to scale `wrist` in the same way.
    const auto on_shoulder = [&](const Shape& shape) { return shape.scaled(w.wing_size).at(wing_root); };
    const auto [inner_wing, outer_wing] = feathered(w) ? feather_wing(w) : leather_wing(w);
    const auto [tail_base, tail_rest] = tail(w);
    // The hips move outwards with the girth, like the trunk. Their height is only for the pivots:
    // the legs are modelled from the ground, so they are placed with y set to 0.
    const Vec3 fore{0.25f * w.girth, 0.48f, 0.27f}, hind{0.28f * w.girth, 0.48f, -0.26f};

    ModelBuilder model;
    model.part("body", "root", middle, trunk(w))
        .part("neck", "body", neck_root, neck(w))
        .part("head", "neck", skull,
              on_skull(w.head.value_or(feathered(w) ? eagle_head(w) : dragon_head(w)) + w.on_head))
        .part("jaw", "head", skull + jaw_hinge * w.head_size, on_skull(w.jaw.value_or(jaw(w))))
        .part("mouth", "head", skull + Vec3{0, -0.16f, 0.5f} * w.head_size)
        .part("tail", "body", tail_root, tail_base)
        .part("tail_tip", "tail", tail_bend, tail_rest)
        .pair("wing", "body", wing_root, on_shoulder(inner_wing))
        .pair("wingtip", "wing", wing_root + wrist * w.wing_size, on_shoulder(outer_wing))
        .pair("foreleg", "body", fore, leg(w, 0.125f, feathered(w) ? w.horns : w.hide).at(with_y(fore, 0)))
        .pair("hindleg", "body", hind, leg(w, 0.2f, w.hide).at(with_y(hind, 0)));
    // The overall size comes last, so the positions above are all in unscaled units.
    return model.scale(w.size).finish({.foot_shade = 0.14f});
}

}  // namespace kit
