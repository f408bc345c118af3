/*
 * Renders small scenes into an offscreen target of 128 by 128 pixels and judges the renderer by
 * the colours it finds there and by the calls and triangles it reports. A test builds its scene,
 * lets draw() wire and render it, then asks about world points, which the camera turns into pixels
 * of the last picture. Drawing does not advance the scene, so tests of motion step it themselves.
 * The models are made in code, which keeps their sizes and places exact.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "platform/animation/animator.h"
#include "platform/render/renderer.h"
#include "platform/visuals/camera.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/sky.h"
#include "platform/visuals/water.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/window/surface.h"

namespace {

/// Two units square, facing up.
ModelData tile_data() {
    ModelData data;
    for (const Vec2& corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
        data.vertices.push_back({.position = {corner.x, 0, corner.y}, .normal = axis_y, .dye = 255});
    }
    return data;
}

// The root moves from x = 0 to x = 5 within the first second and stays there, as the clip holds
// its end.
ModelData sliding_tile_data() {
    ModelData data = tile_data();
    data.clips.push_back({.name = "slide", .end = ClipEnd::hold, .tracks = {{"root", {{0}, {1, {}, {5, 0, 0}}}}}});
    return data;
}

/// A flat square of ground, 120 units across, in 7,200 triangles.
ModelData ground_data() {
    ModelData data;
    constexpr int cells = 60;
    // Corners run from -60 to 60, and 60 * 60 cells of two triangles give the 7,200.
    constexpr float cell = 2, start = -cells * cell / 2;
    for (int x = 0; x < cells; ++x) {
        for (int z = 0; z < cells; ++z) {
            for (const Vec2& corner : {Vec2{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
                const Vec3 position{start + (float(x) + corner.x) * cell, 0, start + (float(z) + corner.y) * cell};
                data.vertices.push_back({.position = position, .normal = axis_y, .dye = 255});
            }
        }
    }
    return data;
}

constexpr Colour red{1, 0, 0}, green{0, 1, 0};

/// Looks straight down on the origin, under a sun that casts shadows towards +x, as long as things are high.
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        scene.input.screen = {128, 128};
        scene.add("sky").add<Sky>(Atmosphere{.towards_sun = {-1, 1, 0}});
    }

    // Only the last frame is read back; the earlier ones serve tests that need the renderer to
    // have seen an unchanged scene for a while.
    void draw(int frames = 1) {
        scene.wire();
        for (int frame = 0; frame < frames; ++frame) renderer.draw(scene, target.framebuffer(), target.size());
        picture = target.read();
    }

    // The point must be in the camera's view, and the camera must stand where it stood at the last
    // draw(), or the pixel belongs to another place.
    PixelBuffer::Pixel at(Vec3 point) const {
        const Vec2 pixel = *camera.world_to_screen(point);
        return picture.at(int(pixel.x), int(pixel.y));
    }
    bool is_red(Vec3 point) const { return at(point).r > 150 && at(point).g < 90; }
    bool is_green(Vec3 point) const { return at(point).g > 150 && at(point).b < 90; }

    const Model tile{"test/tile", tile_data};
    const Model sliding_tile{"test/sliding_tile", sliding_tile_data};
    // Members are built in this order and destroyed in reverse: the surface exists before the
    // target and the renderer and outlives both, and the scene exists before the camera that is
    // added to it.
    Surface surface{Surface::Kind::offscreen, {16, 16}};
    RenderTarget target{{128, 128}, 1};
    Renderer renderer{{.shadow_side = 512}};
    Scene scene;
    Camera& camera = scene.add("camera", {0, 16, 0}).set_rotation(euler(90, 0, 0)).add<Camera>();
    PixelBuffer picture;
};

TEST_F(RendererTest, AModelAndWhatItCarriesFollowTheClip) {
    Object& slider = scene.add("slider", {0, 0, 3});
    slider.add<Animator>(sliding_tile);
    // The carried tile lies at z = 3 - 6 = -3, so the two can be told apart.
    slider.add<ModelView>(sliding_tile, red).attach({.bone = "root", .model = &tile, .offset = {0, 0, -6}});
    scene.add("hidden", {-4, 0, 0}).add<ModelView>(tile, red).hide();
    draw();
    EXPECT_TRUE(is_red({0, 0, 3}) && is_red({0, 0, -3}));
    EXPECT_FALSE(is_red({-4, 0, 0}));

    // Seventy steps are more than the clip's one second of sixty, so both tiles have come to rest
    // at x = 5.
    for (int step = 0; step < 70; ++step) scene.step();
    draw();
    EXPECT_TRUE(is_red({5, 0, 3}) && is_red({5, 0, -3}));
    EXPECT_FALSE(is_red({0, 0, 3}));
}

TEST_F(RendererTest, TheShadowOfSettledSceneryStillFollowsIt) {
    scene.add("ground").add<ModelView>(sliding_tile).scaled(20);
    Object& roof = scene.add("roof", {0, 4, 0});
    roof.add<ModelView>(tile);
    // Compares with a point on the side towards the sun, which the roof never shades, so the test
    // does not depend on the exact brightness of lit ground.
    const auto is_shaded = [&](Vec3 point) { return at(point).r < at({-6, 0, 0}).r * 0.75f; };
    // With the sun at 45 degrees, a roof 4 units up throws its shadow 4 units towards +x, clear of
    // the roof itself as seen from above.
    draw(25);
    EXPECT_TRUE(is_shaded({4, 0, 0}));

    roof.set_position({0, 4, 4});
    // One frame has to be enough here: a shadow kept from the 25 still frames would remain at z =
    // 0.
    draw();
    EXPECT_TRUE(is_shaded({4, 0, 4}));
    EXPECT_FALSE(is_shaded({4, 0, 0}));

    draw(25);
    roof.hide();
    draw();
    EXPECT_FALSE(is_shaded({4, 0, 4}));
}

TEST_F(RendererTest, ACrowdTakesNoMoreCallsThanOneAndTheUnseenNone) {
    scene.add("first").add<ModelView>(sliding_tile);
    draw();
    const RenderCost one = renderer.cost();

    for (int index = 0; index < 99; ++index) scene.add("more", {index % 5, 0, 0}).add<ModelView>(sliding_tile);
    // It uses another model than the crowd, so drawing it could not pass unnoticed as one more
    // copy in the same call.
    scene.add("far away", {500, 0, 0}).add<ModelView>(tile);
    draw();
    EXPECT_EQ(renderer.cost().calls, one.calls);
    EXPECT_EQ(renderer.cost().triangles, one.triangles * 100);
}

TEST_F(RendererTest, ALargeModelShownOnceTakesOneCallForWhatIsInSight) {
    ModelView& small = scene.add("small").add<ModelView>(tile);
    // Without shadows, the count holds just what showing one model takes, the measure for the
    // ground below.
    small.casts_shadow = false;
    draw();
    const int one_call = renderer.cost().calls;
    small.hide();

    const Model ground{"test/ground", ground_data};
    constexpr int whole = 7200;
    scene.add("ground").add<ModelView>(ground, red).casts_shadow = false;
    // Over the middle, over a corner, and back over the middle: the patches in sight change each time.
    for (const Vec3& place : {Vec3{0, 16, 0}, {45, 16, -45}, {0, 16, 0}}) {
        camera.object().set_position(place);
        draw();
        EXPECT_EQ(renderer.cost().calls, one_call);
        EXPECT_LT(renderer.cost().triangles, whole / 10);
        for (const Vec2& shares : {Vec2{0.02f, 0.02f}, {0.98f, 0.02f}, {0.5f, 0.5f}, {0.02f, 0.98f}, {0.98f, 0.98f}}) {
            // The samples lie near the four corners and in the middle, pixels 2, 64 and 125, where
            // a patch wrongly left out at the edge of the view would show first.
            const auto pixel = picture.at(int(shares.x * 128), int(shares.y * 128));
            EXPECT_TRUE(pixel.r > 150 && pixel.g < 90) << "a hole at " << shares.x << ", " << shares.y;
        }
    }
}

TEST_F(RendererTest, AParticleIsWhereItsAgePutsIt) {
    const Effect shot{"test/shot",
                      {{.sprite = Sprite::ball,
                        .count = 1,
                        .life = 2,
                        .size = 2,
                        .colour = green,
                        .speed = 4,
                        .direction = axis_z,
                        .cone = 0}}};
    // The yaw turns the shot's +z to +x. After 60 steps, half its life, it has flown 4 * 1 = 4
    // units; being 2 across, it no longer covers the origin.
    scene.add("shot").set_yaw(90).add<EffectView>(shot);
    scene.wire();
    for (int step = 0; step < 60; ++step) scene.step();
    draw();
    EXPECT_TRUE(is_green({4, 0, 0}));
    EXPECT_FALSE(is_green({0, 0, 0}));
}

TEST_F(RendererTest, APortraitIsUprightAndFillsItsFrameOverAClearBackground) {
    const Model spire{"test/spire", [] {
                          ModelData data;
                          for (const Vec3& corner : {Vec3{-20, 0, 0}, {20, 0, 0}, {0, 40, 0}})
                              data.vertices.push_back({corner, axis_z, {255, 0, 0, 255}});
                          return data;
                      }};
    scene.add("ground").add<ModelView>(tile, green).scaled(20);
    scene.add("canvas").add<Canvas>().add<Image>("portrait").artwork = spire;
    draw();

    const auto red_in_row = [&](int y) {
        return std::ranges::count_if(std::views::iota(0, 128), [&](int x) { return picture.at(x, y).r > 150; });
    };
    EXPECT_GT(red_in_row(20), 0);
    // A triangle filling all 128 rows would be about 20 pixels wide at row 20 and 100 at row 100;
    // upside down, the relation would be reversed.
    EXPECT_GT(red_in_row(100), red_in_row(20) * 3);
    // The corner lies outside the triangle, so the green ground of the scene must show through.
    EXPECT_GT(picture.at(5, 5).g, 150);
}

TEST_F(RendererTest, WaterFoamsWhereLandCutsIt) {
    // The tilted bank falls towards +x and meets the water level at x = -3. At -2.85 the water is
    // only 0.15 deep and foams, while at 7 there is no bank beneath it.
    Object& bank = scene.add("bank", {-3, 0, 0}).set_rotation(euler(0, 0, -45));
    bank.add<ModelView>(tile).scaled(3).casts_shadow = false;
    scene.add("sea").add<Water>(Vec2{100}, &bank);
    draw();
    EXPECT_GT(at({-2.85f, 0, 0}).r, 200);
    EXPECT_LT(at({7, 0, 0}).r, 150);
}

}  // namespace
