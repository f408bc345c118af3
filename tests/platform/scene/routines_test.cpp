/*
 * Checks when routines start, resume and end, and how waits and delayed calls follow the clock.
 * The counters before and after enclose a deed, so they show whether a stretch was begun and
 * whether it was finished. A routine runs at once up to its first wait, inside the call that
 * starts it, and goes on with later steps.
 */
#include <gtest/gtest.h>

#include "platform/scene/probe.h"

namespace {

struct Routines : testing::Test {
    Routines() { scene.wire(); }

    /// Counts each stretch, before and after a deed.
    Routine count(std::function<void()> deed = [] {}) {
        for (;;) {
            ++before;
            deed();
            ++after;
            co_await next_frame();
        }
    }

    Routine wait_then_count(Wait wait) {
        co_await wait;
        ++after;
    }

    Routine in_parts(int parts, bool pause) {
        for (int part = 0; part < parts; ++part) co_await one_part(pause);
        ++after;
    }

    Routine one_part(bool pause) {
        // Without a pause this ends without ever waiting, so the caller can go on in the same
        // step.
        ++before;
        if (pause) co_await wait_then_count(next_frame());
    }

    Scene scene;
    Object& parent = scene.add("parent");
    Component& owner = parent.add_child("owner").add<Component>();
    RoutineHandle handle;
    int before = 0, after = 0;
};

TEST_F(Routines, AnOwnedOneEndsWithAnAncestorAndDoesNotResume) {
    owner.start(count());
    EXPECT_EQ(after, 1);
    scene.step();
    parent.restart();
    run(scene, 3);
    // One stretch came from the start and one from the step; the restart ended the routine, and
    // showing the owner again does not revive it.
    EXPECT_EQ(after, 2);
}

TEST_F(Routines, AHeldOneGoesOnWhileHiddenAndPaused) {
    owner.start_held(handle, count());
    parent.hide();
    owner.stop_routines();
    scene.time.scale = 0;
    run(scene, 2);
    handle.stop();
    scene.step();
    // One stretch at the start and two while hidden, with time standing still; only its handle
    // ends a held routine.
    EXPECT_EQ(after, 3);
}

TEST_F(Routines, OneThatIsStoppedFromInsideFinishesItsStretch) {
    // Each deed runs in the first stretch, while start() is still under way, so the handle must
    // already refer to the new routine by then. The last deed replaces the routine with one that
    // waits too long to count.
    const std::function<void()> deeds[] = {
        [&] { owner.hide(); },
        [&] { handle.stop(); },
        [&] { owner.stop_routines(); },
        [&] { owner.start(handle, wait_then_count(seconds(100))); },
    };
    for (const auto& deed : deeds) {
        before = after = 0;
        owner.show();
        owner.start(handle, count(deed));
        run(scene, 3);
        EXPECT_EQ(before, 1);
        EXPECT_EQ(after, 1);
    }
}

TEST_F(Routines, AnOldHandleDoesNotStopTheRoutineThatTookItsPlace) {
    RoutineHandle old = owner.start(wait_then_count(next_frame()));
    run(scene, 2);
    const RoutineHandle young = owner.start(count());
    // The old routine has ended and the young one may have taken its slot; a stale handle must not
    // reach it.
    old.stop();
    EXPECT_TRUE(young.running());
}

TEST_F(Routines, ThousandsAtOnceAllRunAndTheirPlacesAreReused) {
    constexpr int many = 5000;
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < many; ++i) handles.push_back(owner.start(count()));
    run(scene, 2);
    // Each ran once when started and once in each of the two steps.
    EXPECT_EQ(after, 3 * many);
    for (RoutineHandle& counting : handles) counting.stop();
    scene.step();
    after = 0;
    for (int i = 0; i < many; ++i) owner.start(wait_then_count(next_frame()));
    scene.step();
    EXPECT_EQ(after, many);
    EXPECT_TRUE(std::ranges::none_of(handles, &RoutineHandle::running));
}

TEST_F(Routines, WaitsFollowTheirOwnClock) {
    scene.time.scale = 0.5f;
    owner.start(wait_then_count(seconds(1)));
    owner.start(wait_then_count(real_seconds(1)));
    // At half speed a scaled second takes 120 steps and a real one 60, so the counts change at
    // exactly those totals.
    for (const auto& [steps, finished] : {std::pair{59, 0}, {1, 1}, {59, 1}, {1, 2}}) {
        run(scene, steps);
        EXPECT_EQ(after, finished);
    }
}

TEST_F(Routines, AwaitOthersAsTheirParts) {
    // So many parts that end at once would exhaust the stack if each resumed its caller one level
    // deeper.
    owner.start(in_parts(200'000, false));
    EXPECT_EQ(std::exchange(after, 0), 1);

    owner.start(in_parts(3, true));
    run(scene, 2);
    EXPECT_EQ(after, 2);
    scene.step();
    // The third part ends in this step, and the whole finishes with it: 3 + 1.
    EXPECT_EQ(after, 4);
}

TEST_F(Routines, DelayedCallsStackAndFireOnHiddenObjects) {
    std::string order;
    owner.after(0.5f, [&] { order += "b"; });
    owner.after(0.25f, [&] { order += "a"; });
    owner.after(0.5f, [&] { order += "c"; });
    owner.after(0.3f, [&] { order += "x"; }).cancel();
    owner.stop_routines();
    parent.hide();
    run(scene, 29);
    EXPECT_EQ(order, "a");
    scene.step();
    // Both calls due at step 30 fire in the order they were asked for; the cancelled one does not,
    // and neither hiding nor stop_routines() held the others back.
    EXPECT_EQ(order, "abc");
}

}  // namespace
