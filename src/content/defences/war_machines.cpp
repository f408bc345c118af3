/*
 * Builds the ballista and the catapult, each with an idle and an attack clip. Both stand on the
 * same turntable, take timber and metal from the grade, and hang their moving pieces on parts that
 * the clips drive by name. Bolt and cup are placed from the constants in the towers header, so the
 * loaded shot and the point it leaves from stay together. In each machine `release` ties the
 * strike to the "Fire" event.
 */
#include "content/defences/tower_shapes.h"
#include "content/defences/towers.h"

namespace kit {
namespace {

using namespace palette;

Colour timber_of(int grade) {
    return grade == 1 ? wood : grade == 2 ? wood_dark.mixed(wood, 0.4f) : friend_blue;
}

Shape turntable(int grade) {
    return lathe(10, {{0.88f, 0}, {0.88f, 0.1f, fittings_of(grade)}, {0.88f, 0.17f, wood_light}, {0.8f, 0.22f}},
                 wood_dark);
}

Shape pennant(Vec3 foot, float height, int grade) {
    const Vec3 top = foot + axis_y * height;
    return limb(foot, top, 0.03f, 0.02f, wood_dark) + ball(0.05f, gold, 6).at(top) +
           sheet({top, top + Vec3{0, -0.16f, -0.55f}, top + Vec3{0, -0.32f, 0}}, grade == 3 ? gold : friend_blue)
               .swaying_from(top);
}

Shape pennants(Vec3 foot, float height, int grade) {
    // Grade 3 mirrors the pennant, which needs a `foot` away from x = 0, or the two would
    // coincide.
    return grade == 1 ? Shape{} : grade == 2 ? pennant(foot, height, grade) : pennant(foot, height, grade).mirrored();
}

}  // namespace

Shape ballista_bolt(Colour head) {
    const Shape vane = sheet({{0, 0, -0.35f}, {0, 0.17f, -0.62f}, {0, 0.17f, -0.75f}, {0, 0, -0.66f}}, friend_light);
    return limb({0, 0, -0.7f}, {0, 0, 0.45f}, 0.045f, 0.045f, wood_light) +
           gem(0.13f, 0.5f, head).pitched(90).at(0, 0, 0.55f) + vane + vane.rolled(120) + vane.rolled(240);
}

ModelBuilder ballista_tower(int grade) {
    constexpr float release = 0.45f;
    const Colour timber = timber_of(grade), metal = fittings_of(grade);
    const float span = 0.8f + 0.13f * float(grade), rail = models::ballista_muzzle.y - 0.06f;
    ModelBuilder ballista(turntable(grade) + prism(6, 0.28f, 0.18f, 0.65f, wood_dark).at(0, 0.2f, 0) +
                          beam({0, 0.2f, 0.62f}, {0, 0.75f, 0.1f}, 0.12f, wood).ring(3).yawed(60) +
                          pennants({0.55f, 0.2f, -0.5f}, 1.7f, grade));

    // A cylinder rises from its base, so rolling it by 90 lays it towards -x, and an offset of
    // half its length centres it: 0.6 long, moved by 0.3.
    Shape stock =
        box({0.26f, 0.2f, 1.8f}, wood, 0.04f).at(0, rail - 0.1f, 0) +
        box({0.62f, 0.34f, 0.2f}, metal, 0.05f).at(0, rail - 0.1f, 0.62f) +
        cylinder(6, 0.11f, 0.6f, rope).rolled(90).at(0.3f, rail - 0.08f, -0.72f) +
        extrude(star_outline(5, 0.24f, 0.1f), 0.06f, metal).yawed(90).at(0.32f, rail - 0.08f, -0.72f).mirrored();
    if (grade >= 2)
        stock += extrude(symmetric({{0, -0.34f}, {0.2f, -0.12f}, {0.2f, 0.2f}, {0, 0.2f}}), 0.07f,
                         grade == 3 ? white : friend_blue, 0.02f)
                     .yawed(15)
                     .at(0.42f, rail - 0.4f, 0.74f)
                     .mirrored();
    // Arms, strings and bolt are children of this part, so the idle swing and the recoil carry
    // them along.
    ballista.part("stock", "root", {0, rail - 0.15f, 0}, stock);

    Shape arm = tube(4,
                     {{{0.2f, rail, 0.62f}, 0.12f},
                      {{span * 0.65f, rail, 0.52f}, 0.1f},
                      {{span * 0.9f, rail, 0.3f}, 0.07f, metal},
                      {{span + 0.1f, rail, 0.3f}, 0.02f}},
                     timber);
    // The second arm is a shorter copy. Lowering it by `rail` first makes the roll turn about the
    // rail instead of the ground.
    if (grade == 3) arm += arm.scaled(0.85f, 1, 1).at(0, -rail, 0).rolled(24).at(0, rail, 0);
    ballista.pair("arm", "stock", {0.2f, rail, 0.62f}, arm);
    const Vec3 tip{span * 0.9f, rail + 0.04f, 0.28f};
    // Half a string, pivoting near the arm's tip; its mirrored half meets it at x = 0. At grade 2
    // it slants back 0.58 over 0.95, about 31 degrees, so the 32 in the clip pulls it nearly
    // straight across.
    ballista.pair("string", "stock", tip, limb(tip, {0, rail + 0.04f, -0.3f}, 0.02f, 0.02f, cream, 3));
    ballista.part("bolt", "stock", models::ballista_muzzle,
                  ballista_bolt(grade == 3 ? gold : silver).at(models::ballista_muzzle));

    // The bolt is shown until `release` and hidden as "Fire" goes out, so the loaded bolt does not
    // stay behind when the shot leaves.
    return ballista.clip({.name = "Idle", .length = 4, .tracks = {swing("stock", {1.5f, 5, 0})}})
        .clip({.name = "Attack",
               .length = 1.5f,
               .end = ClipEnd::leave,
               .when = "Attack",
               .finish = true,
               .events = {{release, "Fire"}, {0.95f, "Reload"}},
               .tracks = Tracks{recoil("stock", {-12, 0, 0}, {0, 0, -0.22f}, release), shown("bolt", 0, release)} +
                         both(strike("arm", {.wind_up = {0, 10, 0}, .hit = {0, -8, 0}}, release)) +
                         both(strike("string", {.wind_up = {0, -6, 0}, .hit = {0, 32, 0}}, release))});
}

ModelBuilder catapult_tower(int grade) {
    constexpr float release = 0.42f;
    const Colour timber = timber_of(grade), metal = fittings_of(grade);
    // The loaded stone lies at `catapult_cup`, 0.2 above this cup. The model holds no stone of its
    // own.
    const Vec3 axle{0, 0.5f, 0.15f}, cup = models::catapult_cup - axis_y * 0.2f;
    Shape side = beam({0.42f, 0.32f, -0.75f}, {0.42f, 0.32f, 0.75f}, 0.19f, timber) +
                 beam({0.42f, 0.3f, 0.25f}, {0.42f, 1.3f, 0.35f}, 0.17f, timber) +
                 beam({0.42f, 0.35f, 0.72f}, {0.42f, 1.1f, 0.36f}, 0.12f, wood) +
                 box({0.23f, 0.16f, 0.23f}, metal, 0.03f).at(0.42f, 1.32f, 0.35f) +
                 cylinder(8, 0.24f, 0.1f, metal).rolled(-90).at(0.52f, 0.5f, 0.15f);
    if (grade >= 2)
        side += spike({0.42f, 0.32f, 0.72f}, {0.42f, 0.42f, 1.1f}, 0.12f, metal) +
                box({0.24f, 0.08f, 0.24f}, metal, 0.02f).at(0.42f, 0.8f, 0.3f) +
                box({0.24f, 0.08f, 0.24f}, metal, 0.02f).at(0.42f, 0.32f, -0.62f);
    if (grade == 3) side += beam({0.42f, 0.34f, -0.7f}, {0.42f, 1.2f, 0.3f}, 0.1f, wood);
    ModelBuilder catapult(turntable(grade) + side.mirrored() +
                          beam({-0.42f, 1.2f, 0.35f}, {0.42f, 1.2f, 0.35f}, 0.14f, wood) +
                          cylinder(6, 0.14f, 0.34f, leather).rolled(90).at(0.17f, 1.2f, 0.35f) +
                          cylinder(6, 0.16f, 0.7f, rope).rolled(90).at(0.35f, 0.5f, 0.15f) +
                          pennants({0.42f, 1.35f, 0.35f}, 0.75f, grade));

    // Scaling x alone widens the bowl by 1, 1.55 and 2.1, while its depth and its seat on the arm
    // stay the same.
    const Shape bowl = lathe(8, {{0.14f, -0.1f}, {0.3f, 0.1f}, {0.24f, 0.1f}, {0.12f, 0}}, metal)
                           .scaled(0.45f + 0.55f * float(grade), 1, 1);
    Shape arm = beam(axle + Vec3{0, -0.06f, 0.2f}, cup - axis_y * 0.08f, 0.15f, wood_light) + bowl.at(cup);
    if (grade >= 2)  // a counterweight behind the axle, banded in the grade's metal
        arm += box({0.4f, 0.3f, 0.3f}, grade == 3 ? iron_dark : stone_dark, 0.05f).at(axle + Vec3{0, -0.02f, 0.3f}) +
               box({0.44f, 0.07f, 0.34f}, metal, 0.02f).at(axle + Vec3{0, 0.06f, 0.3f});
    catapult.part("arm", "root", axle, arm);
    // From axle to cup the arm rises 0.32 over 0.97, about 18 degrees, so the hit of 72 brings it
    // upright against the padded crossbar. "Fire" comes at 0.36, a little before that, so the
    // stone is away before the arm stops.
    return catapult.clip({.name = "Idle", .length = 3, .tracks = {swing("arm", {1, 0, 0})}})
        .clip({.name = "Attack",
               .length = 1.3f,
               .end = ClipEnd::hold,
               .when = "Attack",
               .events = {{release - 0.06f, "Fire"}},
               .tracks = {strike("arm", {.wind_up = {-7, 0, 0}, .hit = {72, 0, 0}}, release),
                          recoil("root", {5, 0, 0}, {0, 0.05f, 0}, release)}});
}

}  // namespace kit
