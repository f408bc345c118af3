/*
 * Builds walls, towers and their details, mostly by laying separately tinted stones over a darker
 * core that shows through the gaps as joints. Target sizes are rounded to whole numbers of rows
 * and columns, so stones stretch or shrink a little to fill a face. Turrets stack a plinth,
 * masonry, slits and either a roof or a battlement, with the top lined up on `t.height`. Tints
 * come from noise over stone numbers and seeds, so equal arguments give equal walls.
 */
#include "content/kit/buildings.h"
#include "content/kit/props.h"
#include "content/kit/spacing.h"

namespace kit {
namespace {

constexpr float course_height = 0.36f;
constexpr float stone_length = 0.68f;
constexpr float merlon_spacing = 0.66f;

// Reads noise at `seed` and `seed + 1`, and `courses` also at `seed + 2`. Callers that loop over
// rows or sides therefore step their seeds by 3 or more, or neighbours would repeat each other's
// pattern.
Colour weathered(Colour colour, int stone, int seed) {
    const Colour warm = colour * Colour{1.04f, 1, 0.92f};
    return colour.mixed(warm, noise(stone, seed + 1)).shaded(1 + 0.075f * noise(stone, seed));
}

/// The stones of one face, which looks along +z.
Shape courses(float width, float height, Colour colour, int seed) {
    constexpr float joint = 0.03f;
    // A face 1.0 high holds 1.0 / 0.36, rounded to 3 rows, each 0.333 high.
    const int rows = count_of(height, course_height), columns = count_of(width, stone_length);
    const Vec2 cell{width / columns, height / rows};
    Shape face;
    for (int row = 0; row < rows; ++row) {
        // Odd rows start half a cell early and hold one stone more, and clipping to the face
        // halves both end stones. A width of 2 has 3 columns of 0.667, so an odd row runs 0.333,
        // 0.667, 0.667, 0.333.
        for (int column = 0; column < columns + row % 2; ++column) {
            const float start = (column - 0.5f * (row % 2)) * cell.x;
            const float left = std::max(start, 0.f), right = std::min(start + cell.x, width);
            const Vec2 size{right - left - joint, cell.y - joint};
            // The factor keeps stone numbers distinct as long as a row has no more than 101
            // stones.
            const int stone = row * 101 + column;
            const Colour tone = weathered(colour, stone, seed);
            const bool proud = noise(stone, seed + 2) > 0.68f;
            const Shape shape = proud ? box({size, 0.09f}, tone).without_faces(-axis_z) : decal(size.x, size.y, tone);
            // The small z offset lifts flat stones off the core, which would otherwise lie in the
            // same plane. The boxes are centred there too, so they stand out by 0.057.
            face += shape.at((left + right - width) / 2, (row + 0.5f) * cell.y, 0.012f);
        }
    }
    return face;
}

Shape merlon(float width, float thickness, Colour colour) {
    return block({width, 0.3f, thickness}, colour).tapered(0.9f).without_faces(-axis_y);
}

Shape turret_top(const Turret& t, const Shape& roof, const Shape& parapet) {
    // A roof sits on `t.height`, while a parapet is lowered until its walking floor is at that
    // height.
    const Shape top = t.roof ? roof.at(0, t.height, 0) : parapet.at(0, t.height - parapet_floor, 0);
    if (!t.flag) return top;
    // On a roof the pole starts 0.15 below the highest point, so that it is rooted in the tip.
    // `top` is already placed, so its bounds include the turret's height.
    return top + flag(t.roof ? 0.8f : 1.5f, *t.flag).at(0, t.roof ? top.bounds().high.y - 0.15f : t.height, 0);
}

}  // namespace

Shape masonry(Vec3 size, Colour colour, int seed) {
    Shape shape = block(size, colour.shaded(0.76f)).topped(colour).without_faces(-axis_y);
    for (int side = 0; side < 4; ++side) {
        const float width = side % 2 ? size.z : size.x, depth = side % 2 ? size.x : size.z;
        // Odd sides look along x and so swap width and depth. Each side gets 4 seeds and each wall
        // 16, more than the 3 that `courses` reads.
        shape += courses(width, size.y, colour, seed * 16 + side * 4).at(0, 0, depth / 2).yawed(90.f * side);
    }
    return shape;
}

Shape round_masonry(float foot_radius, float top_radius, float height, Colour colour, int sides) {
    const int rows = count_of(height, course_height);
    const auto radius = [&](int row) { return blend(foot_radius, top_radius, float(row) / rows); };
    // The core is narrow enough to stay behind the courses: with 10 sides, the flats of a course
    // lie at 0.951 of its radius, outside the core's corners at 0.93.
    Shape shape = prism(sides, foot_radius * 0.93f, top_radius * 0.93f, height, colour.shaded(0.76f)).topped(colour);
    for (int row = 0; row < rows; ++row) {
        const Shape course = prism(sides, radius(row), radius(row + 1), height / rows - 0.025f, colour);
        shape += course.without_faces(-axis_y)
                     .painted([&](Vec3, Vec3 normal, Colour old) {
                         if (normal.y > 0.9f) return old.shaded(0.8f);
                         // Numbers a stone by the side its normal points to, so both triangles of
                         // a side match. With 10 sides, -72 degrees gives -2, then 8. This must
                         // come before the half-side yaw of odd rows, which would put the normals
                         // right between two numbers.
                         const int stone = int(std::lround(std::atan2(normal.x, normal.z) * sides / (2 * pi))) + sides;
                         return weathered(old, stone % sides, row * 3);
                     })
                     .yawed(row % 2 ? 180.f / sides : 0)
                     .at(0, height * row / rows, 0);
    }
    return shape;
}

Shape battlement(float length, Colour colour, float thickness) {
    const int count = std::max(2, count_of(length, merlon_spacing));
    // Gaps are 0.65 of a merlon wide and there is one fewer than merlons. Length 2 gives 3 merlons
    // of 0.465 and 2 gaps of 0.302, which fill it exactly.
    const float width = length / (count * 1.65f - 0.65f);
    return block({length, 0.2f, thickness}, colour.shaded(0.94f)) +
           merlon(width, thickness, colour).row(count, {width * 1.65f, 0, 0}).at(0, 0.2f, 0).jittered(0.012f);
}

Shape round_battlement(float radius, Colour colour, int sides) {
    const float inner = radius * 0.78f;
    const int count = std::max(5, count_of(2 * pi * radius, merlon_spacing * 1.1f));
    // The profile flares out, rises to the rim, turns inwards and ends at the floor level. The
    // wood of the last ring colours only the closing cap, which becomes the floor.
    const Shape platform = lathe(sides,
                                 {{radius * 0.8f, 0},
                                  {radius, 0.18f, colour},
                                  {radius, 0.4f},
                                  {inner, 0.4f},
                                  {inner, parapet_floor, palette::wood}},
                                 colour.shaded(0.85f));
    const Shape tooth = merlon(radius * 3.3f / count, radius - inner, colour);
    // Sunk 0.01 into the rim at 0.4, because a merlon has no underside.
    return platform + tooth.ring(count, radius * 0.86f).at(0, 0.39f, 0);
}

Shape square_battlement(Vec2 size, Colour colour) {
    // The floor is 0.04 thick, so its top comes out at `parapet_floor`, as `turret_top` expects.
    constexpr float thickness = 0.22f, base = parapet_floor - 0.04f;
    // Starts at 0.82 of the size and widens to all of it. `square_turret` asks for 1.22 times its
    // width, and 1.22 * 0.82 is about 1, so the foot meets the walls.
    const Shape corbel = block({size.x * 0.82f, base, size.y * 0.82f}, colour.shaded(0.85f)).tapered(1 / 0.82f);
    const Shape floor = block({size.x - thickness, 0.04f, size.y - thickness}, palette::wood);
    const Shape front = battlement(size.x - thickness, colour, thickness).at(0, 0, (size.y - thickness) / 2);
    const Shape side = battlement(size.y - thickness, colour, thickness).yawed(90);
    const Shape corner = block({0.36f, 0.58f, 0.36f}, colour).at(size.x / 2 - 0.14f, 0, size.y / 2 - 0.14f);
    return corbel + (floor + corner.mirrored().mirrored_z() + front.mirrored_z() +
                     side.at((size.x - thickness) / 2, 0, 0).mirrored())
                        .at(0, base, 0);
}

Shape round_turret(const Turret& t) {
    const Shape plinth =
        prism(10, t.radius * 1.2f, t.radius * 1.1f, std::min(0.32f, t.height / 5), t.stone.shaded(0.82f));
    const Shape slits = arrow_slit(std::min(0.5f, t.height / 4)).ring(4, t.radius * 0.97f).at(0, t.height * 0.54f, 0);
    const Shape eaves = prism(10, t.radius, t.radius * 1.12f, 0.2f, t.trim).at(0, -0.2f, 0);
    // Built even when the turret has no roof, hence the fallback colour; `turret_top` then uses
    // the parapet instead.
    const Shape roof = eaves + cone_roof(t.radius * 1.05f, t.radius * 2.1f, t.roof.value_or(t.trim));
    return plinth + round_masonry(t.radius * 1.06f, t.radius * 0.95f, t.height - 0.1f, t.stone) + slits +
           turret_top(t, roof, round_battlement(t.radius * 1.22f, t.trim));
}

Shape square_turret(const Turret& t) {
    const float width = t.radius * 2;
    // Low turrets get a lower plinth: the full 0.32 needs a height of 1.6, and a height of 1 gets
    // 0.2.
    const Shape plinth = block({width * 1.16f, std::min(0.32f, t.height / 5), width * 1.16f}, t.stone.shaded(0.82f));
    const Shape slits = arrow_slit(std::min(0.5f, t.height / 4)).ring(4, t.radius + 0.02f).at(0, t.height * 0.54f, 0);
    const Shape eaves = block({width * 1.1f, 0.18f, width * 1.1f}, t.trim).at(0, -0.18f, 0);
    const Shape roof = eaves + hip_roof({width, t.radius * 1.8f, width}, t.roof.value_or(t.trim));
    return plinth.tapered(0.94f) + masonry({width, t.height - 0.1f, width}, t.stone) + slits +
           turret_top(t, roof, square_battlement(Vec2{width * 1.22f}, t.trim));
}

Shape archway(float width, float height, float depth, Colour colour) {
    constexpr int arch_stones = 7;
    // Leaves room for a half circle above the posts if it can: width 2 and height 3 spring at 2.
    // At height 1.2 the posts keep 0.48 and the arch flattens to a rise of 0.72.
    const float half = width / 2, spring = std::max(height - half, height * 0.4f), thickness = 0.1f + width * 0.09f;
    const auto on_arch = [&](int joint, float out) {
        const float angle = pi * joint / arch_stones;
        return Vec2{(half + out) * std::cos(angle), spring + (height - spring + out) * std::sin(angle)};
    };
    Shape shape = block({thickness, spring, depth}, colour).at(half + thickness / 2, 0, 0).mirrored();
    for (int stone = 0; stone < arch_stones; ++stone) {
        // Stone 3 of 0 to 6 is the keystone, which reaches farthest out and is also 0.054 deeper.
        // The others alternate between two sizes.
        const float size = stone == arch_stones / 2 ? 1.45f : stone % 2 ? 1 : 1.15f;
        const Outline outline{on_arch(stone, 0), on_arch(stone, thickness * size), on_arch(stone + 1, thickness * size),
                              on_arch(stone + 1, 0)};
        shape += extrude(outline, depth + (size - 1) * 0.12f, weathered(colour, stone, 5));
    }
    return shape;
}

Shape column(float radius, float height, Colour colour) {
    const Shape slab = block({radius * 2.7f, radius * 0.55f, radius * 2.7f}, colour.shaded(0.93f));
    // The shaft runs 0.05 of a radius into both slabs, so no gap shows. The height must be at
    // least two radii for the rings to stay in rising order.
    const std::vector<Ring> shaft{{radius * 1.3f, radius * 0.5f},
                                  {radius, radius},
                                  {radius * 0.85f, height - radius},
                                  {radius * 1.25f, height - radius * 0.5f}};
    return slab + lathe(8, shaft, colour) + slab.at(0, height - radius * 0.55f, 0);
}

Shape steps(Vec3 size, int count, Colour colour) {
    Shape shape;
    for (int step = 0; step < count; ++step) {
        // Each tread is a block from the ground up, rising from +z to -z. With 3 steps the heights
        // are a third, two thirds and all of `size.y`.
        const Shape tread = block({size.x, size.y * (step + 1) / count, size.z / count}, weathered(colour, step, 9));
        shape += tread.without_faces(-axis_y).at(0, 0, size.z * (0.5f - (step + 0.5f) / count));
    }
    return shape;
}

Shape chimney(float height, Colour colour) {
    // The cap ends 0.03 above `height`, and the black opening lies 0.01 over it.
    return block({0.42f, height, 0.42f}, colour).tapered(0.85f) +
           block({0.48f, 0.13f, 0.48f}, palette::stone_light).at(0, height - 0.1f, 0) +
           disc(4, 0.19f, palette::black).yawed(45).at(0, height + 0.04f, 0);
}

// The frame is centred in z, so its front is at 0.055 and the black opening sits just before it.
// The back is dropped because the slit goes against a wall.
Shape arrow_slit(float height) {
    return extrude(arch_outline(height * 0.56f, height * 1.2f), 0.11f, palette::stone_light).without_faces(-axis_z) +
           decal(arch_outline(height * 0.26f, height * 0.9f), palette::black).at(0, height * 0.13f, 0.065f);
}

}  // namespace kit
