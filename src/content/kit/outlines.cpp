/*
 * Makes flat outlines and turns them into triangles: filled faces, slabs with bevelled edges and
 * blades that rise to a peak. The solid builders first put the outline into counter-clockwise
 * order, seen from +z, because the corner test, the inset and the side walls all take that order
 * for granted. Fronts are built on the +z side and mirrored to give the backs.
 */
#include "content/kit/solids.h"

namespace kit {
namespace {

/// Positive when the way from `a` by `b` to `c` turns from x towards y.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle, and zero when the three points lie in line.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The outline in the order that makes its face look along +z.
Outline facing_front(Outline outline) {
    float area = 0;
    // Sums a fan of triangles from the first corner. In a hollow outline some are negative and
    // cancel the surplus, so the sign still tells the direction.
    for (std::size_t index = 1; index + 1 < outline.size(); ++index) {
        area += turn(outline[0], outline[index], outline[index + 1]);
    }
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// A corner with its two neighbours.
std::array<Vec2, 3> corner_at(const Outline& outline, std::size_t index) {
    const std::size_t count = outline.size();
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

// True for a corner that bulges outwards and whose triangle holds no other point of the outline.
// Points on the triangle's edge count as inside, but copies of its own corners do not.
bool can_cut_off(const Outline& outline, std::size_t index) {
    const auto corner = corner_at(outline, index);
    const auto inside = [&](Vec2 point) {
        return std::ranges::find(corner, point) == corner.end() && turn(corner[0], corner[1], point) >= 0 &&
               turn(corner[1], corner[2], point) >= 0 && turn(corner[2], corner[0], point) >= 0;
    };
    return turn(corner[0], corner[1], corner[2]) > 0 && std::ranges::none_of(outline, inside);
}

Outline inset(const Outline& outline, float amount) {
    constexpr float sharpest = 0.3f;  // keeps the inset of a sharp tip from shooting across the outline
    Outline inner;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const auto [before, here, after] = corner_at(outline, index);
        const Vec2 in = normalised(here - before), out = normalised(after - here);
        // At a square corner `in` is {1, 0} and `out` {0, 1}, so the corner moves by `amount` away
        // from both edges. The limit takes effect when the path turns by more than about 134
        // degrees, and holds the shift to about 2.6 times `amount`.
        const Vec2 along = (in + out) / std::max(1 + dot(in, out), sharpest);
        inner.push_back(here + Vec2{-along.y, along.x} * amount);
    }
    return inner;
}

// Pairs corners by index, so `front` needs as many as `back`, in the same order. With
// counter-clockwise outlines and `front` at the higher z, the walls look outwards.
Shape band(const Outline& back, float back_z, const Outline& front, float front_z, Colour colour) {
    Shape shape;
    for (std::size_t index = 0; index < back.size(); ++index) {
        const std::size_t next = (index + 1) % back.size();
        shape.add_quad({back[index], back_z}, {back[next], back_z}, {front[next], front_z}, {front[index], front_z},
                       colour);
    }
    return shape;
}

}  // namespace

Outline circle_outline(int sides, float radius) {
    Outline outline;
    for (int corner = 0; corner < sides; ++corner) {
        const float angle = 2 * pi * corner / sides;
        outline.push_back(radius * Vec2{std::sin(angle), std::cos(angle)});
    }
    return outline;
}

Outline star_outline(int points, float outer_radius, float inner_radius) {
    Outline outline = circle_outline(points * 2, 1);
    for (std::size_t index = 0; index < outline.size(); ++index) {
        outline[index] *= index % 2 ? inner_radius : outer_radius;
    }
    return outline;
}

Outline arch_outline(float width, float height) {
    const float half = width / 2, rise = std::min(half, height * 0.6f);
    return symmetric({{half, 0}, {half, height - rise}, {half * 0.65f, height - rise * 0.3f}, {0, height}});
}

Outline symmetric(const Outline& right_half) {
    Outline outline = right_half;
    for (auto point = right_half.rbegin(); point != right_half.rend(); ++point) {
        // A point on the axis is its own mirror image; adding it again would double the corner.
        if (point->x != 0) outline.push_back({-point->x, point->y});
    }
    return outline;
}

Shape decal(const Outline& outline, Colour colour) {
    Shape shape;
    for (Outline left = facing_front(outline); left.size() >= 3;) {
        // If no corner qualifies, the search stops at the last one and that is cut off regardless,
        // so `left` shrinks each round and the loop ends.
        std::size_t index = 0;
        while (index + 1 < left.size() && !can_cut_off(left, index)) ++index;
        const auto [a, b, c] = corner_at(left, index);
        shape.add_triangle({a, 0}, {b, 0}, {c, 0}, colour);
        left.erase(left.begin() + long(index));
    }
    return shape;
}

Shape decal(float width, float height, Colour colour) {
    return decal(symmetric({{width / 2, -height / 2}, {width / 2, height / 2}}), colour);
}

Shape extrude(const Outline& outline, float depth, Colour colour, float bevel) {
    const Outline edge = facing_front(outline);
    const Outline face = inset(edge, bevel);
    // A depth of 0.2 with a bevel of 0.05 puts the face at 0.1 and the shoulder at 0.05. A bevel
    // deeper than half the slab brings the shoulder to 0, and the straight wall disappears.
    const float front = depth / 2, shoulder = std::max(front - bevel, 0.f);
    const Shape half = decal(face, colour).at(0, 0, front) + band(edge, shoulder, face, front, colour);
    return half.mirrored_z() + band(edge, -shoulder, edge, shoulder, colour);
}

Shape blade(const Outline& outline, float thickness, Colour colour, std::optional<Vec2> peak) {
    Vec2 middle{};
    for (const Vec2& point : outline) middle += point / float(outline.size());
    // The ridge is one point repeated, so half of each quad has no area and `add_triangle` drops
    // it.
    const Outline ridge(outline.size(), peak.value_or(middle));
    return band(facing_front(outline), 0, ridge, thickness / 2, colour).mirrored_z();
}

}  // namespace kit
