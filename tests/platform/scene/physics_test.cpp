/*
 * Checks overlap queries, ray casts and trigger contacts between colliders. The fixture puts foes
 * on a layer of their own, asks for them by mask and joins the names it finds, so that one string
 * shows both which were found and in what order. Contacts are reported during steps and read from
 * the probes' log, whereas queries need no step to see a change.
 */
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/scene/probe.h"

namespace {

constexpr int foes = 8;

struct Contacts : testing::Test {
    Object& foe(std::string name, Vec3 place, auto shape) {
        Object& object = scene.add(std::move(name), place).set_layer(foes);
        object.add<Collider>(shape);
        return object;
    }

    std::string near(Vec3 centre, float radius) {
        scene.wire();
        std::string names;
        for (const Object* object : scene.physics.overlap(centre, radius, mask_of(foes))) names += object->name();
        return names;
    }

    Log trigger_log() {
        Log kept = std::exchange(log, {});
        // Only contact lines contain a space, as in "a.enter shot", so names used here must not
        // contain one.
        std::erase_if(kept, [](const std::string& line) { return line.find(' ') == std::string::npos; });
        return kept;
    }

    Log log;
    Scene scene;
};

TEST_F(Contacts, OverlapTestsShapesNotBounds) {
    foe("s", {10, 0, 0}, SphereCollider{1}).set_local_scale(2);
    foe("c", {20, 0, 0}, CapsuleCollider{0.5f, {0, -3, 0}, {0, 3, 0}});
    foe("b", {30, 0, 0}, BoxCollider{{8, 1, 1}}).set_yaw(90);
    // The query's radius of 0.5 decides each case. The scaled sphere ends at 12: 12.4 - 0.5 = 11.9
    // touches it and 12.6 - 0.5 = 12.1 does not. The turned box reaches 4 along z but only 0.5
    // along x.
    const std::pair<Vec3, const char*> cases[] = {{{12.4f, 0, 0}, "s"}, {{12.6f, 0, 0}, ""},  {{20, 3.9f, 0}, "c"},
                                                  {{21.1f, 0, 0}, ""},  {{30, 0, 4.4f}, "b"}, {{31.1f, 0, 0}, ""}};
    for (const auto& [centre, expected] : cases) EXPECT_EQ(near(centre, 0.5f), expected) << centre.x;

    const auto hit = scene.physics.cast({{0, 0, 0}, axis_x}, 100, mask_of(foes));
    ASSERT_TRUE(hit);
    // The ray meets the scaled sphere at 10 - 2 = 8.
    EXPECT_NEAR(hit->distance, 8, 0.01f);
}

TEST_F(Contacts, OverlapSeesThisStepsChangesAndKeepsItsOrder) {
    Object &a = foe("a", {}, SphereCollider{}), &b = foe("b", {}, SphereCollider{}),
           &c = foe("c", {}, SphereCollider{});
    Object& cart = scene.add("cart");
    foe("d", {}, SphereCollider{}).set_parent(cart);
    EXPECT_EQ(near({}, 1), "abcd");

    const Found<Object> snapshot = scene.physics.overlap({}, 1, mask_of(foes));
    a.hide();
    b.set_layer(0);
    cart.set_position({9, 0, 0});
    EXPECT_EQ(near({}, 1), "c");
    // A result already taken keeps its four entries, whatever happens to the objects afterwards.
    EXPECT_EQ(snapshot.size(), 4u);

    a.show();
    c.set_position({9, 0, 0});
    scene.step();
    // Moving keeps an object's place in the order, while hiding and showing puts it last; b is
    // still on another layer.
    EXPECT_EQ(near({}, 20), "cda");
}

TEST_F(Contacts, ASpentShotReachesOneFoeAndBothHearOfIt) {
    Object& shot = scene.add("shot");
    shot.add<Collider>(SphereCollider{}, mask_of(foes));
    shot.add<Probe>(log).when_entered = [&](Object&) { shot.hide(); };
    foe("a", {}, SphereCollider{}).add<Probe>(log);
    foe("b", {}, SphereCollider{}).add<Probe>(log);
    run(scene, 2);
    // The shot hides itself inside its own callback, which spares b, but a must still be told of
    // the contact.
    EXPECT_EQ(trigger_log(), (Log{"shot.enter a", "a.enter shot"}));

    shot.show();
    scene.step();
    EXPECT_EQ(std::ranges::count(trigger_log(), "a.enter shot"), 1);
}

TEST_F(Contacts, AFastShotDoesNotPassThrough) {
    Object& shot = scene.add("shot", {0, 0, -20});
    shot.add<Collider>(SphereCollider{0.1f}, mask_of(foes));
    foe("wall", {}, BoxCollider{{10, 10, 0.1f}}).add<Probe>(log);
    run(scene, 3);
    // The shot crosses the thin wall in one move and is never inside it at the end of a step, so
    // the way between must be tested.
    shot.set_position({0, 0, 20});
    run(scene, 4);
    EXPECT_EQ(trigger_log(), (Log{"wall.enter shot", "wall.exit shot"}));
}

}  // namespace
