/*
 * Makes faceted ground from a height function and a paint function, lays paths, and answers the
 * distance questions that such functions can be built on. Distances are measured on the map, in x
 * and z, and `share_along` does the projection for both lines and polygons. `lattice` feeds the
 * rolling noise as well as the stray of the mesh corners. Nothing is kept between calls.
 */
#include "content/world/terrain.h"

#include "content/kit/solids.h"

namespace kit {
namespace {

// Packs both indices into one number; points share a value only where that sum coincides, as (0,
// 7919) does with (1, 0).
float lattice(int column, int row, int seed) {
    return noise(column * 7919 + row, seed);
}

/// How far along a segment its nearest point lies, 0..1.
float share_along(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 span = to - from;
    // From (0, 0) to (10, 0), the point (4, 3) gives 40 / 100 = 0.4. A segment without length
    // gives 0, which avoids dividing by zero.
    return dot(span, span) > 0 ? clamp01(dot(point - from, span) / dot(span, span)) : 0;
}

Shape path_segment(Vec3 from, Vec3 to, float width, Colour colour) {
    constexpr float stride = 1.1f, raggedness = 0.2f, bank_depth = 0.9f;
    // Level even on a slope. The two ends must differ on the map, or there is no direction to
    // normalise.
    const Vec3 right = normalised(cross(axis_y, to - from));
    // At least one piece, as a segment shorter than the stride would otherwise divide by zero in
    // `edge`.
    const int pieces = std::max(1, int(level_distance(from, to) / stride));
    const auto edge = [&](int piece, int side) {
        const Vec3 middle = blend(from, to, float(piece) / pieces);
        // The noise depends on place and side alone, so neighbouring pieces get the same corners
        // and no crack opens. A width of 2 varies from 0.8 to 1.2 on each side.
        return middle + right * (side * width / 2 * (1 + raggedness * noise(int(middle.x * 31 + middle.z * 57), side)));
    };
    Shape strip;
    for (int piece = 0; piece < pieces; ++piece) {
        const Vec3 a = edge(piece, -1), b = edge(piece + 1, -1), c = edge(piece + 1, 1), d = edge(piece, 1);
        strip.add_quad(a, b, c, d, colour);
        if (from.y == to.y) continue;
        const Vec3 down = -axis_y * bank_depth, out = right * 0.6f;
        strip.add_quad(a + down - out, b + down - out, b, a, colour.shaded(0.9f));
        strip.add_quad(d, c, c + down + out, d + down + out, colour.shaded(0.9f));
    }
    return strip;
}

}  // namespace

float rolling(Vec2 point, float size, int seed) {
    // Floor, not truncation, keeps cells even across zero: -0.5 falls in cell -1, at 0.5 within
    // it.
    const Vec2 scaled = point / size, cell = glm::floor(scaled), within = scaled - cell;
    const int column = int(cell.x), row = int(cell.y);
    const float across = smooth(within.x);
    return blend(blend(lattice(column, row, seed), lattice(column + 1, row, seed), across),
                 blend(lattice(column, row + 1, seed), lattice(column + 1, row + 1, seed), across), smooth(within.y));
}

float distance_to(const layout::Plot& plot, Vec2 point) {
    // How far the point is past the half size on each axis, never below 0. For a 10 by 10 plot, a
    // point 8 and 9 from the centre is 3 and 4 outside, so 5 away.
    return length(glm::max(glm::abs(point - on_map(plot.centre)) - plot.size / 2.f, Vec2{0}));
}

Vec3 nearest_on(std::span<const Vec3> line, Vec2 point) {
    // The line must have at least one point. Candidates blend height along with place, so the
    // result also tells how high the line runs there.
    Vec3 nearest = line.front();
    for (std::size_t index = 1; index < line.size(); ++index) {
        const Vec3 from = line[index - 1], to = line[index];
        const Vec3 candidate = blend(from, to, share_along(on_map(from), on_map(to), point));
        if (distance(on_map(candidate), point) < distance(on_map(nearest), point)) nearest = candidate;
    }
    return nearest;
}

float depth_inside(std::span<const Vec2> polygon, Vec2 point) {
    float nearest = distance(polygon.front(), point);
    bool inside = false;
    Vec2 from = polygon.back();
    for (const Vec2& to : polygon) {
        nearest = std::min(nearest, distance(blend(from, to, share_along(from, to, point)), point));
        // Counts crossings of a ray towards +x. The one-sided comparison counts a corner on the
        // ray once and rules out level edges, so the division below is never by zero.
        const bool straddles = (from.y > point.y) != (to.y > point.y);
        if (straddles && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
        from = to;
    }
    return inside ? nearest : -nearest;
}

Colour meadow_colour(Vec3 centre, Vec3 normal) {
    const Vec2 point = on_map(centre);
    const float facet = noise(int(centre.x * 37 + centre.z * 101), 1);
    // Steeper than about 44 degrees; the normal must have unit length.
    if (normal.y < 0.72f)
        return palette::rock.mixed(palette::sandstone, 0.22f + 0.2f * facet).shaded(0.95f + 0.05f * facet);
    const float lushness = 0.65f * rolling(point, 9, 1) + 0.4f * rolling(point, 3.2f, 2) + 0.13f * facet;
    // The sign picks the darker or lighter grass and the size how much of it, so the two meet in
    // plain grass at 0 without a jump.
    return palette::grass.mixed(lushness > 0 ? palette::grass_dark : palette::grass_light, std::abs(lushness) * 0.85f);
}

Shape ground_mesh(Vec2 low, Vec2 high, float cell, const HeightField& height, const GroundPaint& paint, float jitter) {
    // Rounded to whole cells of the given size, so the mesh may end short of `high` or past it: 10
    // across in cells of 3 ends at 9.
    const glm::ivec2 cells(glm::round((high - low) / cell));
    std::vector<Vec3> corners;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            // Rim corners stay on the grid, so the outline is straight. The height is read after
            // the stray, which keeps inner corners on the surface too.
            const bool inner = row > 0 && column > 0 && row < cells.y && column < cells.x;
            const Vec2 stray = inner ? Vec2{lattice(column, row, 11), lattice(column, row, 12)} * jitter : Vec2{};
            const Vec2 point = low + (Vec2(column, row) + stray) * cell;
            corners.push_back({point.x, height(point), point.y});
        }
    }
    Shape ground;
    const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
        ground.add_triangle(a, b, c, paint((a + b + c) / 3.f, normalised(cross(b - a, c - a))));
    };
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            // Rows hold one more corner than cells, hence the step to the row north. The pointers
            // hold because `corners` no longer grows.
            const Vec3* south = &corners[row * (cells.x + 1) + column];
            const Vec3* north = south + cells.x + 1;
            // Folding along the shorter diagonal keeps cliff edges from turning into saw teeth.
            if (distance(south[0], north[1]) < distance(south[1], north[0])) {
                add(south[0], north[0], north[1]);
                add(south[0], north[1], south[1]);
            } else {
                add(south[0], north[0], south[1]);
                add(north[0], north[1], south[1]);
            }
        }
    }
    return ground;
}

Shape trodden_path(std::span<const Vec3> line, float width, Colour colour) {
    Shape path;
    for (std::size_t index = 0; index < line.size(); ++index) {
        // The discs round off the ends and fill the gaps at bends. A single point gives one disc,
        // an empty line an empty shape.
        path += disc(8, width * 0.54f, colour).at(line[index]);
        if (index > 0) path += path_segment(line[index - 1], line[index], width, colour);
    }
    return path;
}

}  // namespace kit
