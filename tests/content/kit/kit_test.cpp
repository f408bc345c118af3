/*
 * Tests the modelling kit by measuring what it builds. Solids are checked through their signed
 * volume, once in place and once moved; posed models are compared corner by corner or by their
 * bounds. The last test covers the errors for bones that cannot be added.
 */
#include "content/kit/kit.h"

#include <gtest/gtest.h>

#include "content/kit/figure.h"
#include "content/kit/winged.h"

using namespace kit;

namespace {

/// Negative for a solid that is inside out; a hole shows as a volume that changes when the solid is moved.
float volume(const Shape& shape) {
    float sum = 0;
    for (auto face = shape.corners().begin(); face != shape.corners().end(); face += 3) {
        // Each triangle spans a tetrahedron with the origin, and its signed volume is a sixth of
        // this triple product. Over a closed surface the parts outside the solid cancel out,
        // wherever the origin lies.
        sum += dot(face[0].position, cross(face[1].position, face[2].position)) / 6;
    }
    return sum;
}

// Pairs corners by index, so both shapes must list them in the same order; equal surfaces built in
// another order would fail.
void expect_same_places(const Shape& found, const Shape& expected) {
    ASSERT_EQ(found.corners().size(), expected.corners().size());
    float worst = 0;
    for (std::size_t index = 0; index < found.corners().size(); ++index) {
        worst = std::max(worst, distance(found.corners()[index].position, expected.corners()[index].position));
    }
    EXPECT_LT(worst, 1e-4f);
}

TEST(Solids, AreClosedAndFaceOutwards) {
    constexpr Colour paint = palette::stone;
    // Four corners at radius root 2 form a square of side 2 with area 4. The cone of height 3 on
    // it therefore has a volume of 4 x 3 / 3 = 4.
    const float root_2 = std::sqrt(2.f);
    // An L shape: a 2 by 2 square without one unit square, area 3, which gives 6 when extruded by
    // 2. It tests both a concave corner and a clockwise order.
    const Outline clockwise_corner{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[]{
        {"box", box({1, 2, 3}, paint), 6},
        {"box bevelled to an octahedron", box({2, 2, 2}, paint, 1), 4.f / 3},
        {"wedge", wedge({2, 1, 3}, paint), 3},
        {"cone", cone(4, root_2, 3, paint), 4},
        {"hoop", hoop(4, 2, 1, paint), 8},
        {"icosahedron", blob(Vec3{1}, paint, 0, 0), 2.536f},
        {"slanted beam", beam({1, 1, 1}, {1, 4, 5}, 1, paint), 5},
        {"beam straight up", beam({}, {0, 2, 0}, 1, paint), 2},
        {"beam straight down", beam({}, {0, -2, 0}, 1, paint), 2},
        {"concave outline", extrude(clockwise_corner, 2, paint), 6},
        {"blade", blade(circle_outline(4, root_2), 3, paint), 4},
        {"mirror image", wedge({2, 1, 3}, paint).at(5, 0, 0).mirrored(), 6},
        {"aimed down", cone(4, root_2, 3, paint).aimed(-axis_y), 4},
    };
    for (const auto& each : cases) {
        EXPECT_NEAR(volume(each.shape), each.volume, 0.01f) << each.name;
        EXPECT_NEAR(volume(each.shape.at(3, -2, 4)), each.volume, 0.01f) << each.name;
    }
}

TEST(Solids, JitterMovesCornersWithoutOpeningCracks) {
    const Shape smooth_ball = ball(1, palette::rock);
    const Shape rough = smooth_ball.jittered(0.2f, 7);
    EXPECT_GT(distance(rough.corners()[0].position, smooth_ball.corners()[0].position), 0.01f);
    // Neighbouring triangles repeat the corners they share. Jitter has to move every copy of a
    // point alike, or gaps open and the volume starts to depend on position.
    EXPECT_NEAR(volume(rough.at(9, -7, 8)), volume(rough), 0.01f);
}

TEST(ModelBuilder, ScalingAndTurningCarryTheClipsAlong) {
    ModelBuilder model = fighter({}, {});
    // Taken before the model is scaled and turned, so it serves as the reference. Tracks that kept
    // their old size or direction would put corners elsewhere at the moment of the blow.
    const Shape striking = model.posed_shape("Attack", blow_moment);
    expect_same_places(model.scale(2).face_backwards().posed_shape("Attack", blow_moment),
                       striking.scaled(2).yawed(180));
}

TEST(ModelBuilder, PairedBonesMoveAsMirrorImages) {
    const Bounds bounds = winged({}).clip({.name = "Hover", .tracks = hovering()}).posed_shape("Hover", 0.3f).bounds();
    EXPECT_NEAR(bounds.low.x, -bounds.high.x, 1e-4f);
}

TEST(ModelBuilder, RefusesBonesThatItCannotUse) {
    ModelBuilder model;
    EXPECT_THROW(model.add("wing", {}), std::invalid_argument);
    EXPECT_THROW(model.part("root", "root", {}), std::invalid_argument);
    // The root already takes one place, so counting from 1 fills the model exactly and the next
    // part is one too many.
    for (int bone = 1; bone < most_bones; ++bone) model.part(std::to_string(bone), "root", {});
    EXPECT_THROW(model.part("one too many", "root", {}), std::length_error);
}

}  // namespace
