#pragma once

#include <functional>
#include <vector>

#include "content/kit/palette.h"
#include "platform/animation/model.h"

namespace kit {

/// A number in -1..1 that depends only on its arguments: the kit's source of crookedness.
float noise(int index, int seed = 0);

struct Bounds {
    Vec3 low{};
    Vec3 high{};
};

/// Some coloured triangles, as a value. Every method returns a changed copy, so shapes are written as chains and put
/// together with `+`:
///
///     block({1, 2, 1}, palette::stone, 0.05f) + cone(4, 1, 1, palette::roof_blue).at(0, 2, 0)
///
/// Transforms act about the origin, so turn and scale first and place last. A shape converts to a still model.
class [[nodiscard]] Shape {
public:
    struct Corner {
        Vec3 position{};
        Colour colour{};
        float glow = 0;
        float dye = 0;
        float sway = 0;
    };

    // Placing
    Shape at(Vec3 offset) const;
    Shape at(float x, float y, float z) const;
    Shape pitched(float angle) const;  ///< about x: the top tips to +z
    Shape yawed(float angle) const;    ///< about y: the front turns to +x
    Shape rolled(float angle) const;   ///< about z: the top tips to -x
    Shape turned(Vec3 angles) const;   ///< roll, then pitch, then yaw
    Shape turned(Quat rotation) const;
    Shape aimed(Vec3 direction) const;  ///< its top points that way
    Shape scaled(float factor) const;
    Shape scaled(Vec3 factors) const;
    Shape scaled(float x, float y, float z) const;
    Shape flipped() const;  ///< its mirror image in x

    // Copying
    Shape mirrored() const;                         ///< itself and its mirror image in x
    Shape mirrored_z() const;                       ///< itself and its mirror image in z
    Shape ring(int count, float radius = 0) const;  ///< copies round y, each facing outwards, the first at +z
    Shape row(int count, Vec3 step) const;          ///< copies in a line that is centred on this one
    Shape two_sided() const;

    // Deforming
    Shape jittered(float amount, int seed = 0) const;  ///< corners that meet move together, so nothing cracks
    Shape tapered(float top_scale) const;              ///< narrower (or wider) towards its top, about the y axis
    Shape leaning(float x, float z) const;             ///< its top is shifted by so much, its foot stays
    Shape warped(const std::function<Vec3(Vec3)>& move) const;

    // Painting
    Shape coloured(Colour colour) const;
    Shape recoloured(Colour from, Colour to) const;
    Shape shaded(float brightness) const;
    Shape graded(Colour foot, Colour top) const;
    Shape topped(Colour colour, float flatness = 0.6f) const;  ///< paints faces that look up: moss, snow, grass
    Shape painted(const std::function<Colour(Vec3 centre, Vec3 normal, Colour old)>& paint) const;
    Shape mottled(float amount, int seed = 0) const;  ///< each triangle a little lighter or darker
    Shape translucent(float alpha) const;
    Shape glowing(float amount = 1) const;
    Shape dyed(float amount = 1) const;  ///< takes the instance's dye: paint it white or grey

    // Wind
    Shape swaying(float amount = 1) const;                    ///< still at its foot, moving most at its top
    Shape swaying_from(Vec3 anchor, float amount = 1) const;  ///< moving most where it is farthest from the anchor

    /// Drops the faces that look along a direction and would never be seen: `without_faces(-axis_y)` for what stands.
    Shape without_faces(Vec3 direction) const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape first, const Shape& second) { return std::move(first += second); }

    /// Adds a triangle whose front is along cross(b - a, c - a). One with no area is left out.
    void add_triangle(Vec3 a, Vec3 b, Vec3 c, Colour colour);
    void add_quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour);

    const std::vector<Corner>& corners() const { return corners_; }  ///< three to a triangle
    bool empty() const { return corners_.empty(); }
    Bounds bounds() const;

    operator ModelData() const;

private:
    template <class Change>
    Shape with_each_corner(Change change) const;
    Shape inside_out() const;

    std::vector<Corner> corners_;
};

}  // namespace kit
