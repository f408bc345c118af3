/*
 * Builds solids by stacking loops of points, joining each loop to the next with quads and fanning
 * the two ends shut. Round shapes turn a profile about y, tubes carry rings along a path, and
 * boxes stack rectangles with cut corners. Joined loops must hold equally many points and run
 * towards +x on the +z side, or faces would turn inside out. Loops may shrink to a point or repeat
 * points, since Shape leaves out triangles with no area. Blobs instead split an icosahedron, and
 * wedges and discs start from outlines.
 */
#include "content/kit/solids.h"

namespace kit {
namespace {

/// A closed line of points round a solid, and the colour of the faces that follow it.
struct Loop {
    std::vector<Vec3> points;
    Colour colour;
};

/// The point of a unit circle in x and z for one corner; the side between corners 0 and 1 looks along +z.
Vec3 round_corner(int corner, int sides) {
    // The half step puts corners 0 and 1 on either side of +z: with 4 sides they lie at -45 and 45
    // degrees.
    const float angle = 2 * pi * (corner - 0.5f) / sides;
    return {std::sin(angle), 0, std::cos(angle)};
}

// Leaves both ends open. A band takes the colour of its lower loop, so the last loop's colour
// matters only to the cap in `closed`.
Shape walls(const std::vector<Loop>& loops) {
    Shape shape;
    for (std::size_t index = 0; index + 1 < loops.size(); ++index) {
        const auto& low = loops[index].points;
        const auto& high = loops[index + 1].points;
        for (std::size_t side = 0; side < low.size(); ++side) {
            const std::size_t next = (side + 1) % low.size();
            shape.add_quad(low[side], low[next], high[next], high[side], loops[index].colour);
        }
    }
    return shape;
}

Shape closed(const std::vector<Loop>& loops) {
    Shape shape = walls(loops);
    const auto& foot = loops.front().points;
    const auto& top = loops.back().points;
    // Fanning from corner 0 needs a convex loop. The foot is wound backwards so that it looks
    // down.
    for (std::size_t corner = 1; corner + 1 < foot.size(); ++corner) {
        shape.add_triangle(foot[0], foot[corner + 1], foot[corner], loops.front().colour);
        shape.add_triangle(top[0], top[corner], top[corner + 1], loops.back().colour);
    }
    return shape;
}

std::vector<Loop> turned_loops(int sides, const std::vector<Ring>& profile, Colour colour) {
    std::vector<Loop> loops;
    for (const Ring& ring : profile) {
        // Overwrites the parameter, so a ring without a colour inherits the one before it.
        colour = ring.colour.value_or(colour);
        Loop& loop = loops.emplace_back(Loop{{}, colour});
        for (int corner = 0; corner < sides; ++corner) {
            loop.points.push_back(with_y(round_corner(corner, sides) * ring.radius, ring.y));
        }
    }
    return loops;
}

/// A rectangle with its corners cut off; with no cut, each corner is there twice.
Loop cut_rectangle(float x, float z, float cut, float y, Colour colour) {
    // Eight points with or without a cut, so `walls` can join a cut loop to an uncut one.
    return {{{cut - x, y, z},
             {x - cut, y, z},
             {x, y, z - cut},
             {x, y, cut - z},
             {x - cut, y, -z},
             {cut - x, y, -z},
             {-x, y, cut - z},
             {-x, y, z - cut}},
            colour};
}

/// A profile of a ball from the given angle above its equator up to its top.
std::vector<Ring> ball_profile(float radius, float from_angle, int steps) {
    std::vector<Ring> profile;
    for (int step = 0; step <= steps; ++step) {
        const float angle = radians(blend(from_angle, 90.f, float(step) / steps));
        // The cosine at a pole may round to a tiny number. A true 0 makes the ring a single point,
        // so its cap and half of each quad drop out.
        const bool pole = std::abs(std::sin(angle)) > 0.9999f;
        profile.push_back({pole ? 0 : radius * std::cos(angle), radius * std::sin(angle)});
    }
    return profile;
}

void add_sphere_patch(Shape& shape, Vec3 a, Vec3 b, Vec3 c, int detail, Colour colour) {
    if (detail <= 0) return shape.add_triangle(a, b, c, colour);
    // Pushes the midpoints out to the unit sphere. Because a + b equals b + a exactly,
    // neighbouring patches share identical corners, and the jitter in `blob` opens no cracks.
    const Vec3 ab = normalised(a + b), bc = normalised(b + c), ca = normalised(c + a);
    add_sphere_patch(shape, a, ab, ca, detail - 1, colour);
    add_sphere_patch(shape, ab, b, bc, detail - 1, colour);
    add_sphere_patch(shape, ca, bc, c, detail - 1, colour);
    add_sphere_patch(shape, ab, bc, ca, detail - 1, colour);
}

Shape icosphere(int detail, Colour colour) {
    const auto corner = [](int index) {
        // Even corners lie below the equator and odd ones above, 36 degrees apart. The remainder
        // makes corner 10 exactly corner 0, so the last strip meets the first.
        const float angle = pi * (index % 10) / 5;
        return normalised(Vec3{std::sin(angle), index % 2 ? 0.5f : -0.5f, std::cos(angle)});
    };
    Shape shape;
    for (int low = 0; low < 10; low += 2) {
        const int high = low + 1;
        add_sphere_patch(shape, corner(low + 2), corner(low), -axis_y, detail, colour);
        add_sphere_patch(shape, corner(low), corner(low + 2), corner(high), detail, colour);
        add_sphere_patch(shape, corner(low + 2), corner(high + 2), corner(high), detail, colour);
        add_sphere_patch(shape, corner(high), corner(high + 2), axis_y, detail, colour);
    }
    return shape;
}

}  // namespace

Shape box(Vec3 size, Colour colour, float bevel) {
    const Vec3 half = size / 2.f;
    // Limits the bevel to half the smallest side: a box of 1 by 0.2 by 1 with bevel 0.3 is cut by
    // 0.1.
    const float cut = std::min({bevel, half.x, half.y, half.z});
    // Without a bevel the first two loops coincide, as do the last two, and their bands vanish.
    return closed({cut_rectangle(half.x - cut, half.z - cut, 0, -half.y, colour),
                   cut_rectangle(half.x, half.z, cut, cut - half.y, colour),
                   cut_rectangle(half.x, half.z, cut, half.y - cut, colour),
                   cut_rectangle(half.x - cut, half.z - cut, 0, half.y, colour)});
}

Shape block(Vec3 size, Colour colour, float bevel) {
    return box(size, colour, bevel).at(0, size.y / 2, 0);
}

Shape wedge(Vec3 size, Colour colour) {
    return extrude({{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z, colour);
}

Shape prism(int sides, float foot_radius, float top_radius, float height, Colour colour) {
    return lathe(sides, {{foot_radius, 0}, {top_radius, height}}, colour);
}

Shape cylinder(int sides, float radius, float height, Colour colour) {
    return prism(sides, radius, radius, height, colour);
}

Shape cone(int sides, float radius, float height, Colour colour) {
    return prism(sides, radius, 0, height, colour);
}

Shape lathe(int sides, const std::vector<Ring>& profile, Colour colour) {
    return closed(turned_loops(sides, profile, colour));
}

Shape ball(float radius, Colour colour, int sides) {
    // 8 sides give 4 steps: rings at -90, -45, 0, 45 and 90 degrees.
    return lathe(sides, ball_profile(radius, -90, std::max(3, sides / 2)), colour);
}

Shape dome(float radius, Colour colour, int sides) {
    return lathe(sides, ball_profile(radius, 0, std::max(2, (sides + 2) / 4)), colour);
}

Shape blob(Vec3 radii, Colour colour, int detail, float roughness, int seed) {
    // Jitter comes before scaling, while the radius is still 1, so roughness stays a share of the
    // radii.
    return icosphere(detail, colour).jittered(roughness, seed).scaled(radii);
}

Shape gem(float radius, float height, Colour colour, int sides) {
    return lathe(sides, {{0, -height / 2}, {radius, 0}, {0, height / 2}}, colour);
}

Shape hoop(int sides, float radius, float thickness, Colour colour) {
    const float half = thickness / 2, inner = radius - half, outer = radius + half;
    // Repeating the first ring closes the square section, so no caps are wanted. Going out along
    // the foot and back along the top keeps the faces outwards.
    return walls(
        turned_loops(sides, {{inner, -half}, {outer, -half}, {outer, half}, {inner, half}, {inner, -half}}, colour));
}

Shape tube(int sides, const std::vector<Knot>& path, Colour colour) {
    std::vector<Loop> loops;
    Quat frame{1, 0, 0, 0};
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Knot& knot = path[index];
        const Vec3 before = path[index ? index - 1 : 0].point;
        const Vec3 after = path[std::min(index + 1, path.size() - 1)].point;
        // Averages the directions in and out, so the ring at a bend leans halfway. At either end
        // one neighbour is the knot itself, a zero step that `normalised` must leave at zero.
        const Vec3 heading = normalised(normalised(knot.point - before) + normalised(after - knot.point));
        // Later rings turn the previous frame by the shortest rotation onto the new heading, which
        // keeps corners lined up along the path. A fresh look_rotation at each knot could twist
        // the tube.
        frame = index ? Quat(frame * axis_y, heading) * frame : look_rotation(heading) * euler(90, 0, 0);
        colour = knot.colour.value_or(colour);
        Loop& loop = loops.emplace_back(Loop{{}, colour});
        for (int corner = 0; corner < sides; ++corner) {
            loop.points.push_back(knot.point + frame * round_corner(corner, sides) * knot.radius);
        }
    }
    return closed(loops);
}

Shape limb(Vec3 from, Vec3 to, float from_radius, float to_radius, Colour colour, int sides) {
    return tube(sides, {{from, from_radius}, {to, to_radius}}, colour);
}

Shape spike(Vec3 from, Vec3 tip, float radius, Colour colour, int sides) {
    return limb(from, tip, radius, 0, colour, sides);
}

Shape beam(Vec3 from, Vec3 to, float thickness, Colour colour) {
    // Radii reach to the corners: thickness 0.2 needs 0.141 to put the four corners at 0.1 either
    // way.
    const float radius = thickness / std::sqrt(2.f);
    return limb(from, to, radius, radius, colour, 4);
}

Shape disc(int sides, float radius, Colour colour) {
    return decal(circle_outline(sides, radius), colour).pitched(-90);
}

Shape sheet(const std::vector<Vec3>& points, Colour colour) {
    Shape shape;
    for (std::size_t index = 1; index + 1 < points.size(); ++index) {
        shape.add_triangle(points[0], points[index], points[index + 1], colour);
    }
    return shape.two_sided();
}

}  // namespace kit
