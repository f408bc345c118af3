/*
 * Builds the canvas's triangles by appending to `corners` and `indices`. A box is a set of nested
 * contours with equal point counts, so that neighbours can be joined point to point; an opacity of
 * 0 on the outermost gives smooth edges and shadows. `keep_sweep` cuts everything from an index to
 * the end, so it has to follow its shape before the next one is added.
 */
#include "platform/render/canvas_mesh.h"

namespace {

using Polygon = std::vector<CanvasMesh::Corner>;

constexpr int most_curve_steps = 14;

std::array<std::uint8_t, 4> premultiplied(Colour colour) {
    const auto byte = [](float value) { return std::uint8_t(clamp01(value) * 255 + 0.5f); };
    const float alpha = clamp01(colour.a);
    return {byte(colour.r * alpha), byte(colour.g * alpha), byte(colour.b * alpha), byte(alpha)};
}

CanvasMesh::Corner between(const CanvasMesh::Corner& from, const CanvasMesh::Corner& to, float share) {
    CanvasMesh::Corner corner{blend(from.position, to.position, share), blend(from.uv, to.uv, share)};
    for (int i = 0; i < 4; ++i) corner.colour[i] = std::uint8_t(blend<float>(from.colour[i], to.colour[i], share));
    return corner;
}

/// The part of a polygon within the half turn that follows `turn`, counted clockwise from the top.
Polygon half_turn_after(const Polygon& polygon, Vec2 centre, float turn) {
    // A turn of 0 points right and keeps the right half; 0.25 points down, as y grows downwards.
    const Vec2 inwards{std::cos(2 * pi * turn), std::sin(2 * pi * turn)};
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float from_depth = dot(from.position - centre, inwards), to_depth = dot(to.position - centre, inwards);
        if (from_depth >= 0) kept.push_back(from);
        // A cut point is added only where the edge changes sides, so the two depths differ and the
        // division is never by zero. Depths 3 and -1 give a share of 0.75.
        if ((from_depth >= 0) != (to_depth >= 0))
            kept.push_back(between(from, to, from_depth / (from_depth - to_depth)));
    }
    return kept;
}

}  // namespace

void CanvasMesh::clear() {
    corners.clear();
    indices.clear();
}

void CanvasMesh::join(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

std::uint32_t CanvasMesh::add_contour(const RoundedBox& box, Vec2 white, int steps, float inset, float opacity) {
    const auto first = std::uint32_t(corners.size());
    const float half_side = std::min(box.rect.size.x, box.rect.size.y) / 2;
    inset = std::min(inset, half_side);
    // For a box with radius 10, an inset of 0.5 gives radius 9.5 and one of -0.5 gives 10.5, both
    // about hubs 10 in from the sides, so the curves stay concentric. Insets beyond the radius
    // give sharp corners.
    const float radius = std::max(std::min(box.radius, half_side) - inset, 0.f);
    const Rect hubs = box.rect.inset(inset + radius);
    const float turn = steps ? pi / 2 / steps : 0;
    const glm::mat2 onwards(std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn));

    const Vec2 hub_shares[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vec2 first_spokes[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (int curve = 0; curve < 4; ++curve) {
        Vec2 spoke = first_spokes[curve] * (steps ? radius : 0);
        // Without steps the radius is ignored and each corner is a single point.
        const Vec2 hub = steps ? hubs.corner + hubs.size * hub_shares[curve]
                               : box.rect.corner + inset + (box.rect.size - 2 * inset) * hub_shares[curve];
        for (int step = 0; step <= steps; ++step, spoke = onwards * spoke) {
            const Vec2 point = hub + spoke;
            const Colour colour = box.top.mixed(box.bottom, clamp01((point.y - box.rect.corner.y) / box.rect.size.y));
            corners.push_back({point, white, premultiplied(colour.with_alpha(colour.a * opacity))});
        }
    }
    return first;
}

void CanvasMesh::add_box(const RoundedBox& box, Vec2 white) {
    const float radius = std::min({box.radius, box.rect.size.x / 2, box.rect.size.y / 2});
    // A radius of 16 without blur gives int(4.8) + 1 = 5 steps, and so 24 points in each contour.
    const int steps = radius < 1 ? 0 : std::min(int(std::sqrt(radius + box.blur) * 1.2f) + 1, most_curve_steps);
    const std::uint32_t count = 4 * (steps + 1);
    const float fade = std::max(box.blur, 1.f);

    // The fade straddles the true edge: even without blur, opacity rises from 0 half a pixel
    // outside to 1 half a pixel inside.
    std::uint32_t contour = add_contour(box, white, steps, -fade / 2, 0);
    const auto go_inwards = [&](float inset, float opacity) {
        const std::uint32_t outer = contour;
        contour = add_contour(box, white, steps, inset, opacity);
        for (std::uint32_t i = 0; i < count; ++i)
            join(outer + i, outer + (i + 1) % count, contour + (i + 1) % count, contour + i);
    };
    go_inwards(fade / 2, 1);
    if (box.thickness > 0) {
        // A frame 2 thick without blur has contours at -0.5, 0.5, 1.5 and 2.5 with opacities 0, 1,
        // 1 and 0, and an empty middle. The maximum keeps an inner contour from lying outside the
        // one before it.
        go_inwards(std::max(box.thickness - 0.5f, fade / 2), 1);
        go_inwards(std::max(box.thickness + 0.5f, fade / 2), 0);
        return;
    }
    // Level strips from the top down, each between a point of the left side and its twin on the right.
    const std::uint32_t top_right = steps + 1;
    // With 5 steps, level 0 runs from point 5 to point 6 at the top, and level 11 from 18 to 17 at
    // the bottom. Twins have the same height and so the same colour, which keeps the gradient
    // level. Adding `count` keeps the unsigned difference from wrapping.
    const auto left = [&](std::uint32_t level) { return contour + (steps + count - level) % count; };
    for (std::uint32_t level = 0; level + 1 < count / 2; ++level)
        join(left(level), contour + top_right + level, contour + top_right + level + 1, left(level + 1));
}

void CanvasMesh::add_quad(const Rect& rect, const Rect& uv, Colour colour, float angle, Vec2 pivot) {
    const auto first = std::uint32_t(corners.size());
    const auto bytes = premultiplied(colour);
    for (const Vec2& share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        Vec2 point = rect.corner + rect.size * share;
        if (angle != 0) {
            const float c = std::cos(radians(angle)), s = std::sin(radians(angle));
            point = pivot + glm::mat2(c, s, -s, c) * (point - pivot);
        }
        corners.push_back({point, uv.corner + uv.size * share, bytes});
    }
    join(first, first + 1, first + 2, first + 3);
}

void CanvasMesh::keep_sweep(std::size_t first_index, Vec2 centre, float sweep) {
    if (sweep >= 1) return;
    const std::vector<std::uint32_t> whole(indices.begin() + first_index, indices.end());
    indices.resize(first_index);
    // Two half planes mark out half a turn at most, so a larger sweep is cut in two pieces. For
    // 0.7 these are 0 to 0.5 and 0.5 to 0.7, the second being what the half turns after 0.5 and
    // after 0.2 have in common.
    for (float from = 0; from < sweep; from += 0.5f) {
        const float to = std::min(sweep, from + 0.5f);
        for (std::size_t i = 0; i < whole.size(); i += 3) {
            const Polygon triangle{corners[whole[i]], corners[whole[i + 1]], corners[whole[i + 2]]};
            const Polygon kept = half_turn_after(half_turn_after(triangle, centre, from), centre, to - 0.5f);
            const auto first = std::uint32_t(corners.size());
            corners.insert(corners.end(), kept.begin(), kept.end());
            // Fewer than three corners add no triangle. The uncut corners stay in `corners`, but
            // no index from this range refers to them any more.
            for (std::uint32_t k = 2; k < kept.size(); ++k)
                indices.insert(indices.end(), {first, first + k - 1, first + k});
        }
    }
}
