/*
 * Draws icons from shapes that are described by points and a swell. The makers build shapes, a
 * `Sheet` stacks them as parts with marks on them, and `rasterise` passes the parts in order to a
 * `Raster`. That asks each shape how far a pixel lies from its edge, and gets the fill, the
 * outlines and the soft edges from that one number. Colours are kept multiplied by alpha
 * throughout, so the outer outline can be slipped in beneath at the end.
 */
#include "platform/widgets/sketch.h"

namespace sketch {
namespace {

constexpr float far_away = 1e3f;
constexpr float outer_outline = 4.2f;
constexpr float inner_outline = 2.2f;
constexpr Colour outline_colour = rgb(0x35200f);
constexpr int smoothing_passes = 3;

template <class Change>
Shape changed(Shape shape, Change change) {
    for (Vec2& point : shape.points) point = change(point);
    return shape;
}

/// Cuts every corner, again and again. An open path keeps its ends.
Points smoothed(Points points, bool closed) {
    // Each pass replaces an edge by the points a quarter and three quarters along it. A closed
    // path of 4 points grows to 8, 16 and 32; an open one of 3 becomes 6 after one pass, two of
    // them its ends.
    for (int pass = 0; pass < smoothing_passes; ++pass) {
        Points cut;
        if (!closed) cut.push_back(points.front());
        for (std::size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
            const Vec2 from = points[i], to = points[(i + 1) % points.size()];
            cut.insert(cut.end(), {blend(from, to, 0.25f), blend(from, to, 0.75f)});
        }
        if (!closed) cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

struct Bounds {
    // Starts inside out, so that the first point taken in sets both limits.
    Vec2 low{far_away}, high{-far_away};

    void take_in(const Shape& shape) {
        for (const Vec2& point : shape.points) {
            low = glm::min(low, point - shape.swell);
            high = glm::max(high, point + shape.swell);
        }
    }
    // Clamping leaves a point as it was just when it lies within the limits.
    bool near(Vec2 point, float reach) const { return glm::clamp(point, low - reach, high + reach) == point; }
};

void paint(Vec4& pixel, Colour colour, float coverage) {
    // The target has full alpha, so painting on an empty pixel leaves the colour already
    // multiplied by the coverage.
    pixel = blend(pixel, Vec4(colour.r, colour.g, colour.b, 1), coverage * colour.a);
}

/// Holds the parts apart from the outline, which goes under them all at the end.
class Raster {
public:
    explicit Raster(int size)
        : size_(size), unit_(100.f / size), pixels_(size * size), nearest_(size * size, far_away) {}

    void add(const Sheet::Part& part) {
        Bounds bounds;
        for (const Shape& shape : part.shapes) bounds.take_in(shape);
        for (int i = 0; i < size_ * size_; ++i) {
            // The middle of the pixel, in sheet units: at a size of 50 the first one is at 1, 1.
            const Vec2 point = (Vec2(i % size_, i / size_) + 0.5f) * unit_;
            // The extra unit leaves room for the soft edge beyond the outer outline.
            if (!bounds.near(point, outer_outline + unit_)) continue;
            float gap = far_away;
            // Taking the least distance merges joined shapes into one, with no outline where they
            // meet.
            for (const Shape& shape : part.shapes) gap = std::min(gap, shape.distance_to(point));
            nearest_[i] = std::min(nearest_[i], gap);
            // Painted before the part's own surface, so it shows as a thin line around the part
            // and over those beneath.
            paint(pixels_[i], outline_colour.mixed(part.colour, 0.15f), coverage(gap - inner_outline));
            if (coverage(gap) > 0) paint(pixels_[i], surface(part, bounds, point), coverage(gap));
        }
    }

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> result;
        result.reserve(pixels_.size() * 4);
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            Vec4 outline{};
            paint(outline, outline_colour, coverage(nearest_[i] - outer_outline));
            // Lays the outline under the picture: it shows through as far as the pixel is not yet
            // covered.
            const Vec4 pixel = pixels_[i] + outline * (1 - pixels_[i].w);
            for (int channel = 0; channel < 4; ++channel) result.push_back(std::uint8_t(clamp01(pixel[channel]) * 255));
        }
        return result;
    }

private:
    // Fades over one pixel across the edge: 1 from half a pixel inside, 0.5 on the edge, 0 from
    // half a pixel outside.
    float coverage(float gap) const { return clamp01(0.5f - gap / unit_); }

    Colour surface(const Sheet::Part& part, const Bounds& bounds, Vec2 point) const {
        // 0 at the top of the part and 1 at its foot, measured over all joined shapes so that the
        // light runs across them as one.
        const float depth = clamp01((point.y - bounds.low.y) / (bounds.high.y - bounds.low.y));
        Colour colour = part.colour.mixed(rgb(0xfffbe8), 0.25f).mixed(part.colour.shaded(0.88f), depth);
        for (const auto& [shape, tint] : part.marks)
            colour = colour.mixed(tint.with_alpha(1), coverage(shape.distance_to(point)) * tint.a);
        return colour;
    }

    int size_;
    float unit_;
    std::vector<Vec4> pixels_;
    std::vector<float> nearest_;
};

}  // namespace

Shape Shape::moved(Vec2 by) const {
    return changed(*this, [&](Vec2 point) { return point + by; });
}

Shape Shape::turned(float angle, Vec2 about) const {
    const float c = std::cos(radians(angle)), s = std::sin(radians(angle));
    return changed(*this, [&](Vec2 point) { return about + glm::mat2(c, s, -s, c) * (point - about); });
}

Shape Shape::scaled(float factor, Vec2 about) const {
    // The swell grows along with the points, or rounded corners and line widths would lose their
    // proportions.
    return changed({points, swell * factor, filled}, [&](Vec2 point) { return about + (point - about) * factor; });
}

Shape Shape::flipped() const {
    return changed(*this, [](Vec2 point) { return Vec2(100 - point.x, point.y); });
}

// Finds the nearest edge by squared distance and takes the root once. Whether the point is inside
// a filled shape comes from counting the edges that cross the level of the point to its right: an
// odd number means inside.
float Shape::distance_to(Vec2 point) const {
    float nearest = far_away * far_away;
    bool inside = false;
    // Starting from the last point closes a filled shape. An open path starts from its first,
    // which makes the first edge one of no length.
    Vec2 from = filled ? points.back() : points.front();
    for (const Vec2& to : points) {
        const Vec2 edge = to - from, offset = point - from;
        // The small floor keeps an edge of no length from dividing by zero. A circle relies on it,
        // being a single point.
        const Vec2 gap = offset - edge * clamp01(dot(offset, edge) / std::max(dot(edge, edge), 1e-6f));
        nearest = std::min(nearest, dot(gap, gap));
        if (filled && (from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        from = to;
    }
    // The swell comes off after the sign: a point 4 from the centre of a circle of radius 10 is at
    // -6.
    return std::sqrt(nearest) * (inside ? -1 : 1) - swell;
}

Vec2 on_circle(Vec2 centre, float radius, float angle) {
    return centre + radius * Vec2(std::sin(radians(angle)), -std::cos(radians(angle)));
}

Points mirrored(Points half) {
    // Counts down from the old size while the list grows, so (50, 10), (80, 50) gains (20, 50),
    // (50, 10). A first or last point on the middle line thus comes twice in a row around the
    // outline, which `blob` keeps sharp.
    for (std::size_t i = half.size(); i-- > 0;) half.push_back({100 - half[i].x, half[i].y});
    return half;
}

Shape polygon(Points corners, float swell) {
    return {std::move(corners), swell};
}

Shape blob(Points corners) {
    return {smoothed(std::move(corners), true)};
}

Shape box(Vec2 from, Vec2 to, float radius) {
    // The corners move in by the radius and the swell brings the sides back out: 10..90 with a
    // radius of 10 is stored as 20..80.
    from += radius;
    to -= radius;
    return {{from, {to.x, from.y}, to, {from.x, to.y}}, radius};
}

Shape circle(Vec2 centre, float radius) {
    return {{centre}, radius};
}

Shape oval(Vec2 centre, Vec2 radii) {
    Shape shape;
    for (int angle = 0; angle < 360; angle += 10) shape.points.push_back(centre + radii * on_circle({}, 1, angle));
    return shape;
}

Shape star(Vec2 centre, float outer, float inner, int tips, float swell) {
    Shape shape{{}, swell};
    // Tips and notches take turns, beginning with a tip straight up: 5 tips make 10 points, 36
    // degrees apart.
    for (int i = 0; i < 2 * tips; ++i)
        shape.points.push_back(on_circle(centre, i % 2 ? inner : outer, 180.f * i / tips));
    return shape;
}

Shape line(Points points, float width) {
    return {std::move(points), width / 2, false};
}

Shape curve(Points points, float width) {
    return line(smoothed(std::move(points), false), width);
}

Shape arc(Vec2 centre, float radius, float from, float to, float width) {
    // Keeps steps under 10 degrees: 90 degrees make 10 steps of 9. There is at least one, so the
    // division below holds for an empty arc as well.
    const int steps = 1 + int(std::abs(to - from) / 10);
    Points points;
    for (int i = 0; i <= steps; ++i) points.push_back(on_circle(centre, radius, blend(from, to, float(i) / steps)));
    return line(std::move(points), width);
}

void Sheet::solid(Shape shape, Colour colour) {
    parts_.push_back({{std::move(shape)}, colour});
}

void Sheet::join(Shape shape) {
    // Needs a `solid` before it, as do the marks: there is no last part on an empty sheet.
    parts_.back().shapes.push_back(std::move(shape));
}

void Sheet::mark(Shape shape, Colour colour) {
    parts_.back().marks.push_back({std::move(shape), colour});
}

void Sheet::shine(Shape shape, float strength) {
    mark(std::move(shape), {1, 1, 1, strength});
}

void Sheet::shade(Shape shape, float strength) {
    mark(std::move(shape), rgb(0x2a1030).with_alpha(strength));
}

void Sheet::ink(Shape shape) {
    mark(std::move(shape), outline_colour);
}

void Sheet::turn(float angle) {
    for (Part& part : parts_) {
        for (Shape& shape : part.shapes) shape = shape.turned(angle);
        for (Mark& mark : part.marks) mark.shape = mark.shape.turned(angle);
    }
}

std::vector<std::uint8_t> Sheet::rasterise(int size) const {
    Raster raster(size);
    for (const Part& part : parts_) raster.add(part);
    return raster.bytes();
}

}  // namespace sketch
