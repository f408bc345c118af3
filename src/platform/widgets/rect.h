#pragma once

#include "platform/scene/math.h"

/// Distances inwards from the four sides of a rectangle.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Edges() = default;
    constexpr Edges(float all) : Edges(all, all) {}
    constexpr Edges(float sides, float ends) : Edges(sides, ends, sides, ends) {}
    constexpr Edges(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr Vec2 sum() const { return {left + right, top + bottom}; }
};

/// An upright rectangle. On the canvas and on the screen alike, x runs right and y runs down.
struct Rect {
    Vec2 corner{};  ///< the top left
    Vec2 size{};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, size}; }

    Vec2 end() const { return corner + size; }
    Vec2 centre() const { return corner + size / 2.f; }
    bool empty() const { return size.x <= 0 || size.y <= 0; }
    bool contains(Vec2 point) const {
        return point.x >= corner.x && point.y >= corner.y && point.x < end().x && point.y < end().y;
    }

    Rect moved(Vec2 by) const { return {corner + by, size}; }
    Rect scaled(float factor) const { return {corner * factor, size * factor}; }
    Rect inset(Edges edges) const {
        return {corner + Vec2(edges.left, edges.top), glm::max(size - edges.sum(), Vec2(0))};
    }
    Rect overlap(const Rect& other) const {
        const Vec2 from = glm::max(corner, other.corner);
        return {from, glm::max(glm::min(end(), other.end()) - from, Vec2(0))};
    }
    /// The largest square in the middle.
    Rect square() const { return around(centre(), Vec2(std::min(size.x, size.y))); }

    bool operator==(const Rect&) const = default;
};

/// One of the nine places of a rectangle that something can keep to.
enum class Anchor { top_left, top, top_right, left, centre, right, bottom_left, bottom, bottom_right };

/// How far across and down the anchor lies, each 0..1.
constexpr Vec2 fractions(Anchor anchor) {
    return {float(int(anchor) % 3) / 2, float(int(anchor) / 3) / 2};
}
