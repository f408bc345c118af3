/*
 * Builds a figure's head from its description: skull, face, ears, hair, beard and headgear are
 * made by separate functions and summed at the end. Skull, hair and several hats come from one
 * warped eight-sided form, so their radii can be compared directly, and a larger one encloses a
 * smaller. Flat features are laid just in front of the surface in thin layers. Hat and hair also
 * decide what is left out beneath them, so a new kind of either has to be weighed in the skull and
 * hair code as well.
 */
#include "content/kit/figure.h"

// Everything here is placed about the middle of the head.
namespace kit {
namespace {

// The skull's radius is 0.27, and the flat front of an octagon lies at 0.27 * cos 22.5° = 0.249,
// so features stand about 0.004 in front of it. Widen the skull and this must grow too.
constexpr float face_z = 0.253f;  ///< just clear of the face

/// An eight-sided turned shape with a broad front, open below. Head, hair and hats share it, and so fit each other.
Shape head_lathe(const std::vector<Ring>& profile, Colour colour) {
    return lathe(8, profile, colour).warped([](Vec3 point) {
        // Points that lie more to the front or back than to the side spread in x, and the others
        // stretch in z. At radius 0.27 a front corner goes from x 0.103 to 0.155 at z 0.249, which
        // gives the eyes a panel 0.31 wide instead of 0.21.
        return point * (std::abs(point.z) > std::abs(point.x) ? Vec3{1.5f, 1, 1} : Vec3{1.02f, 1, 1.2f});
    });
}

/// Pulls the lowest ring down over the ears and the nape, and leaves the face free.
Shape draped(const Shape& cap, float at_temples, float at_nape) {
    // The small margin lets the comparison catch the whole lowest ring despite rounding.
    const float rim = cap.bounds().low.y + 0.001f;
    return cap.without_faces(-axis_y).warped([=](Vec3 point) {
        // Points at z 0.2 or beyond stay put, which keeps the face free; other points in front of
        // the middle drop by `at_temples`, the rest by `at_nape`. This relies on the ring's front
        // lying past 0.2, as it does for a radius of 0.295 (z 0.273).
        if (point.y < rim && point.z < 0.2f) point.y -= point.z > 0 ? at_temples : at_nape;
        return point;
    });
}

Shape on_face(const Shape& shape, float x, float y, int layer = 0) {
    // Layers lie 0.003 apart, so that overlapping features do not flicker through each other. The
    // higher layer is in front: a brow on layer 2 covers an eye on layer 0.
    return shape.at(x, y, face_z + 0.003f * layer);
}

Shape oval(float width, float height, Colour colour) {
    // A hexagon of radius 0.5 is 1 high but only about 0.87 across its flat sides; the division
    // makes `width` the true width.
    return decal(circle_outline(6, 0.5f), colour).scaled(width / 0.87f, height, 1);
}

Shape open_eyes(const Figure& f) {
    const Shape glint = decal(0.024f, 0.028f, palette::white).glowing(0.6f);
    return on_face(oval(0.068f, 0.118f, f.eyes.value_or(palette::black)), 0.092f, -0.022f).mirrored() +
           on_face(glint, 0.008f, 0.002f, 1).row(2, {0.184f, 0, 0});
}

Shape nose(const Figure& f) {
    return spike({0, -0.065f, 0.24f}, {0, -0.08f, 0.3f}, 0.036f, f.skin.mixed(palette::blush, 0.25f).shaded(0.96f), 3);
}

Shape friendly_face(const Figure& f) {
    // Turned by 48 degrees to lie on the slanting panel between the front of the face and its
    // side.
    const Shape cheek = decal(0.06f, 0.036f, f.skin.mixed(palette::blush, 0.7f)).yawed(48).at(0.187f, -0.09f, 0.22f);
    const Shape smile = decal({{-0.036f, 0}, {0.036f, 0}, {0, -0.028f}}, palette::foe_dark);
    return open_eyes(f) + nose(f) + cheek.mirrored() + on_face(smile, 0, -0.112f);
}

Shape stern_face(const Figure& f) {
    const Shape brow = decal(0.105f, 0.032f, f.hair_colour.shaded(0.7f)).rolled(17);
    return open_eyes(f) + nose(f) + on_face(brow, 0.092f, 0.044f, 2).mirrored() +
           on_face(decal(0.06f, 0.014f, palette::foe_dark), 0, -0.125f);
}

Shape fierce_face(const Figure& f) {
    const Shape eye = decal({{-0.045f, -0.03f}, {0.04f, -0.035f}, {0.05f, 0.04f}, {-0.045f, 0.005f}},
                            f.eyes.value_or(palette::yellow));
    const Shape brow = decal(0.13f, 0.036f, f.skin.shaded(0.4f)).rolled(21);
    // Eye, pupil and brow take layers 0, 1 and 2, so the brow cuts across the top of the eye and
    // gives the scowl.
    const Shape half = on_face(eye.glowing(0.7f), 0.09f, -0.01f) + on_face(brow, 0.088f, 0.03f, 2) +
                       on_face(decal(0.028f, 0.045f, palette::black), 0.08f, -0.012f, 1);
    return half.mirrored() + nose(f) + on_face(decal(0.2f, 0.036f, palette::foe_dark.shaded(0.7f)), 0, -0.12f);
}

Shape skull_face(const Figure& f) {
    const Shape spark = decal(0.036f, 0.036f, f.eyes.value_or(palette::laser)).rolled(45).glowing();
    const Shape socket =
        on_face(oval(0.105f, 0.125f, palette::black).rolled(-20), 0.085f, 0) + on_face(spark, 0.085f, 0, 1);
    // The jaw's front lies at 0.14 + 0.1 = 0.24, behind the plane of the face, so the gaps between
    // the teeth get their own depth of 0.243 instead of going through `on_face`.
    const Shape jaw = box({0.24f, 0.1f, 0.2f}, f.skin).at(0, -0.185f, 0.14f) +
                      decal(0.014f, 0.07f, palette::black).row(3, {0.06f, 0, 0}).at(0, -0.185f, 0.243f);
    return socket.mirrored() + jaw +
           on_face(decal({{-0.026f, 0}, {0.026f, 0}, {0, 0.05f}}, palette::black), 0, -0.105f);
}

Shape face(const Figure& f) {
    switch (f.look) {
        case Look::friendly: return friendly_face(f);
        case Look::stern: return stern_face(f);
        case Look::fierce: return fierce_face(f);
        case Look::skull: return skull_face(f);
        // Shadow has no features but the two glowing ovals below, set on a skull that is painted
        // black.
        case Look::shadow: break;
    }
    return on_face(oval(0.085f, 0.06f, f.eyes.value_or(palette::lightning)).rolled(18).glowing(), 0.085f, -0.02f)
        .mirrored();
}

Shape skull(const Figure& f) {
    // Hair or a hat hides the top of the skull, except for a mohawk and a crown, which leave it in
    // view. A new style that shows the scalp must be added to these exceptions, or the head will
    // lack its top.
    const bool covered =
        (f.hair != Hair::none && f.hair != Hair::mohawk) || (f.hat != Hat::none && f.hat != Hat::crown);
    // A skull look narrows the lowest ring from 0.19 to 0.1, which leaves room for the separate
    // jaw.
    std::vector<Ring> profile{{f.look == Look::skull ? 0.1f : 0.19f, -0.225f}, {0.27f, -0.14f}, {0.27f, 0.11f}};
    // The rings that close the dome are added just for a bare top; otherwise the profile ends at
    // 0.11, under the hair or hat.
    if (!covered) profile.insert(profile.end(), {{0.2f, 0.22f}, {0, 0.255f}});
    return head_lathe(profile, f.look == Look::shadow ? palette::black : f.skin);
}

Shape ears(const Figure& f) {
    constexpr Vec3 root{0.23f, -0.03f, 0.02f};
    switch (f.ears) {
        case Ears::round: return gem(0.05f, 0.12f, f.skin, 3).at(0.27f, -0.04f, 0.03f).mirrored();
        case Ears::pointed: return spike(root, {0.41f, 0.07f, -0.04f}, 0.075f, f.skin, 3).mirrored();
        case Ears::long_pointed: return spike(root, {0.56f, 0.06f, -0.06f}, 0.1f, f.skin, 3).mirrored();
        case Ears::none: break;
    }
    return {};
}

Shape hair_cap(const Figure& f, float at_temples, float at_nape) {
    // Beneath a hat the hair shrinks to a low band without a top, so that it shows at the rim but
    // does not poke through. A crown is open, so the full cap stays.
    const bool under_hat = f.hat != Hat::none && f.hat != Hat::crown;
    const Shape cap = under_hat
                          ? head_lathe({{0.292f, 0.085f}, {0.272f, 0.12f}}, f.hair_colour).without_faces(axis_y)
                          : head_lathe({{0.295f, 0.085f}, {0.29f, 0.15f}, {0.21f, 0.26f}, {0, 0.3f}}, f.hair_colour);
    // Sits at z 0.274, just before the cap's front at 0.295 * cos 22.5° = 0.273.
    const Shape fringe = decal({{-0.16f, 0.1f}, {0.1f, 0.1f}, {-0.03f, 0.035f}}, f.hair_colour).at(0, 0, 0.274f);
    return draped(cap, at_temples, at_nape) + fringe;
}

Shape hair(const Figure& f) {
    const Colour colour = f.hair_colour;
    const Shape tuft = cone(3, 0.11f, 0.24f, colour).without_faces(-axis_y);
    switch (f.hair) {
        case Hair::cropped: return hair_cap(f, 0.08f, 0.23f);
        // The cap's rim starts at 0.085, so a drop of 0.38 brings the hair to -0.295 at the nape,
        // below the skull's lower edge at -0.225. Cropped hair ends at -0.145.
        case Hair::flowing: return hair_cap(f, 0.13f, 0.38f);
        case Hair::spiky:
            return hair_cap(f, 0.08f, 0.23f) +
                   (tuft.pitched(42).ring(5, 0.13f) + tuft.at(0, 0.04f, 0)).pitched(-14).at(0, 0.2f, 0);
        case Hair::bun: return hair_cap(f, 0.12f, 0.23f) + blob(Vec3{0.13f}, colour).at(0, 0.29f, -0.17f);
        case Hair::pigtails:
            return hair_cap(f, 0.12f, 0.23f) + gem(0.1f, 0.32f, colour).rolled(22).at(0.35f, -0.08f, -0.06f).mirrored();
        case Hair::mohawk:
            // Drawn as a side view and then turned by 90 degrees, so that the crest runs from
            // front to back. It has no cap, so the bare scalp on either side is that of the skull.
            return blade({{-0.2f, 0.15f},
                          {-0.24f, 0.38f},
                          {-0.09f, 0.32f},
                          {-0.02f, 0.46f},
                          {0.08f, 0.32f},
                          {0.24f, 0.38f},
                          {0.22f, 0.22f},
                          {0.38f, 0.16f},
                          {0.24f, 0.02f}},
                         0.16f, colour, Vec2{0, 0.2f})
                .yawed(90);
        case Hair::none: break;
    }
    return {};
}

Shape beard(const Figure& f) {
    if (f.beard == Beard::none) return {};
    const Shape moustache =
        spike({0.005f, -0.1f, 0.265f}, {0.17f, -0.125f, 0.265f}, 0.038f, f.hair_colour.shaded(0.92f), 3).mirrored();
    if (f.beard == Beard::moustache) return moustache;
    // Measured from the middle of the head, which is at 0.74 on the figure: a long beard ends at
    // 0.24, just above the hips at 0.2, and a short one at 0.42.
    const float tip = f.beard == Beard::long_beard ? -0.5f : -0.32f;
    const Outline outline = symmetric({{0, tip}, {0.17f, -0.24f}, {0.23f, -0.09f}, {0, -0.125f}});
    // Both beards include the moustache, which covers the notch at the top of the outline.
    return moustache + blade(outline, 0.2f, f.hair_colour, Vec2{0, -0.2f}).at(0, 0, 0.215f);
}

Shape helmet_bowl(const Figure& f) {
    // The bowl begins at the radius and height where the band ends, 0.305 at 0.13, so the two meet
    // without a gap. Change one pair and the other must follow.
    const Shape bowl = head_lathe({{0.305f, 0.13f}, {0.24f, 0.25f}, {0, 0.34f}}, f.hat_colour).without_faces(-axis_y);
    const Shape band = head_lathe({{0.315f, 0.07f}, {0.305f, 0.13f}}, f.hat_colour).without_faces(axis_y);
    return bowl + draped(band, 0.02f, 0.2f).painted([&](Vec3 centre, Vec3, Colour old) {
        // Faces well to the front take the trim as a browband; the sides and the neck guard are a
        // darker shade of the hat.
        return centre.z > 0.12f ? f.trim : old.shaded(0.88f);
    });
}

Shape great_helmet(const Figure& f) {
    // Slit, eyes and ridge stand at 0.281, 0.284 and 0.285, in front of the helmet's face at 0.3 *
    // cos 22.5° = 0.277. The eyes are drawn here because the ordinary face is left out under this
    // helmet.
    const Shape slit =
        decal(0.3f, 0.06f, palette::black).at(0, 0.01f, 0.281f) +
        decal(0.05f, 0.032f, f.eyes.value_or(palette::ice_light)).glowing().at(0.08f, 0.01f, 0.284f).mirrored();
    const Shape ridge = blade({{0, -0.22f}, {0.035f, 0.08f}, {0, 0.2f}, {-0.035f, 0.08f}}, 0.07f, f.trim);
    return head_lathe({{0.26f, -0.23f}, {0.3f, -0.13f}, {0.3f, 0.13f}, {0.22f, 0.27f}, {0, 0.32f}}, f.hat_colour) +
           slit + ridge.at(0, 0, 0.285f);
}

Shape wizard_hat(const Figure& f) {
    const Shape brim = lathe(8, {{0.46f, 0.08f}, {0.29f, 0.15f}}, f.hat_colour).without_faces(axis_y);
    const Shape peak = tube(8,
                            {{{0, 0.14f, 0}, 0.3f, f.trim},
                             {{0, 0.21f, 0}, 0.26f, f.hat_colour},
                             {{0, 0.47f, -0.04f}, 0.12f},
                             {{0, 0.62f, -0.24f}, 0}},
                            f.hat_colour);
    return (brim + peak).pitched(-11).at(0, 0, 0.02f);
}

Shape hood(const Figure& f) {
    const Shape cowl = head_lathe({{0.32f, 0.08f}, {0.31f, 0.15f}, {0.21f, 0.28f}, {0, 0.36f}}, f.hat_colour);
    // The rim falls from 0.08 to -0.23 at the temples and -0.25 at the nape, framing the whole
    // face. It is made two-sided because its inside can be seen through the opening.
    return draped(cowl, 0.31f, 0.33f).two_sided() + spike({0, 0.17f, -0.16f}, {0, 0.16f, -0.48f}, 0.15f, f.hat_colour);
}

Shape tricorn(const Figure& f) {
    const Shape brim =
        lathe(6, {{0.28f, 0.09f}, {0.4f, 0.2f, f.trim}, {0.41f, 0.235f, f.hat_colour}, {0.22f, 0.16f}}, f.hat_colour)
            .yawed(30)
            .warped([](Vec3 point) {
                // Positive around three directions 120 degrees apart, one of them straight ahead,
                // and negative between them.
                const float corner = std::cos(3 * std::atan2(point.x, point.z));
                // This height parts the two inner rings, at 0.09 and 0.16, from the two of the
                // brim's edge. The inner ones are merely widened.
                if (point.y < 0.19f) return point * Vec3{1.12f, 1, 1.12f};
                // A corner of the outer edge goes from radius 0.41 to 0.49 and sinks from 0.235 to
                // 0.19; between corners it is drawn in to 0.33 and rises to 0.31, which folds the
                // sides up.
                return corner > 0 ? point * Vec3{1.2f, 0.8f, 1.2f} : point * Vec3{0.8f, 1.3f, 0.8f};
            });
    return brim + dome(0.25f, f.hat_colour, 6).scaled(1, 0.8f, 1).at(0, 0.16f, 0);
}

Shape crown(const Figure& f) {
    const Shape point = blade({{-0.08f, 0}, {0.08f, 0}, {0, 0.17f}}, 0.05f, f.trim).pitched(12);
    // The points are raised before the ring is made and the whole crown is lifted last, so the
    // heights within it count from its own base.
    return (prism(6, 0.24f, 0.26f, 0.08f, f.trim) + point.at(0, 0.07f, 0).ring(6, 0.215f) +
            gem(0.04f, 0.09f, palette::ruby).glowing(0.5f).at(0, 0.06f, 0.225f))
        .at(0, 0.2f, 0);
}

Shape hat(const Figure& f) {
    const Colour colour = f.hat_colour;
    const Shape skullcap = head_lathe({{0.325f, 0.09f}, {0.26f, 0.23f}, {0, 0.31f}}, colour);
    switch (f.hat) {
        case Hat::helmet: return helmet_bowl(f);
        case Hat::kettle_helmet:
            return lathe(8, {{0.41f, 0.07f}, {0.3f, 0.14f, f.trim}, {0.29f, 0.18f, colour}, {0.21f, 0.29f}, {0, 0.34f}},
                         colour)
                .pitched(-8);
        case Hat::horned_helmet:
            return helmet_bowl(f) +
                   tube(4, {{{0.24f, 0.16f, 0}, 0.085f}, {{0.43f, 0.23f, 0.02f}, 0.065f}, {{0.45f, 0.46f, 0.07f}, 0}},
                        palette::horn)
                       .mirrored();
        case Hat::winged_helmet:
            return helmet_bowl(f) + blade({{-0.07f, -0.04f},
                                           {-0.06f, 0.14f},
                                           {0.17f, 0.4f},
                                           {0.15f, 0.22f},
                                           {0.28f, 0.24f},
                                           {0.18f, 0.09f},
                                           {0.26f, 0.06f},
                                           {0.08f, -0.06f}},
                                          0.07f, palette::white, Vec2{0.04f, 0.07f})
                                        .turned({0, 32, 0})
                                        .at(0.29f, 0.11f, 0.02f)
                                        .mirrored();
        case Hat::great_helmet: return great_helmet(f);
        case Hat::wizard: return wizard_hat(f);
        case Hat::hood: return hood(f);
        case Hat::feathered_cap:
            return lathe(6, {{0.35f, 0.09f}, {0.33f, 0.15f, colour}, {0.2f, 0.27f}, {0, 0.37f}}, colour.shaded(0.78f))
                       .yawed(30)
                       .scaled(1.08f, 1, 1.16f)
                       .leaning(0, -0.14f) +
                   gem(0.055f, 0.4f, f.trim, 3).turned({-42, 0, -18}).at(0.28f, 0.27f, -0.12f);
        case Hat::tricorn: return tricorn(f);
        case Hat::straw:
            // Trim begins at the ring at 0.16 and the straw's colour returns at 0.21, so the band
            // lies between. The kettle helmet and the mitre are coloured in the same way.
            return lathe(8, {{0.48f, 0.08f}, {0.27f, 0.16f, f.trim}, {0.25f, 0.21f, colour}, {0.19f, 0.32f}}, colour)
                .pitched(-10);
        case Hat::kerchief:
            return draped(skullcap, 0.06f, 0.16f) +
                   spike({0, -0.02f, -0.26f}, {0.13f, -0.14f, -0.42f}, 0.06f, colour, 3).mirrored();
        case Hat::miner:
            return skullcap + box({0.3f, 0.025f, 0.14f}, colour).at(0, 0.1f, 0.32f) +
                   prism(6, 0.05f, 0.07f, 0.09f, palette::iron)
                       .topped(palette::lamplight)
                       .glowing(0.4f)
                       .pitched(90)
                       .at(0, 0.2f, 0.22f);
        case Hat::mitre:
            return head_lathe({{0.3f, 0.08f, f.trim}, {0.3f, 0.15f, colour}, {0.31f, 0.3f}, {0, 0.58f}}, colour) +
                   (decal(0.04f, 0.13f, f.trim) + decal(0.12f, 0.04f, f.trim)).at(0, 0.23f, 0.29f);
        case Hat::crown: return crown(f);
        case Hat::none: break;
    }
    return {};
}

Shape plume(Colour colour) {
    const Outline feather{{-0.08f, 0.3f}, {-0.13f, 0.45f}, {0, 0.58f},     {0.2f, 0.56f},
                          {0.36f, 0.42f}, {0.45f, 0.15f},  {0.24f, 0.33f}, {0.08f, 0.3f}};
    // Drawn as a side view, then turned to run from front to back. Its place is fixed and does not
    // follow the height of the hat.
    return blade(feather, 0.2f, colour, Vec2{0.1f, 0.43f}).yawed(90);
}

}  // namespace

Shape figure_head(const Figure& f) {
    Shape head = hat(f) + f.on_head;
    if (f.plume) head += plume(*f.plume);
    // The great helmet encloses the head, so skull, face, ears, hair, beard and tusks are skipped.
    // Hat, `on_head` and plume are added before this point and still show; whatever must survive
    // the helmet belongs above this line.
    if (f.hat == Hat::great_helmet) return head;
    if (f.tusks) head += spike({0.095f, -0.16f, 0.255f}, {0.13f, -0.03f, 0.31f}, 0.036f, palette::horn, 3).mirrored();
    return head + skull(f) + face(f) + ears(f) + hair(f) + beard(f);
}

}  // namespace kit
