#pragma once

#include "platform/scene/colour.h"
#include "platform/scene/scene.h"

enum class LineStyle {
    beam,       ///< shines, with a white core
    lightning,  ///< a beam that crackles about its points
    cord,       ///< plain and solid: a bow string, a rope
};

/// A line through points, facing the camera.
///
///     object.add<LineView>(palette::lightning, 0.3f, LineStyle::lightning).between(position(), target->position());
class LineView : public Listed<LineView> {
public:
    explicit LineView(Colour colour = {}, float width = 0.25f, LineStyle style = LineStyle::beam)
        : colour(colour), width(width), style(style) {}

    void between(Vec3 from, Vec3 to) { points = {from, to}; }

    std::vector<Vec3> points;
    bool local = false;  ///< the points are in the object's space, not the world's
    Colour colour;
    float width;
    LineStyle style;
};
