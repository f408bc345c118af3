#pragma once

#include <optional>
#include <vector>

#include "content/kit/shape.h"

// The shapes that everything is made from. Round things have y as their axis and a flat side to the front; a radius
// reaches to the corners. Each says whether it is centred on the origin or stands on it, and what it costs.
namespace kit {

/// Centred. 12 triangles, or 44 with a bevel.
Shape box(Vec3 size, Colour colour, float bevel = 0);

/// A box that stands.
Shape block(Vec3 size, Colour colour, float bevel = 0);

/// A gable that stands, with its ridge along z. 8 triangles.
Shape wedge(Vec3 size, Colour colour);

/// Stand. About 4 triangles a side; a cone 2.
Shape prism(int sides, float foot_radius, float top_radius, float height, Colour colour);
Shape cylinder(int sides, float radius, float height, Colour colour);
Shape cone(int sides, float radius, float height, Colour colour);

/// One ring of a turned shape. A colour given here holds from this ring on.
struct Ring {
    float radius = 0;
    float y = 0;
    std::optional<Colour> colour;
};

/// Turns a profile, listed from the foot up, about y. Both ends are closed.
Shape lathe(int sides, const std::vector<Ring>& profile, Colour colour);

/// Centred. A ball of 6 sides has 24 triangles, one of 8 has 48.
Shape ball(float radius, Colour colour, int sides = 8);

/// The upper half of a ball; stands.
Shape dome(float radius, Colour colour, int sides = 8);

/// A faceted lump, centred: rocks, leaves, clouds, muscle. 20 triangles at detail 0, 80 at 1, 320 at 2. Roughness is a
/// share of the radius.
Shape blob(Vec3 radii, Colour colour, int detail = 0, float roughness = 0.12f, int seed = 0);

/// Pointed at both ends, centred. 2 triangles a side.
Shape gem(float radius, float height, Colour colour, int sides = 4);

/// A ring lying flat, centred, of square section. 8 triangles a side.
Shape hoop(int sides, float radius, float thickness, Colour colour);

/// A point on a tube's path. A colour given here holds from this knot on.
struct Knot {
    Vec3 point{};
    float radius = 0;
    std::optional<Colour> colour;
};

/// Follows a path: horns, tails, necks, branches, ropes. Both ends are closed; radius 0 makes a point.
Shape tube(int sides, const std::vector<Knot>& path, Colour colour);
Shape limb(Vec3 from, Vec3 to, float from_radius, float to_radius, Colour colour, int sides = 5);
Shape spike(Vec3 from, Vec3 tip, float radius, Colour colour, int sides = 4);

/// A square timber between two points. 12 triangles.
Shape beam(Vec3 from, Vec3 to, float thickness, Colour colour);

/// The corners of a polygon in x and y, in either order. It may be concave but must not cross itself.
using Outline = std::vector<Vec2>;

Outline circle_outline(int sides, float radius);
Outline star_outline(int points, float outer_radius, float inner_radius);
Outline arch_outline(float width, float height);  ///< stands on y 0
Outline symmetric(const Outline& right_half);     ///< completes an outline with its mirror image in x

/// The outline made thick along z, centred in z. About 4 triangles a corner; a bevel doubles that.
Shape extrude(const Outline& outline, float depth, Colour colour, float bevel = 0);

/// Sharp at the outline and thick at `peak` (by default the middle): blades, leaves, stars. 2 triangles a corner.
Shape blade(const Outline& outline, float thickness, Colour colour, std::optional<Vec2> peak = {});

/// The outline as one face that looks along +z: eyes, emblems, painted marks.
Shape decal(const Outline& outline, Colour colour);
Shape decal(float width, float height, Colour colour);  ///< a centred rectangle

/// One face that lies flat and looks up.
Shape disc(int sides, float radius, Colour colour);

/// A fan of triangles from the first point, seen from both sides: wings, sails, cloth.
Shape sheet(const std::vector<Vec3>& points, Colour colour);

}  // namespace kit
