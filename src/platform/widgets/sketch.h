#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/colour.h"
#include "platform/scene/math.h"

/// The vector drawing that icons are made of. A sheet is 100 units square with y down; keep within 6..94 to leave
/// room for the outline. Angles are in degrees, clockwise from the top.
namespace sketch {

using Points = std::vector<Vec2>;

inline constexpr Vec2 middle{50, 50};

/// A polygon or an open path, swollen by a radius that rounds it.
struct Shape {
    Points points;
    float swell = 0;
    bool filled = true;

    Shape moved(Vec2 by) const;
    Shape turned(float angle, Vec2 about = middle) const;
    Shape scaled(float factor, Vec2 about = middle) const;
    Shape flipped() const;  ///< left for right

    /// Negative inside.
    float distance_to(Vec2 point) const;
};

Vec2 on_circle(Vec2 centre, float radius, float angle);

/// The points, then their mirror images in reverse: give one half of a symmetrical outline, from top to bottom.
Points mirrored(Points half);

Shape polygon(Points corners, float swell = 0);
/// A polygon with its corners smoothed into curves. A corner given twice stays sharp.
Shape blob(Points corners);
Shape box(Vec2 from, Vec2 to, float radius = 0);
Shape circle(Vec2 centre, float radius);
Shape oval(Vec2 centre, Vec2 radii);
Shape star(Vec2 centre, float outer, float inner, int tips = 5, float swell = 0);
Shape line(Points points, float width);
Shape curve(Points points, float width);
Shape arc(Vec2 centre, float radius, float from, float to, float width);

/// Layers of shapes, painted in order inside one dark outline.
class Sheet {
public:
    /// A part of the thing: outlined, and lit from above.
    void solid(Shape shape, Colour colour);
    /// As `solid`, but merging with the solid before it.
    void join(Shape shape);
    /// Flat colour that keeps within the last solid.
    void mark(Shape shape, Colour colour);
    /// A mark of light.
    void shine(Shape shape, float strength = 0.55f);
    /// A mark of shadow.
    void shade(Shape shape, float strength = 0.2f);
    /// A mark in the colour of the outline.
    void ink(Shape shape);

    /// Turns everything drawn so far.
    void turn(float angle);

    /// `size` rows of `size` pixels from the top down, as RGBA bytes with the alpha multiplied in.
    std::vector<std::uint8_t> rasterise(int size) const;

    struct Mark {
        Shape shape;
        Colour colour;
    };
    struct Part {
        std::vector<Shape> shapes;
        Colour colour;
        std::vector<Mark> marks;
    };

private:
    std::vector<Part> parts_;
};

}  // namespace sketch
