/*
 * Steps small scenes by hand and checks the camera's geometry, its shaking, the lifetimes of
 * effects, the path a trail remembers and the pacing of steps. Time passes here only through
 * `Scene::step`, at sixty steps a second, so the expected ages and positions can be worked out
 * exactly.
 */
#include <gtest/gtest.h>

#include "platform/visuals/camera.h"
#include "platform/visuals/camera_shaker.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/trail_view.h"
#include "platform/window/step_pacer.h"

namespace {

void run(Scene& scene, float seconds) {
    // Rounded, because a time such as 1.4f has no exact binary form and its product with 60 may
    // fall just short of a whole number; cutting it off could lose a step.
    for (int step = 0; step < std::lround(seconds * 60); ++step) scene.step();
}

TEST(Camera, PixelsAndWorldPointsAgree) {
    Scene scene;
    scene.input.screen = {200, 100};
    // From here the point (0, 0, 10) is ten ahead, ten to the right and five below. That gives 100
    // + 200 * 10 / 40 = 150 across and 50 + 100 * 5 / 20 = 75 down.
    const Camera& camera = scene.add("camera", {10, 5, 0}).set_yaw(-90).add<Camera>(90.f);

    // Facing -x, +z is to the right; ten units ahead the view is 40 wide and 20 high.
    EXPECT_LT(distance(*camera.world_to_screen({0, 0, 10}), Vec2{150, 75}), 0.01f);
    EXPECT_LT(distance(*point_at_height(camera.screen_ray({150, 75}), 0), Vec3{0, 0, 10}), 0.01f);
    // A point behind the camera has no pixel. In the next check the pixel is above the middle, so
    // its ray climbs from height 5 and does not meet the ground.
    EXPECT_FALSE(camera.world_to_screen({11, 5, 0}));
    EXPECT_FALSE(point_at_height(camera.screen_ray({100, 10}), 0));
}

TEST(Camera, ALeaningLensDrawsAndPicksOffCentre) {
    Scene scene;
    scene.input.screen = {160, 90};
    Camera& camera = scene.add("camera").add<Camera>(90.f);
    camera.lean = 1;

    // What is straight ahead stays where a 4:3 screen, 120 wide, has its middle.
    EXPECT_LT(distance(*camera.world_to_screen({0, 0, 10}), Vec2{60, 45}), 0.01f);
    EXPECT_LT(distance(camera.screen_ray({60, 45}).direction, axis_z), 0.001f);
    // The drawing matrix has to agree with the pixel and the ray: 60 on a screen 160 wide is (60 -
    // 80) / 80 = -0.25 from its centre.
    const Vec4 drawn = camera.viewpoint().view_projection() * Vec4{0, 0, 10, 1};
    EXPECT_NEAR(drawn.x / drawn.w, -0.25f, 0.001f);
}

TEST(CameraShaker, MovesOnlyTheViewAndOnlyWhileAllowed) {
    Scene scene;
    Object& object = scene.add("camera", {1, 2, 3});
    const Camera& camera = object.add<Camera>();
    auto& shaker = object.add<CameraShaker>();
    // Compared exactly: a still view is the object's own position, not one close to it.
    const auto view_is_still = [&] { return shaker.shaken(camera.viewpoint()).position == Vec3{1, 2, 3}; };

    shaker.shake_here();
    run(scene, 1);
    EXPECT_FALSE(view_is_still());
    EXPECT_EQ(object.position(), (Vec3{1, 2, 3}));

    shaker.shakeshake = false;
    EXPECT_TRUE(view_is_still());

    shaker.default_pos({}, {});
    run(scene, 3.6f);
    EXPECT_TRUE(view_is_still());
}

TEST(EffectView, ABurstPlaysOutAndStartsAfreshWhenShownAgain) {
    // The last particle can live until 0.5 + 1 = 1.5 seconds, so the burst still plays at 1.4 and
    // is over at 1.6.
    const Effect burst{"test/burst", {{.count = 3, .delay = 0.5f, .life = {0.2f, 1}}}};
    Scene scene;
    auto& view = scene.add("burst").add<EffectView>(burst);
    auto& waiting = scene.add("waiting").add<EffectView>(burst).on_demand();
    scene.wire();
    EXPECT_FALSE(waiting.playing());

    run(scene, 1.4f);
    EXPECT_TRUE(view.playing());
    run(scene, 0.2f);
    EXPECT_FALSE(view.playing());

    view.object().restart();
    EXPECT_TRUE(view.playing());
    EXPECT_EQ(view.age(), 0);
}

TEST(EffectView, AStreamRunsUntilStoppedAndThenDiesAway) {
    const Effect stream{"test/stream", {{.rate = 10, .life = 1}}};
    Scene scene;
    auto& view = scene.add("stream").add<EffectView>(stream);
    scene.wire();
    run(scene, 3);
    // Playing a stream that already runs must not start it again: its age stays at 3.
    view.play();
    EXPECT_NEAR(view.age(), 3, 0.01f);

    // No new particles come, and the youngest has one second left: still playing after 0.9, over
    // after 1.1.
    view.stop();
    run(scene, 0.9f);
    EXPECT_TRUE(view.playing());
    run(scene, 0.2f);
    EXPECT_FALSE(view.playing());
}

TEST(TrailView, RemembersThePathButNotThatOfAnEarlierFlight) {
    Scene scene;
    Object& shot = scene.add("shot");
    const TrailView& trail = shot.add<TrailView>(Colour{});
    for (int step = 1; step <= 100; ++step) {
        shot.set_position({step, 0, 0});
        scene.step();
    }
    // 0.125 seconds are 7.5 steps, so the answer lies halfway between two remembered points: 100 -
    // 7.5 = 92.5.
    EXPECT_NEAR(trail.position_before(0.125f).x, 92.5f, 0.01f);

    shot.restart();
    shot.set_position({-5, 0, 0});
    scene.step();
    // One step after the restart there is no point that old, and the oldest of the new flight is
    // given. A path that was kept would answer with a place near 93.
    EXPECT_EQ(trail.position_before(0.125f).x, -5);
}

TEST(StepPacer, KeepsSixtyStepsASecondUntilFramesAreTooSlow) {
    // Above 60 frames some frames get no step, and the time left over has to carry on to the next.
    // At 5 frames a second each lasts 0.2 seconds, worth 12 steps, but 30 in all allows six a
    // frame: the game slows down instead of falling further behind.
    const std::pair<int, int> frames_and_steps[] = {{144, 60}, {60, 60}, {25, 60}, {11, 60}, {5, 30}};
    for (const auto& [frames, expected] : frames_and_steps) {
        StepPacer pacer;
        int steps = 0;
        for (int frame = 0; frame < frames; ++frame)
            steps += pacer.steps_for(std::chrono::duration<double>(1.0 / frames));
        EXPECT_EQ(steps, expected) << frames << " frames a second";
    }
}

}  // namespace
