/*
 * Builds the stone and timber pieces of a castle as shapes, with detail and colour that follow a
 * grade from 1 to 5. The constructor settles the grade and five colours, and the const methods
 * read them, so once a Masonry exists its methods can be called in any order. Larger pieces are
 * sums of smaller ones: proud_stones and parapet go into curtain and storey, while spire sets a
 * roof, windows and a flag on a drum. Scattered stones come from noise, seeded by the length of
 * the piece or, on a drum, by a fixed number.
 */
#include "content/defences/castle_pieces.h"

namespace kit {
namespace {

using namespace palette;

constexpr int round_sides = 10;
// The middle of a side of a regular ten-sided ring lies at cos(18°) = 0.951 of its corner radius.
// Things set against a flat side use this, since the full radius would leave them floating off the
// face. If round_sides changes, this has to change with it.
constexpr float apothem = 0.951f;  // of a round tower of radius 1

Shape merlon(Vec3 size, Colour colour) {
    return block(size, colour).without_faces(-axis_y).tapered(0.86f);
}

Shape hearth_flame(float size, Colour colour) {
    return decal({{0, -0.5f},
                  {0.3f, -0.34f},
                  {0.38f, -0.02f},
                  {0.24f, 0.26f},
                  {0.16f, 0.08f},
                  {0.02f, 0.58f},
                  {-0.2f, 0.18f},
                  {-0.27f, 0.28f},
                  {-0.38f, -0.04f},
                  {-0.3f, -0.34f}},
                 colour)
        .scaled(size);
}

}  // namespace

// The grade must be 1 to 5, because grade - 1 indexes a five-entry array without a check. Members
// initialise in the order the struct declares them, so wall and footing must stay declared after
// grade, and coping after wall, which it reads. The slate share of the footing starts at 0.2 at
// grade 3 and reaches 0.6 at grade 5.
Masonry::Masonry(int castle_grade)
    : grade(castle_grade),
      wall(std::array{stone, stone.mixed(stone_light, 0.5f), stone_light, stone_light.mixed(marble, 0.55f),
                      marble}[grade - 1]),
      footing(grade < 3 ? stone_dark : stone_dark.mixed(slate, 0.2f * float(grade - 2))),
      coping(grade == 1 ? wood : wall.mixed(white, 0.45f)),
      band(grade == 1   ? wood_dark
           : grade == 2 ? stone_dark
           : grade < 5  ? friend_blue
                        : gold),
      roof(grade < 5 ? roof_blue : friend_blue) {}

// Walks a grid with courses 0.3 high and places 0.5 apart, and fills the places whose noise draw
// is at least 0.6 in size; the sign of the draw picks the lighter or darker shade. Width 2 and
// height 1 give 3 courses of int(1.75 / 0.5) = 3 places. A width under 0.75 gives an empty shape.
Shape Masonry::proud_stones(float width, float height, int seed) const {
    Shape stones;
    for (int course = 0; course < int(height / 0.3f); ++course) {
        for (int i = 0; i < int((width - 0.25f) / 0.5f); ++i) {
            // The factor 31 keeps the noise indices of different courses apart while a course has
            // no more than 31 places.
            const float draw = noise(course * 31 + i, seed);
            if (std::abs(draw) < 0.6f) continue;
            // Odd courses shift by 0.22 to break the vertical joints: at width 2 the first centre
            // is -0.72 in an even course and -0.5 in an odd one. The 0.25 taken off the width in
            // the loop leaves room for that shift at the right end.
            const float x = 0.5f * float(i) + (course % 2 ? 0.5f : 0.28f) - width / 2;
            stones += block({0.42f, 0.22f, 0.1f}, wall.shaded(draw > 0 ? 1.04f : 0.86f))
                          .without_faces(-axis_z)
                          .at(x, 0.3f * float(course), 0);
        }
    }
    return stones;
}

Shape Masonry::parapet(float length) const {
    if (grade == 1) {
        // Here the length must be at least 0.27, since the spacing below divides by this count.
        const int stakes = int(length / 0.27f);
        return lathe(4, {{0.17f, -0.3f}, {0.17f, 0.26f, wood_light}, {0, 0.46f}}, wood)
                   .row(stakes, {length / float(stakes), 0, 0})
                   .jittered(0.025f) +
               box({length, 0.1f, 0.36f}, wood_dark);
    }
    // At least one merlon, so the pitch is finite even for a very short rail. The pitch is then
    // stretched to fill the length: 3 gives 4 merlons at 0.75, each 0.45 wide.
    const int merlons = std::max(1, int(length / 0.72f));
    const float pitch = length / float(merlons);
    Shape rail = box({length, 0.34f, 0.3f}, coping) + box({length, 0.12f, 0.36f}, band).at(0, -0.16f, 0) +
                 merlon({pitch * 0.6f, 0.3f, 0.34f}, coping).row(merlons, {pitch, 0, 0}).at(0, 0.14f, 0);
    if (grade >= 3)
        rail += block({0.2f, 0.22f, 0.26f}, wall.shaded(0.88f))
                    .without_faces(axis_y)
                    .without_faces(-axis_z)
                    .row(merlons, {pitch, 0, 0})
                    .at(0, -0.44f, 0);
    return rail;
}

Shape Masonry::curtain(float length, float height, float depth) const {
    // One set of stones serves both sides, the back being the same set turned by 180 degrees. It
    // starts at 0.6, above the footing, and the 0.9 taken off the height leaves room for the
    // parapet.
    const Shape face = proud_stones(length, height - 0.9f, int(length * 7)).at(0, 0.6f, depth / 2);
    const Shape body =
        block({length, height, depth}, wall).topped(grade == 1 ? wood_light : footing.mixed(wall, 0.6f)) +
        block({length, 0.75f, depth + 0.36f}, footing, 0.12f).at(0, -0.25f, 0) + face + face.yawed(180);
    // The body is built around z 0 and moved back by half its depth here, which brings its front
    // to z 0. The parapet and the rear coping are placed in the final frame, so they must stay
    // outside that shift.
    return body.at(0, 0, -depth / 2) + parapet(length).at(0, height, -0.04f) +
           block({length, 0.16f, 0.18f}, coping).at(0, height, 0.08f - depth);
}

Shape Masonry::drum(float radius, float height) const {
    const float shaft = radius * 0.88f;
    Shape tower = lathe(round_sides,
                        {{radius * 1.04f, -0.25f},
                         {radius, 0.45f},
                         {shaft, 0.6f, wall},
                         {shaft, height - 0.55f, wall.shaded(0.88f)},
                         {radius, height - 0.3f, band},
                         {radius, height - 0.16f, coping},
                         {radius, height + 0.12f},
                         {radius - 0.2f, height + 0.12f},
                         {radius - 0.2f, height}},
                        footing);
    // The disc closes the open top. It is 0.01 wider than the inner rim and 0.01 above its end, so
    // no gap shows at the edge.
    tower += disc(round_sides, radius - 0.19f, footing.mixed(wall, 0.6f)).at(0, height + 0.01f, 0);
    tower += merlon({radius * 0.38f, 0.26f, 0.24f}, coping)
                 .at(0, height + 0.1f, 0)
                 .ring(round_sides, radius * apothem - 0.09f);
    // A turn of 108 degrees is three of the ten sides, so ten stones in a row visit every side
    // once. Each stone sits 0.001 deeper than the one before, which keeps overlapping stones on
    // one side from sharing a plane and flickering.
    for (int i = 0; i < int(height * radius * 5); ++i) {
        const float y = 0.66f + (height - 1.5f) * std::abs(noise(i, 5));
        tower += block({shaft * 0.4f, 0.2f, 0.1f}, wall.shaded(i % 3 ? 0.87f : 1.04f))
                     .without_faces(-axis_z)
                     .at(0, y, shaft * apothem - 0.001f * float(i))
                     .yawed(108.f * float(i));
    }
    return tower;
}

Shape Masonry::spire(float radius, float height) const {
    // With radius 1, height 3 and grade 5, the eaves are at 3.7 and the peak at 3.7 + 2.6 = 6.3. A
    // higher grade gives a steeper roof on the same tower.
    const float eaves = height + 0.45f * radius + 0.25f, peak = eaves + radius * (1.6f + 0.2f * float(grade));
    const Shape cap = lathe(round_sides,
                            {{radius * 1.16f, eaves - 0.06f},
                             {radius * 1.16f, eaves + 0.04f, roof},
                             {radius * 0.74f, blend(eaves, peak, 0.24f)},
                             {radius * 0.78f, blend(eaves, peak, 0.245f), roof.shaded(1.12f)},
                             {radius * 0.38f, blend(eaves, peak, 0.55f)},
                             {radius * 0.42f, blend(eaves, peak, 0.555f), grade == 5 ? gold : roof.shaded(1.22f)},
                             {0, peak}},
                            grade >= 4 ? gold : roof.shaded(0.7f));
    return drum(radius, height) + cylinder(round_sides, radius * 0.72f, eaves - height, wall).at(0, height, 0) + cap +
           lit_window(radius * 0.3f).at(0, height - 0.85f - radius * 0.55f, 0).ring(5, radius * 0.85f) +
           ball(0.06f + 0.06f * radius, gold, 6).at(0, peak, 0) + flag(0.5f + 0.6f * radius).yawed(30).at(0, peak, 0);
}

Shape Masonry::storey(float side, float height) const {
    const Shape face =
        proud_stones(side, height - 0.8f, int(side * 10)).at(0, 0.3f, 0) + parapet(side + 0.3f).at(0, height, 0.04f);
    return block({side, height, side}, wall).topped(footing.mixed(wall, 0.6f)) + face.ring(4, side / 2);
}

Shape Masonry::gate(float width, float height) const {
    const Colour studs = grade >= 4 ? gold : iron_dark;
    // The layers grow in depth from 0.5 for the arch through 0.54 and 0.56 to 0.6 for the bands,
    // so that each stands proud of the last.
    return extrude(arch_outline(width + 0.5f, height + 0.25f), 0.5f,
                   grade == 1 ? stone_light : footing.mixed(wall, 0.35f), 0.05f) +
           extrude(arch_outline(width, height), 0.54f, grade == 5 ? friend_dark : wood) +
           block({0.03f, height * 0.8f, 0.56f}, grade == 5 ? gold_dark : wood_dark).row(5, {width / 6, 0, 0}) +
           box({width, 0.1f, 0.6f}, studs).row(2, {0, height * 0.38f, 0}).at(0, height * 0.4f, 0) +
           hoop(6, 0.09f, 0.035f, gold).pitched(90).at(0.13f, height * 0.4f, 0.3f).mirrored();
}

Shape Masonry::lit_window(float width) const {
    return decal(arch_outline(width * 1.5f, width * 2.2f), footing).at(0, -width * 0.2f, 0.06f) +
           decal(arch_outline(width, width * 1.75f), lamplight).glowing().at(0, 0, 0.075f);
}

Shape Masonry::hanging_banner(float width, float length) const {
    // Both cloths hang from y 0, and the inset narrows the sides and lifts the lower edge. At
    // width 1 and length 2 the outer cloth has its tip at -2 and its side corners at -1.6; an
    // inset of 0.05 lifts the tip to -1.93.
    const auto cloth = [&](float inset, Colour colour) {
        return decal(symmetric({{0, inset * 1.4f - length},
                                {width / 2 - inset, width * 0.4f + inset * 0.5f - length},
                                {width / 2 - inset, 0},
                                {0, 0}}),
                     colour);
    };
    return cloth(0, grade >= 3 ? gold : white) + cloth(0.05f, friend_blue).at(0, 0, 0.012f) +
           hearth_flame(width * 0.62f, grade >= 3 ? gold : white).at(0, -length * 0.42f, 0.024f) +
           box({width + 0.14f, 0.07f, 0.1f}, gold_dark);
}

Shape Masonry::flag(float height) const {
    const Vec3 top{0, height, 0};
    const float fly = height * 0.85f, hoist = height * 0.4f;
    const Shape cloth =
        sheet({{0, 0, 0}, {0, -hoist, 0}, {0.08f, -hoist * 0.85f, fly * 0.55f}, {0.08f, -hoist * 0.15f, fly * 0.55f}},
              friend_blue) +
        sheet({{0.08f, -hoist * 0.15f, fly * 0.55f},
               {0.08f, -hoist * 0.85f, fly * 0.55f},
               {0, -hoist * 0.55f, fly * 1.2f}},
              grade >= 3 ? gold : white);
    // The cloth is moved to the top first and then sways about that same point, so its corner
    // stays on the pole.
    return prism(5, 0.035f, 0.025f, height + 0.05f, wood_dark) + cloth.yawed(25).at(top).swaying_from(top);
}

Shape Masonry::crest(float size) const {
    const Outline shield = symmetric({{0, -0.6f}, {0.36f, -0.3f}, {0.46f, 0.1f}, {0.46f, 0.45f}, {0, 0.52f}});
    // The blue shield is smaller but thicker than its rim, so it shows in front, and the flame
    // lies just beyond its face. The flame is mirrored in z to show on the back too.
    Shape arms = extrude(shield, 0.14f, grade >= 3 ? gold : steel, 0.03f) +
                 extrude(shield, 0.2f, friend_blue).scaled(0.8f, 0.8f, 1) +
                 hearth_flame(0.62f, fire_light).glowing(0.6f).at(0, -0.02f, 0.105f).mirrored_z();
    if (grade >= 4)
        arms += extrude({{0.4f, -0.2f},
                         {0.8f, -0.08f},
                         {0.74f, 0.06f},
                         {1.05f, 0.2f},
                         {0.95f, 0.32f},
                         {1.25f, 0.6f},
                         {0.4f, 0.36f}},
                        0.08f, gold)
                    .mirrored();
    if (grade == 5)
        arms += extrude(symmetric({{0, 0.5f}, {0.3f, 0.5f}, {0.4f, 0.88f}, {0.17f, 0.7f}, {0, 0.98f}}), 0.12f, gold) +
                gem(0.09f, 0.16f, ruby).glowing(0.6f).at(0, 0.64f, 0.04f);
    return arms.scaled(size);
}

}  // namespace kit
