/*
 * Paints every sprite picture into one texture, so that a whole batch can be drawn without
 * changing textures. For each texel of a cell, its position is turned into a point with the stamp
 * spanning -1 to 1, and a formula chosen by the stamp returns how covered, how bright and how
 * white that point is. Most formulas build a signed distance to an edge and soften it. The stamp's
 * number in the enum picks its cell, both when painting and when texture positions are looked up,
 * so the two must keep the same layout.
 */
#include "platform/render/sprite_atlas.h"

#include "platform/render/lighting.h"

namespace {

constexpr int cell = 256;
constexpr int columns = 8;
constexpr int rows = 4;
// Every level halves the rim round a stamp, from about 7.7 texels at full size to about half a
// texel at the fifth. Smaller levels would mix neighbouring cells.
constexpr int mip_levels = 5;
static_assert(int(Stamp::count) <= columns * rows);

/// The share of a cell that its stamp fills; the rest keeps neighbours from bleeding in.
constexpr float filled = 0.94f;

// Formulas may return fewer than three values: the defaults then mean the sprite's plain colour
// with no white core. Shade and core are not yet multiplied by the cover here.
struct Ink {
    float cover = 0;
    float shade = 1;
    float core = 0;
};

/// The cover at a signed distance from a shape's edge, negative inside.
float inside(float edge_distance, float softness = 0.02f) {
    return smooth(-edge_distance / softness);
}

float falloff(float share) {
    // Level at the middle and level again where it reaches 0, so glows show no point or rim. Half
    // way out it is 0.75 squared, about 0.56.
    const float left = clamp01(1 - share * share);
    return left * left;
}

float to_segment(Vec2 point, Vec2 from, Vec2 to) {
    // The two ends must differ, or this divides by zero.
    return distance(point, blend(from, to, dot(point - from, to - from) / dot(to - from, to - from)));
}

/// Maps a point into one of `parts` mirrored slices of the circle, centred on +x.
Vec2 folded(Vec2 point, int parts) {
    const float slice = 2 * pi / float(parts);
    // Angles are taken from +y, so a shape drawn along +x shows up pointing upwards, and then once
    // per slice. With 6 parts, a point 50 degrees from the top becomes -10 and is mirrored to 10.
    const float angle = std::abs(glm::mod(std::atan2(point.x, point.y) + slice / 2, slice) - slice / 2);
    return Vec2{std::cos(angle), std::sin(angle)} * length(point);
}

float band(float value, float middle, float half_width) {
    return inside(std::abs(value - middle) - half_width);
}

/// Discs (x, y, radius) heaped up, each lit from above.
Ink heap(Vec2 point, std::initializer_list<Vec3> discs, float softness, float darkest) {
    Ink ink{0, darkest};
    for (const Vec3& disc : discs) {
        const Vec2 local = point - Vec2{disc};
        const float cover = inside(length(local) - disc.z, softness);
        const float light = blend(darkest, 1.f, 0.65f + (local.y + 0.3f * local.x) / disc.z * 0.35f + point.y * 0.4f);
        // Both values are worked out from the ink before this disc. Later discs lie in front and
        // blend their light over the earlier ones, but the first to cover a point sets its shade
        // outright, so soft outer edges do not darken.
        ink = {std::max(ink.cover, cover), ink.cover > 0 ? blend(ink.shade, light, cover) : light};
    }
    return ink;
}

Ink splat(Vec2 point, float twist) {
    const float angle = std::atan2(point.y, point.x);
    // Whole-number multiples of the angle make the outline close on itself where atan2 jumps from
    // pi to -pi. The twist only shifts the waves, which gives the different splats.
    const float rim = 0.52f + 0.1f * std::sin(angle * 5 + twist) + 0.07f * std::sin(angle * 3 + twist * 2.3f) +
                      0.045f * std::sin(angle * 8 - twist);
    float edge = length(point) - rim;
    for (float drop = 0; drop < 5; ++drop) {
        const float bearing = drop * 1.37f + twist;
        const Vec2 centre = Vec2{std::cos(bearing), std::sin(bearing)} * 0.84f;
        // The minimum of distances joins the loose drops to the blot. A drop reaches at most 0.96
        // from the centre and so stays inside the stamp.
        edge = std::min(edge, distance(point, centre) - 0.085f - 0.035f * std::sin(drop * 2.1f + twist));
    }
    return {inside(edge), 0.82f + 0.18f * inside(edge + 0.05f, 0.06f)};
}

Ink flame(Vec2 point) {
    const float height = clamp01((point.y + 0.4f) / 1.38f);
    const float x = point.x - 0.13f * std::sin(height * 5) * height;
    // A half disc below -0.4 and a tapering tongue above. Both give the same distance at the seam,
    // where the height is 0, so no line shows there.
    const float edge = point.y < -0.4f ? length(Vec2{x, point.y + 0.4f}) - 0.58f
                                       : std::abs(x) - 0.58f * (1 - height * height) * (1 - 0.35f * smooth(height));
    return {inside(edge, 0.12f), 1, 0.32f * inside(edge + 0.18f, 0.35f)};
}

Ink shard(Vec2 point) {
    const float edge = std::max(std::abs(point.x + 0.1f * point.y) * 1.5f + std::abs(point.y + 0.15f) * 0.75f - 0.85f,
                                -point.y - 0.75f + point.x * 0.4f);
    // Two choices of light and dark give four flat facets, from 1 down to 0.68.
    return {inside(edge), (point.x > -0.2f * point.y ? 1 : 0.8f) * (point.y > -0.15f ? 1 : 0.85f)};
}

Ink stroke(float from_middle, float half_width, float halo) {
    const float line = inside(from_middle - half_width, 0.04f);
    // The halo adds a faint cover outside the line proper, while the white core fades out exactly
    // at the line's half width.
    return {std::max(line, 0.45f * falloff(from_middle / halo)), 1, 0.55f * falloff(from_middle / half_width)};
}

Ink bolt(Vec2 point) {
    static const std::array<Vec2, 6> bends{
        {{-0.1f, 0.8f}, {0.25f, 0.4f}, {-0.2f, 0.15f}, {0.22f, -0.2f}, {-0.15f, -0.42f}, {0.1f, -0.8f}}};
    // Farther than the halo reaches, so the starting value leaves no mark.
    float nearest = 1;
    for (std::size_t bend = 1; bend < bends.size(); ++bend) {
        nearest = std::min(nearest, to_segment(point, bends[bend - 1], bends[bend]));
    }
    return stroke(nearest, 0.09f, 0.2f);
}

Ink snowflake(Vec2 point) {
    const Vec2 arm = folded(point, 6);
    return stroke(std::min(to_segment(arm, {0, 0}, {0.8f, 0}), to_segment(arm, {0.45f, 0}, {0.64f, 0.22f})), 0.11f,
                  0.18f);
}

Ink rune(Vec2 point) {
    const float radius = length(point);
    const float petals = band(distance(folded(point, 5), {0.46f, 0}), 0.27f, 0.03f);
    const float beads = inside(distance(folded(point, 12), {0.86f, 0}) - 0.05f);
    const float lines = std::max({band(radius, 0.96f, 0.035f), band(radius, 0.77f, 0.03f), beads, petals});
    return {std::max(lines, 0.2f * inside(radius - 0.96f)), 1, 0.3f * lines};
}

Ink target(Vec2 point) {
    const float radius = length(point);
    const float ticks = inside(to_segment(folded(point, 4), {0.55f, 0}, {0.92f, 0}) - 0.05f);
    return {std::max({band(radius, 0.92f, 0.07f), ticks, inside(radius - 0.14f), 0.3f * inside(radius - 0.95f)})};
}

Ink zone(Vec2 point) {
    // The larger coordinate measures distance in squares, which gives a square zone with a solid
    // border and fainter diagonal stripes within.
    const float edge = std::max(std::abs(point.x), std::abs(point.y));
    const float stripe = band(glm::fract((point.x + point.y) * 2), 0.5f, 0.25f);
    return {inside(edge - 1) * std::max(0.35f + 0.2f * stripe, inside(0.93f - edge))};
}

Ink paint(Stamp stamp, Vec2 point) {
    const float radius = length(point), disc = inside(radius - 1, 0.04f);
    const float shine = falloff(distance(point, {-0.35f, 0.4f}) / 0.42f);
    const Vec2 away = glm::abs(point);
    switch (stamp) {
        case Stamp::dot: return {falloff(radius), 1, 0.8f * falloff(radius * 1.9f)};
        case Stamp::ball: return {disc, 0.86f + 0.14f * (point.y - point.x) / 1.4f + 0.3f * shine, shine};
        // The high power leaves the middle almost empty: half way out the cover is under 0.01.
        case Stamp::ring: return {disc * std::pow(radius, 7.f), 1, 0.5f * band(radius, 0.94f, 0.04f)};
        case Stamp::smoke:
            return heap(point,
                        {{-0.1f, 0.42f, 0.52f},
                         {0.45f, 0.15f, 0.5f},
                         {-0.48f, 0, 0.48f},
                         {0.2f, -0.4f, 0.52f},
                         {-0.22f, -0.2f, 0.55f}},
                        0.14f, 0.8f);
        case Stamp::star:
            // The powers below 1 pull the sides inwards to make four points: (0.9, 0) is inside,
            // but (0.5, 0.5) is not.
            return {std::max(inside(std::pow(away.x, 0.6f) + std::pow(away.y, 0.6f) - 1, 0.12f),
                             0.5f * falloff(radius * 1.4f)),
                    1, falloff(radius * 2.4f)};
        case Stamp::flame: return flame(point);
        case Stamp::shard: return shard(point);
        case Stamp::coin:
            return {disc,
                    1 - 0.25f * std::max(band(radius, 0.92f, 0.13f), inside(std::max(away.x - 0.14f, away.y - 0.45f))),
                    shine};
        case Stamp::bubble: return {disc * std::max(0.3f + 0.7f * radius * radius * radius, shine), 1, shine};
        case Stamp::plus: return stroke(to_segment(folded(point, 4), {0, 0}, {0.55f, 0}), 0.27f, 0.44f);
        case Stamp::snowflake: return snowflake(point);
        case Stamp::slash:
            // A disc with a second, lower disc cut out of it leaves a crescent along the top.
            return {disc * inside(1.02f - distance(point, {0, -0.42f}), 0.3f), 1, 0.8f * smooth(radius * 6 - 4.8f)};
        case Stamp::bolt: return bolt(point);
        case Stamp::pillar:
            return {falloff(away.x) * smooth((1 - point.y) / 1.6f) * smooth((1 + point.y) * 10), 1,
                    0.7f * falloff(away.x * 2)};
        case Stamp::rune: return rune(point);
        case Stamp::disc: return {inside(radius - 1)};
        case Stamp::shadow: return {inside(radius - 1, 0.55f)};
        case Stamp::hoop: return {std::max(band(radius, 0.93f, 0.07f), 0.3f * disc * radius * radius)};
        case Stamp::target: return target(point);
        case Stamp::zone: return zone(point);
        case Stamp::splat: return splat(point, 0.4f);
        case Stamp::second_splat: return splat(point, 2.3f);
        case Stamp::third_splat: return splat(point, 4.9f);
        // Depends on y alone, as ribbons stretch a single column of this picture along their whole
        // length.
        case Stamp::beam: return stroke(away.y, 0.5f, 1);
        case Stamp::bar: return {1, 0.9f + 0.15f * point.y};
        case Stamp::cloud:
            // Halving y draws the discs twice as tall, which makes up for the low, wide quads that
            // clouds are shown on.
            return heap({point.x, point.y / 2},
                        {{-0.12f, 0.1f, 0.37f},
                         {0.3f, 0, 0.3f},
                         {-0.52f, -0.1f, 0.25f},
                         {0.62f, -0.16f, 0.2f},
                         {-0.8f, -0.21f, 0.14f},
                         {0.83f, -0.24f, 0.11f},
                         {0.2f, -0.17f, 0.21f},
                         {-0.2f, -0.16f, 0.22f}},
                        0.035f, 0.93f);
        case Stamp::second_cloud:
            return heap({point.x, point.y / 2},
                        {{0.22f, 0.02f, 0.3f},
                         {-0.22f, -0.04f, 0.25f},
                         {0.58f, -0.13f, 0.2f},
                         {-0.55f, -0.16f, 0.17f},
                         {-0.77f, -0.22f, 0.1f},
                         {0, -0.17f, 0.18f},
                         {0.32f, -0.19f, 0.16f}},
                        0.035f, 0.93f);
        case Stamp::count: break;
    }
    // Reached only by the closing enum value, and means no cover at all.
    return {};
}

std::uint8_t to_byte(float share) {
    return std::uint8_t(clamp01(share) * 255 + 0.5f);
}

}  // namespace

SpriteAtlas::SpriteAtlas() {
    gl::bind(pass_unit, texture_);
    glTexStorage2D(GL_TEXTURE_2D, mip_levels, GL_RGBA8, columns * cell, rows * cell);
    std::vector<std::array<std::uint8_t, 4>> texels(cell * cell);
    for (int stamp = 0; stamp < columns * rows; ++stamp) {
        for (int texel = 0; texel < cell * cell; ++texel) {
            // Texel centres are used, and row 0 is the bottom, as in OpenGL. Dividing by the
            // filled share takes points to about 1.06 at the cell's border, so formulas are also
            // asked about spots just outside their stamp.
            const Vec2 point = ((Vec2(texel % cell, texel / cell) + 0.5f) * (2.f / cell) - 1.f) / filled;
            // Spare cells are written as well, because fresh texture storage has undefined
            // contents.
            const Ink ink = stamp < int(Stamp::count) ? paint(Stamp(stamp), point) : Ink{};
            // Multiplying by the cover keeps uncovered texels from tinting the edges when
            // filtering averages them.
            texels[texel] = {to_byte(ink.shade * ink.cover), to_byte(ink.core * ink.cover), 0, to_byte(ink.cover)};
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, stamp % columns * cell, stamp / columns * cell, cell, cell, GL_RGBA,
                        GL_UNSIGNED_BYTE, texels.data());
    }
    glGenerateMipmap(GL_TEXTURE_2D);
    gl::filter(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

Vec2 SpriteAtlas::place(Stamp stamp, Vec2 point) {
    const Vec2 corner(int(stamp) % columns, int(stamp) / columns);
    // Reverses the mapping used for painting. Stamp 7 sits in column 7 of row 0, so its point (1,
    // 0) lands at (7.97 / 8, 0.5 / 4).
    return (corner + 0.5f + point * (filled / 2)) / Vec2{columns, rows};
}
