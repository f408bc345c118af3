/*
 * Checks the ground rules of a scene: rotations, random ranges, parenting, the order of hooks,
 * wiring, destruction and loading. Probes write their hooks into a log, so a test can compare the
 * exact order in which they ran. Some effects are due inside the call that causes them, others
 * only at a later step, and the tests look both before and after stepping to tell these apart.
 */
#include <gtest/gtest.h>

#include "platform/scene/probe.h"

namespace {

void expect_near(Vec3 actual, Vec3 expected) {
    EXPECT_LT(distance(actual, expected), 1e-4f);
}

struct Hub : Component {};

struct Client : Component {
    Sole<Hub> hub;
    Required<Object> target;
};

std::string wiring_error(Scene& scene) {
    try {
        scene.wire();
    } catch (const WiringError& error) {
        return error.what();
    }
    return "";
}

TEST(Space, AnglesAreLeftHandedAndAppliedZXY) {
    expect_near(euler(0, 90, 0) * axis_z, axis_x);
    expect_near(euler(90, 0, 0) * axis_z, -axis_y);
    // The turn about z takes x to y, the one about x takes y to z, and the one about y takes z
    // back to x; another order would end elsewhere.
    expect_near(euler(90, 90, 90) * axis_x, axis_x);
    expect_near(euler_angles(euler(20, -90, 10)), {20, 270, 10});
    expect_near(look_rotation({1, 1, 0}) * axis_z, normalised(Vec3{1, 1, 0}));
    EXPECT_EQ(normalised(Vec3{}), Vec3{});
    EXPECT_EQ(move_towards(Vec3{}, axis_x, 5), axis_x);
}

TEST(Random, RangesKeepToTheirEnds) {
    Random random(7);
    std::array<int, 3> seen{};
    for (int draw = 0; draw < 300; ++draw) {
        // The upper end is left out for whole numbers: a 3 would make at() throw.
        ++seen.at(random.range(0, 3));
        const float value = random.range(-0.5f, -0.7f);
        EXPECT_TRUE(value >= -0.7f && value <= -0.5f);
    }
    EXPECT_GT(std::ranges::min(seen), 70);
    EXPECT_EQ(random.range(4, 4), 4);
    // An empty or reversed range of whole numbers gives its first end, while the reversed floats
    // above are drawn from between their ends.
    EXPECT_EQ(random.range(4, 1), 4);
}

TEST(Objects, ReparentingKeepsTheWorldPoseAndGoesLast) {
    Scene scene;
    Object& cart = scene.add("cart", {5, 0, 0}).set_yaw(90).set_local_scale(2);
    Object& load = cart.add_child("load", {0, 0, 1});
    cart.add_child("driver");
    // One unit ahead, doubled by the scale and turned to +x by the yaw, adds 2 to the cart's 5.
    expect_near(load.position(), {7, 0, 0});

    // Setting the parent it already has still moves the load behind the driver.
    load.set_parent(cart);
    EXPECT_EQ(&cart.child(1), &load);

    load.detach();
    cart.set_position({});
    expect_near(load.position(), {7, 0, 0});
    expect_near(load.forward(), axis_x);
    expect_near(load.scale(), Vec3{2});
}

TEST(Hooks, RunInsideTheCallThatShowsAnAncestor) {
    Scene scene;
    Log log;
    Object& parent = scene.add_hidden("parent");
    parent.add_child("a").add<Probe>(log);
    scene.step();
    EXPECT_EQ(log, Log{});

    parent.show();
    parent.show();
    // The second show() changes nothing, and both hooks have run before any step.
    EXPECT_EQ(std::exchange(log, {}), (Log{"a.create", "a.enable"}));
    scene.step();
    parent.restart();
    scene.step();
    // A restart disables and enables at once but does not bring a second "first".
    EXPECT_EQ(log, (Log{"a.first", "a.frame", "a.disable", "a.enable", "a.frame"}));
}

TEST(Hooks, AChildHiddenByItsParentsCreateIsNeverEnabled) {
    Scene scene;
    Log log;
    Object& unit = scene.add_hidden("unit");
    Object& effect = unit.add_child("effect");
    unit.add<Probe>(log).when_created = [&] { effect.hide(); };
    effect.add<Probe>(log);
    scene.wire();

    unit.show();
    // The parent's create runs before the child's, so the hidden effect gets neither hook.
    EXPECT_EQ(log, (Log{"unit.create", "unit.enable"}));
}

TEST(Wiring, FindsSolesInAnyOrderAndNamesAnUnsetReference) {
    Scene scene;
    Client& client = scene.add("town").add_hidden_child("well").add<Client>();
    Hub& hub = scene.add("hub").add<Hub>();
    EXPECT_EQ(wiring_error(scene), "town/well: a reference to Object is unset");
    // The sole hub is filled in even though wiring threw over the other reference, and although
    // the client is hidden and was added first.
    EXPECT_EQ(client.hub.get(), &hub);
}

TEST(Objects, DestructionWaitsForTheEndOfTheStep) {
    Scene scene;
    Log log;
    Object& row = scene.add("list").add_child("row");
    const Handle<Probe> probe = row.add<Probe>(log);
    probe->after(0.1f, [&] { log.push_back("late call"); });
    scene.step();

    row.destroy();
    // Destroying the parent in the same step is allowed, as the row stays in place until the step
    // ends.
    row.parent()->destroy();
    EXPECT_TRUE(probe);
    run(scene, 10);
    EXPECT_FALSE(probe);
    // The delayed call was due after 6 steps, so ten show that it went with its object.
    EXPECT_EQ(log.back(), "row.disable");
}

TEST(Loading, HoldsTheNewSceneAndKeepsSurvivors) {
    Scene scene;
    scene.define("next", [](Scene& next) { next.add("new"); });
    scene.add("old");
    scene.add("kept").survive_loads();
    SceneLoad& load = scene.load_async("next");
    load.allow_activation = false;
    run(scene, 60);
    // Loading goes almost to its end and waits there, with the old scene still in place.
    EXPECT_GE(load.progress, 0.89f);
    EXPECT_TRUE(scene.find("old"));

    load.allow_activation = true;
    scene.step();
    EXPECT_FALSE(scene.find("old"));
    EXPECT_TRUE(scene.find("kept") && scene.find("new"));
}

}  // namespace
