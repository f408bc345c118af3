#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/scene/probe.h"

namespace {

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
    EXPECT_EQ(hits, 6);
}

TEST_F(Animation, CrossFadingToThePlayingClipDoesNotRestartIt) {
    for (int step = 0; step < 40; ++step) {
        animator.cross_fade("Attack");
        scene.step();
    }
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
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(animator.playback().clip->name, "Death");
}

TEST_F(Animation, AnUnboundEventFailsAtLoad) {
    scene.add_hidden("careless").add<Animator>(fighter);
    EXPECT_THROW(scene.wire(), WiringError);
}

}  // namespace
