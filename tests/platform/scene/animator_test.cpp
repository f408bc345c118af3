/*
 * Checks how an animator chooses, finishes and cuts short its clips, and how a tween carries an
 * object along a path. Parameters set by the tests select the clips, and the attack's event calls
 * back into the fixture, which counts the hit and withdraws the request. Time passes only through
 * scene steps, sixty to the second.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/animation/path_tween.h"

#include "platform/scene/probe.h"

namespace {

// The order of the clips matters: Death, listed after Attack, can interrupt it, while Run, listed
// before, has to wait until it finishes.
const Model fighter{"test/fighter", [] {
                        return ModelData{.clips = {{.name = "Idle"},
                                                   {.name = "Run", .when = "Run"},
                                                   {.name = "Attack",
                                                    .when = "Attack",
                                                    .speed = "Attack_speed",
                                                    .finish = true,
                                                    .events = {{0.5f, "hit"}}},
                                                   {.name = "Death", .end = ClipEnd::hold, .when = "Death"}}};
                    }};

struct Animation : testing::Test {
    Animation() {
        animator.on("hit", [this] {
            ++hits;
            // Clearing the request at the hit means that a further attack needs a new one, as the
            // first test makes before each step.
            animator.set("Attack", false);
        });
    }

    Scene scene;
    Animator& animator = scene.add("fighter").add<Animator>(fighter);
    int hits = 0;
};

TEST_F(Animation, AnAttackAskedForEveryFrameLandsOncePerPeriod) {
    animator.set("Attack_speed", 2.f);
    for (int step = 0; step < 180; ++step) {
        animator.set("Attack", true);
        scene.step();
    }
    // 180 steps are three seconds; at double speed a one-second clip passes six times, with one
    // hit in each.
    EXPECT_EQ(hits, 6);
}

TEST_F(Animation, CrossFadingToThePlayingClipDoesNotRestartIt) {
    for (int step = 0; step < 40; ++step) {
        animator.cross_fade("Attack");
        scene.step();
    }
    // The event is due half a second in, at about step 30 of 40. If each call restarted the clip,
    // it would never be reached.
    EXPECT_EQ(hits, 1);
}

TEST_F(Animation, OnlyALaterClipCutsAnAttackShort) {
    animator.set("Attack", true);
    run(scene, 10);
    animator.set("Attack", false);
    animator.set("Run", true);
    run(scene, 10);
    EXPECT_TRUE(animator.is_playing("Attack"));

    animator.set("Death", true);
    run(scene, 90);
    // Death came after 20 steps, before the hit was due, and the 90 steps since would have brought
    // it had the attack gone on.
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(animator.playback().clip->name, "Death");
}

TEST_F(Animation, AnUnboundEventFailsAtLoad) {
    // The object is hidden and nothing listens for "hit", yet wiring must still refuse it.
    scene.add_hidden("careless").add<Animator>(fighter);
    EXPECT_THROW(scene.wire(), WiringError);
}

TEST(PathTween, PassesThroughItsPointsAndArrivesOnceUnlessItIsHidden) {
    const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 2, 4}};
    // Each leg takes an equal share of the way from 0 to 1, whatever its length; values outside
    // are held to the ends.
    for (int point = 0; point < 4; ++point)
        EXPECT_NEAR(distance(point_on_path(points, float(point) / 3), points[point]), 0, 1e-5f) << point;
    EXPECT_EQ(point_on_path(points, -1), points.front());
    EXPECT_EQ(point_on_path(points, 2), points.back());

    Scene scene;
    Object& bird = scene.add("bird");
    auto& tween = bird.add<PathTween>();
    scene.wire();
    int arrivals = 0;
    for (const bool hidden_on_the_way : {false, true}) {
        bird.show();
        tween.follow(points, 1, [&] { ++arrivals; });
        run(scene, 30);
        EXPECT_GT(bird.position().x, 3) << "half way it has turned the first corner";
        if (hidden_on_the_way) bird.hide();
        run(scene, 40);
        // The count stays at 1 after the second round too: hiding the bird ends the tween without
        // calling back.
        EXPECT_EQ(arrivals, 1);
        EXPECT_FALSE(tween.moving());
    }
    EXPECT_NE(bird.position(), points.back()) << "a hidden bird did not go on";
}

}  // namespace
