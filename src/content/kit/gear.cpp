/*
 * Builds hand-held gear as shapes out of the kit's solids. The graded builders first ask
 * quality_of for colours and a size, assemble the parts at the plain size, and enlarge the whole
 * by that size, so parts keep their fit at each grade. Pieces drawn in x and y pass through
 * edge_forward at the end; those drawn along z from the start, such as the hammer, do not. Grades
 * are expected from 1 up, and nothing is shared between calls.
 */
#include "content/kit/gear.h"

namespace kit {
namespace {

struct Quality {
    Colour metal, fitting, handle;
    float size;
};

// Anything from top_grade up gets the last quality, so a grade of 5 looks like 3. The sizes
// multiply finished shapes about the grip at the origin, which therefore stays in the hand.
Quality quality_of(int grade) {
    if (grade >= top_grade) return {palette::white, palette::gold, palette::friend_dark, 1.24f};
    if (grade == 2) return {palette::silver, palette::gold_dark, palette::wood_dark, 1.12f};
    return {palette::steel, palette::iron, palette::wood, 1};
}

/// A little light of its own keeps a blade bright on the side away from the sun.
Shape polished(const Shape& metal) {
    return metal.glowing(0.35f);
}

// Runs from height `from` to height `to`; a negative `from` puts the butt below the grip.
Shape shaft(float from, float to, Colour colour, float radius = 0.028f) {
    return cylinder(4, radius, to - from, colour).at(0, from, 0);
}

Shape stone(float radius, Colour colour) {
    return gem(radius, radius * 2.6f, colour).glowing(0.8f);
}

/// Turns something drawn in x and y so that its +x side leads along +z.
Shape edge_forward(const Shape& shape) {
    // The turn also takes +z to -x, so a small z offset in a drawing ends up as a sideways one.
    return shape.yawed(-90);
}

Shape axe_bit(const Quality& q) {
    return polished(blade({{0, -0.05f},
                           {0.11f, -0.07f},
                           {0.18f, -0.18f},
                           {0.28f, -0.07f},
                           {0.28f, 0.08f},
                           {0.18f, 0.18f},
                           {0.11f, 0.07f},
                           {0, 0.05f}},
                          0.08f, q.metal, Vec2{0.11f, 0}));
}

}  // namespace

Shape sword(int grade, Colour accent) {
    const Quality q = quality_of(grade);
    const Outline plain = symmetric({{0.05f, 0.08f}, {0.066f, 0.5f}, {0, 0.63f}});
    const Outline flared = symmetric({{0.085f, 0.08f}, {0.055f, 0.2f}, {0.09f, 0.52f}, {0, 0.69f}});
    Shape shape = shaft(-0.11f, 0.07f, q.handle);
    // The plain sword can leave before scaling because its size is 1.
    if (grade == 1)
        return edge_forward(shape + polished(blade(plain, 0.06f, q.metal)) +
                            box({0.22f, 0.04f, 0.06f}, q.fitting).at(0, 0.085f, 0));

    const Outline guard = symmetric({{0, 0.03f}, {0.11f, 0.06f}, {0.18f, 0.17f}, {0.08f, 0.12f}, {0, 0.14f}});
    shape += blade(guard, 0.11f, q.fitting, Vec2{0, 0.09f}) + gem(0.045f, 0.08f, q.fitting).at(0, -0.12f, 0);
    // The stone belongs to the last branch only, since + binds tighter than ?:. Grade 2 widens the
    // plain blade without lengthening it: its half width of 0.066 becomes about 0.076.
    shape += grade == 2 ? polished(blade(plain, 0.06f, q.metal)).scaled(1.15f, 1, 1)
                        : blade(flared, 0.07f, q.metal).graded(accent, q.metal).glowing(0.55f) +
                              stone(0.04f, accent).scaled(1, 1, 2.4f).at(0, 0.095f, 0);
    return edge_forward(shape.scaled(q.size));
}

Shape axe(int grade, Colour accent) {
    const Quality q = quality_of(grade);
    Shape head = axe_bit(q);
    if (grade >= top_grade) {
        // Painting comes before the flip below, because the test on x finds the cutting edge only
        // on the +x side; the flipped copy then carries the accent across. The stone and the
        // fitting are added later and keep their own colours.
        head = head.painted([&](Vec3 centre, Vec3, Colour old) { return centre.x > 0.17f ? accent : old; });
        head += stone(0.045f, accent).at(0, 0.17f, 0);
    }
    head = grade == 1 ? head : head + head.flipped();
    head += box({0.085f, 0.13f, 0.085f}, q.fitting);
    return edge_forward((shaft(-0.13f, 0.54f, q.handle) + head.at(0, 0.42f, 0)).scaled(q.size));
}

Shape hammer(int grade, Colour accent) {
    const Quality q = quality_of(grade);
    // The lathe turns about y, so the trimmed head is pitched to lie along z like the plain box.
    Shape head = grade == 1 ? box({0.15f, 0.15f, 0.27f}, q.metal)
                            : lathe(6,
                                    {{0.125f, -0.17f},
                                     {0.125f, -0.1f, q.metal},
                                     {0.085f, -0.07f},
                                     {0.085f, 0.07f},
                                     {0.125f, 0.1f, q.fitting},
                                     {0.125f, 0.17f}},
                                    q.fitting)
                                  .pitched(90);
    // Pitched like the head, the stone points out of its end: z 0.18 is just beyond the head's
    // 0.17. The mirror puts another on the opposite end.
    if (grade >= top_grade) head += stone(0.08f, accent).pitched(90).at(0, 0, 0.18f).mirrored_z();
    if (grade > 1) head += stone(0.05f, accent).at(0, 0.13f, 0);
    return (shaft(-0.14f, 0.5f, q.handle) + head.scaled(0.82f).at(0, 0.53f, 0)).scaled(q.size);
}

Shape spear(int grade, Colour accent) {
    const Quality q = quality_of(grade);
    Shape head = polished(blade(symmetric({{0, -0.02f}, {0.075f, 0.08f}, {0, 0.3f}}), 0.06f, q.metal));
    if (grade > 1) head += gem(0.06f, 0.09f, q.fitting);
    if (grade >= top_grade) {
        head += blade({{0.02f, -0.04f}, {0.14f, 0.01f}, {0.17f, 0.19f}, {0.09f, 0.06f}}, 0.05f, q.fitting).mirrored();
    }
    // Negative x becomes -z in edge_forward, so the pennant trails behind. Its tip is 0.21 out at
    // grade 1 and 0.35 at grade 3, before scaling.
    const float fly = -0.14f - 0.07f * grade;
    const Shape pennant = sheet({{0, -0.04f, 0}, {fly, -0.11f, 0.02f}, {0, -0.2f, 0}}, accent);
    return edge_forward((shaft(-0.3f, 0.72f, q.handle, 0.024f) + (head + pennant).at(0, 0.71f, 0)).scaled(q.size));
}

Shape gun(int grade, Colour accent) {
    const Quality q = quality_of(grade);
    const Shape stock =
        extrude({{-0.2f, -0.07f}, {-0.02f, 0}, {0.26f, 0.02f}, {0.26f, 0.07f}, {-0.04f, 0.08f}, {-0.2f, 0.04f}}, 0.06f,
                q.handle);
    const float bell = 0.05f + 0.012f * grade;
    // The last two points lead back inside, from 0.48 to 0.44, which hollows the mouth. The bell
    // widens with the grade, from 0.062 to 0.086.
    Shape barrel = lathe(
        6, {{0.042f, 0}, {0.036f, 0.38f, q.fitting}, {bell, 0.48f}, {bell * 0.65f, 0.48f, palette::black}, {0, 0.44f}},
        grade == 1 ? palette::iron : q.metal);
    if (grade > 1) barrel += cylinder(6, 0.06f, 0.05f, q.fitting).at(0, 0.14f, 0);
    if (grade >= top_grade) barrel += cylinder(6, 0.058f, 0.07f, accent).glowing().at(0, 0.24f, 0);
    // Stock and barrel reach +z by different turns, as one is drawn along x and the other along y.
    return (edge_forward(stock) + barrel.pitched(90).at(0, 0.085f, 0)).scaled(q.size);
}

Shape bow(int grade, Colour accent) {
    const Quality q = quality_of(grade);
    const Colour wood = grade >= top_grade ? palette::gold : q.handle;
    // Only the upper half is drawn. Tips and spikes must join it before the reflection in y below,
    // or the lower half would lack them; the string is drawn whole and ends at both tips, at y
    // 0.35 and -0.35.
    Shape half = tube(3, {{{0, 0, 0.01f}, 0.036f}, {{0, 0.17f, -0.01f}, 0.036f}, {{0, 0.35f, -0.14f}, 0.016f}}, wood);
    if (grade > 1) half += spike({0, 0.33f, -0.13f}, {0, 0.45f, -0.08f}, 0.03f, q.metal, 3);
    if (grade >= top_grade) half += spike({0, 0.12f, 0}, {0, 0.27f, 0.09f}, 0.04f, accent, 3).glowing(0.7f);
    const Shape string = limb({0, -0.35f, -0.14f}, {0, 0.35f, -0.14f}, 0.008f, 0.008f, palette::cream, 3);
    return (half + half.scaled(1, -1, 1) + string).scaled(q.size);
}

Shape staff(int grade, Colour accent) {
    const Quality q = quality_of(grade);
    Shape head = stone(0.055f + 0.012f * grade, accent).at(0, 0.13f, 0) +
                 prism(4, 0.03f, 0.065f, 0.06f, q.fitting).at(0, -0.02f, 0);
    if (grade > 1) {
        // Grade is also the number of claws, two or three. The yaw brings the one drawn towards +z
        // round to +x, so a pair stands to the sides of the stone.
        head += tube(3, {{{0, 0, 0.02f}, 0.025f}, {{0, 0.1f, 0.13f}, 0.03f}, {{0, 0.27f, 0.08f}, 0}}, q.fitting)
                    .ring(grade)
                    .yawed(90);
    }
    return (shaft(-0.26f, 0.58f, q.handle, 0.025f) + head.at(0, 0.57f, 0)).scaled(q.size);
}

Shape shield(int grade, Colour accent) {
    const Quality q = quality_of(grade);
    const Outline outline =
        grade == 1 ? circle_outline(8, 0.2f) : symmetric({{0, -0.27f}, {0.16f, -0.12f}, {0.19f, 0.17f}, {0, 0.22f}});
    // Each layer lies further forward than the one beneath, so they don't fight for the same
    // depth. At 0.8 of the outline the field leaves a rim showing.
    Shape shape = extrude(outline, 0.04f, grade == 1 ? q.metal : q.fitting) +
                  decal(outline, accent).scaled(0.8f).at(0, 0, 0.024f);
    // The base is removed while it still faces -y; after the pitch it would face -z and the call
    // would miss it.
    const Shape boss = cone(4, 0.065f, 0.06f, q.metal).without_faces(-axis_y).yawed(45).pitched(90);
    shape += (grade == 1 ? boss : blade(star_outline(4, 0.14f, 0.05f), 0.06f, q.metal)).at(0, 0, 0.025f);
    if (grade >= top_grade) {
        shape += stone(0.04f, palette::ruby).at(0, 0, 0.05f) +
                 blade({{0.12f, 0.16f}, {0.17f, -0.02f}, {0.28f, 0.27f}}, 0.05f, q.fitting).mirrored();
    }
    // The offset follows the scaling, so the gap between the hand and the shield is the same for
    // each grade.
    return shape.scaled(q.size).at(0, 0.03f, 0.085f);
}

Shape pickaxe(int grade, Colour accent) {
    const Quality q = quality_of(grade);
    const Colour metal = grade >= top_grade ? palette::gold : q.metal;
    Shape head =
        tube(4, {{{0, 0, 0}, 0.055f}, {{0, -0.015f, 0.14f}, 0.042f}, {{0, -0.11f, 0.3f}, 0}}, metal).mirrored_z();
    if (grade > 1) head += box({0.095f, 0.11f, 0.09f}, q.fitting);
    if (grade >= top_grade) head += stone(0.045f, accent).at(0, 0.09f, 0);
    return (shaft(-0.12f, 0.48f, q.handle) + head.at(0, 0.45f, 0)).scaled(q.size);
}

Shape club() {
    // The base can go because it is buried: the ring sets it 0.07 from the axis, where the wood at
    // height 0.42 has a radius of about 0.097.
    const Shape stud = cone(3, 0.035f, 0.08f, palette::bone).without_faces(-axis_y).pitched(90);
    return lathe(5, {{0.03f, -0.1f}, {0.04f, 0.15f}, {0.105f, 0.46f}, {0.06f, 0.56f}}, palette::bark) +
           stud.ring(5, 0.07f).at(0, 0.42f, 0);
}

Shape arrow(Colour feathers) {
    const Shape vane = sheet({{0, 0, -0.16f}, {0, 0.055f, -0.31f}, {0, 0, -0.28f}}, feathers);
    // The head starts at 0.18, inside the shaft's end at 0.2, so no gap shows between them.
    return limb({0, 0, -0.3f}, {0, 0, 0.2f}, 0.014f, 0.014f, palette::wood_light, 3) +
           spike({0, 0, 0.18f}, {0, 0, 0.3f}, 0.04f, palette::steel, 3) + vane + vane.rolled(120) + vane.rolled(240);
}

Shape quiver(Colour feathers) {
    const Shape fletching = gem(0.035f, 0.15f, feathers, 3).at(0, 0.37f, 0).row(2, {0.06f, 0.02f, 0});
    // Turning after the feathers are added tilts them with the case; the move comes last, so the
    // tilt does not swing it off the back.
    return (prism(5, 0.055f, 0.075f, 0.3f, palette::leather) + fletching)
        .turned({-18, 0, -32})
        .at(-0.06f, 0.24f, -0.18f);
}

}  // namespace kit
