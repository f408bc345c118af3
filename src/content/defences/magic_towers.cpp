/*
 * Builds the magic and golem towers out of simple solids, with size, fittings and extras set by a
 * grade of 1 to 3. A magic tower's recipe shapes its own shaft and head and hands them to a shared
 * assembler, which adds the plinth, the lesser foci, the orbiting motes and the idle clip. The
 * golems go through a second assembler that shares the plinth. In the magic towers heights hang on
 * `shaft_top`, which `tower_muzzles` reads as well, so the floating head and the point that shots
 * leave from move together.
 */
#include "content/defences/tower_shapes.h"
#include "content/defences/towers.h"

namespace kit {
namespace {

using namespace palette;

/// The top of the shaft, over which the head floats.
float shaft_top(int grade) {
    // Gives 1.05, 1.25 and 1.45. The recipes measure their upper parts from this, so a change here
    // stretches the shafts too.
    return 0.85f + 0.2f * float(grade);
}

/// What sets one magic tower apart. The head is centred on the origin.
struct Design {
    // `golem_idol` fills in the two colours and leaves the shapes empty, which works because
    // `plinth` reads nothing but `masonry`.
    Colour masonry;
    Colour element;
    Shape shaft;
    Shape head;
    // Zero makes `magic_tower` swing the head instead. Keep it whole, or the head would jump where
    // the loop starts again.
    float turns = 1;  ///< of the head in one idle loop
};

// Profile points are radius, then height. The steps end at 0.28 while the shafts begin at 0.25 or
// a little lower, so the overlap hides the join.
Shape plinth(int grade, const Design& design) {
    Shape steps = lathe(8, {{0.86f, 0}, {0.86f, 0.12f}, {0.74f, 0.16f, design.masonry}, {0.7f, 0.28f}},
                        design.masonry.shaded(0.8f));
    if (grade >= 2) steps += hoop(8, 0.74f, 0.09f, fittings_of(grade)).at(0, 0.26f, 0);
    if (grade >= 3) {
        const Shape fin =
            extrude({{0, 0}, {0.42f, 0}, {0.46f, 0.5f}, {0.3f, 1.05f}, {0.24f, 0.5f}, {0, 0.4f}}, 0.1f, gold);
        steps += fin.at(0.48f, 0.1f, 0).yawed(35).mirrored();
    }
    return steps;
}

// The post is measured down from `point`: for y = 0.85 its collar sits at 0.61. Keep `point.y`
// above 0.36, or the profile would run downwards.
Shape focus(Vec3 point, int grade, const Design& design) {
    const float post = point.y - 0.24f;
    const Shape stand =
        lathe(6, {{0.17f, 0}, {0.1f, post - 0.12f}, {0.19f, post, fittings_of(grade)}, {0.15f, post + 0.06f}},
              design.masonry);
    return stand.at(with_y(point, 0)) + gem(0.15f, 0.42f, design.element, 5).glowing(0.7f).at(point);
}

// The first muzzle carries the head and the others get a focus, so the model agrees with the
// points that `tower_muzzles` hands out.
ModelBuilder magic_tower(int grade, const Design& design) {
    const std::vector<Vec3> muzzles = models::tower_muzzles(grade);
    const Vec3 head = muzzles.front();
    ModelBuilder tower(plinth(grade, design) + design.shaft);
    for (const Vec3& point : std::span(muzzles).subspan(1)) tower.add(focus(point, grade, design));
    // Pivot and shape both take `head`: the shape is modelled about the origin, moved into place,
    // then turns about that same point.
    tower.part("head", "root", head, design.head.scaled(0.85f + 0.13f * float(grade)).at(head));

    const Shape motes = gem(0.07f, 0.22f, design.element).glowing().ring(2 * grade - 1, 0.72f);
    const Shape halo = grade == 3 ? hoop(12, 0.72f, 0.04f, gold).glowing(0.4f) : Shape{};
    // Added even when empty at grade 1, because the clip below has a track for "orbit" whatever
    // the grade.
    tower.part("orbit", "root", head, grade > 1 ? (motes + halo).pitched(14).at(head) : Shape{});
    return tower.clip({.name = "Idle",
                       .length = 6,
                       .tracks = {design.turns > 0 ? spin("head", axis_y, design.turns) : swing("head", {0, 22, 0}),
                                  bob("head", 0.12f, 2), pulse("head", 0.04f, 4), spin("orbit", axis_y, -2)}});
}

// Stands on y = 0 instead of being centred, so pitching it leans it from its foot. It is widest at
// 0.7 of its height.
Shape crystal(float radius, float height, Colour colour) {
    return lathe(5, {{radius * 0.7f, 0}, {radius, height * 0.7f}, {0, height}}, colour);
}

/// A golem's likeness, with fists that float beside it.
ModelBuilder golem_idol(int grade, Colour hide, Colour light, const Shape& crest) {
    const float size = 0.85f + 0.12f * float(grade), neck = 0.45f + 0.14f * float(grade);
    const Design design{.masonry = hide.mixed(stone, 0.5f), .element = light};
    ModelBuilder idol(plinth(grade, design) +
                      blob({0.58f, neck * 0.62f, 0.46f}, hide.shaded(0.85f), 1).at(0, neck * 0.68f, 0) +
                      gem(0.14f, 0.34f, light).glowing().at(0, neck * 0.75f, 0.44f));
    // Modelled about the middle of the head. The crest is lifted by 0.3 here, so a recipe draws it
    // with its seat at the origin.
    const Shape face =
        box({0.86f, 0.72f, 0.74f}, hide, 0.13f).jittered(0.025f) +
        box({0.4f, 0.14f, 0.2f}, hide.shaded(0.75f), 0.03f).rolled(14).at(0.21f, 0.17f, 0.36f).mirrored() +
        box({0.2f, 0.13f, 0.06f}, light).glowing().at(0.2f, 0.03f, 0.37f).mirrored() +
        box({0.72f, 0.24f, 0.5f}, hide.shaded(0.85f), 0.06f).at(0, -0.3f, 0.2f) + crest.at(0, 0.3f, 0);
    const Shape crown = grade == 3 ? hoop(8, 0.46f, 0.1f, gold).at(0, 0.36f, 0) +
                                         cone(4, 0.09f, 0.3f, gold).ring(6, 0.44f).at(0, 0.38f, 0)
                                   : Shape{};
    const Vec3 head{0, neck + 0.62f * size, 0}, fist{0.62f + 0.2f * size, neck + 0.1f, 0.2f};
    idol.part("head", "root", head, (face + crown).scaled(size).at(head));
    Shape hand = box({0.36f, 0.38f, 0.42f}, hide, 0.09f).jittered(0.02f);
    if (grade >= 2)
        hand += hoop(6, 0.24f, 0.09f, fittings_of(grade)).pitched(90).at(0, 0, -0.16f) +
                spike({}, {0.2f, 0.45f, 0}, 0.1f, light).glowing(0.6f);
    // `pair` makes the parts that the clip calls "fist_r" and "fist_l" from one hand drawn on the
    // +x side.
    idol.pair("fist", "root", fist, hand.scaled(size).at(fist));
    return idol.clip({.name = "Idle",
                      .length = 4,
                      .tracks = {swing("head", {0, 16, 0}), bob("head", 0.06f, 2), bob("fist_r", 0.2f, 2, 0.2f),
                                 bob("fist_l", 0.2f, 2, 0.7f)}});
}

// The second `graded` binds to the three small tongues alone, while glow and scale cover the whole
// sum. The main tongue reaches from -0.36 to 0.58, so it is placed by its middle, not its foot.
Shape flame(float size) {
    const Shape tongue =
        lathe(5, {{0.05f, -0.36f}, {0.3f, -0.14f}, {0.22f, 0.14f}, {0, 0.58f}}, fire).graded(fire_light, fire);
    return (tongue + tongue.scaled(0.62f).pitched(20).at(0, -0.1f, 0.2f).ring(3).graded(fire, fire_dark))
        .glowing()
        .scaled(size);
}

}  // namespace

ModelBuilder stone_tower(int grade) {
    const float top = shaft_top(grade);
    Shape shaft = block({1.02f, 0.16f, 1.02f}, sandstone.shaded(0.88f), 0.04f).at(0, top - 0.26f, 0) +
                  block({0.26f, 0.22f, 0.26f}, sandstone, 0.04f).ring(4, 0.54f).yawed(45).at(0, top - 0.12f, 0) +
                  decal(star_outline(4, 0.15f, 0.07f), fire_light).glowing().at(0, top * 0.52f, 0.44f).ring(4);
    for (int course = 0; course < 3; ++course) {
        // The courses share the height from 0.25 to `top - 0.25`, 0.18 each at grade 1 and 0.32 at
        // grade 3, and so end just inside the ledge at `top - 0.26`.
        const float height = (top - 0.5f) / 3;
        shaft += block({0.84f, height, 0.84f}, earth.mixed(sandstone, 0.3f * float(course)), 0.05f)
                     .jittered(0.015f, course)
                     .at(0, 0.25f + height * float(course), 0);
    }
    const Shape boulder = blob({0.42f, 0.44f, 0.42f}, rock, 0, 0.14f, 3).topped(earth_light) +
                          gem(0.1f, 0.3f, fire_light).glowing().pitched(70).ring(3, 0.34f);
    return magic_tower(grade, {sandstone, earth_light, shaft, boulder});
}

ModelBuilder fire_tower(int grade) {
    const float top = shaft_top(grade);
    // The profile climbs to a rim at `top + 0.1` and goes back down inside. Halfway down, where
    // the lava lies, the inner wall is 0.52 from the axis, which is the disc's radius. The yaw of
    // 45 stands the claws between the arches.
    const Shape shaft =
        lathe(8,
              {{0.55f, 0.25f},
               {0.38f, top - 0.45f},
               {0.42f, top - 0.42f, iron_dark},
               {0.32f, top - 0.3f},
               {0.62f, top},
               {0.66f, top + 0.02f, fittings_of(grade)},
               {0.66f, top + 0.1f},
               {0.54f, top + 0.1f, iron_dark},
               {0.5f, top}},
              brick)
            .mottled(0.05f) +
        disc(8, 0.52f, lava).glowing().at(0, top + 0.05f, 0) +
        tube(4, {{{0, top - 0.2f, 0.45f}, 0.09f}, {{0, top + 0.12f, 0.76f}, 0.08f}, {{0, top + 0.48f, 0.68f}, 0}},
             iron_dark)
            .ring(4)
            .yawed(45) +
        extrude(arch_outline(0.2f, 0.3f), 0.12f, fire_light).glowing().at(0, 0.32f, 0.44f).ring(4);
    return magic_tower(grade, {brick, fire, shaft, flame(1.1f), 3});
}

ModelBuilder ice_tower(int grade) {
    const float top = shaft_top(grade);
    // The yaw of 36 is half of the 72 degrees between neighbours in a ring of five, so the large
    // crystals stand between the small ones.
    const Shape shaft =
        lathe(6, {{0.5f, 0.25f}, {0.3f, top - 0.25f}, {0.44f, top - 0.08f, snow}, {0.3f, top}}, ice_dark)
            .graded(ice_dark, snow) +
        crystal(0.17f, top * 0.8f, ice)
            .graded(ice_dark, ice_light)
            .pitched(17)
            .at(0, 0.2f, 0.38f)
            .ring(5)
            .yawed(36)
            .glowing(0.25f) +
        crystal(0.11f, 0.45f, ice_light).pitched(36).at(0, 0.2f, 0.52f).ring(5);
    const Shape head = gem(0.32f, 1, ice, 6).graded(ice, ice_light).mottled(0.08f).glowing(0.55f);
    return magic_tower(grade, {snow.mixed(ice, 0.3f), ice, shaft, head});
}

ModelBuilder laser_tower(int grade) {
    const float top = shaft_top(grade);
    // The prongs bow out to 0.6 to leave the head room: at grade 3 the gem's radius is 0.32 times
    // 1.24, about 0.4. Yawed by 180, they fall midway between the three beams.
    const Shape shaft = lathe(6,
                              {{0.5f, 0.25f},
                               {0.4f, 0.42f},
                               {0.27f, top - 0.3f},
                               {0.3f, top - 0.28f, laser},
                               {0.3f, top - 0.18f, silver},
                               {0.44f, top - 0.06f},
                               {0.36f, top}},
                              marble) +
                        tube(4,
                             {{{0, top - 0.2f, 0.3f}, 0.1f},
                              {{0, top + 0.2f, 0.6f}, 0.1f},
                              {{0, top + 0.7f, 0.56f}, 0.07f},
                              {{0, top + 1.05f, 0.26f}, 0}},
                             grade == 3 ? gold : silver)
                            .ring(3)
                            .yawed(180) +
                        beam({0, 0.3f, 0.42f}, {0, top - 0.32f, 0.25f}, 0.07f, laser).glowing().ring(3);
    return magic_tower(
        grade, {marble, laser, shaft, gem(0.32f, 0.76f, laser).graded(laser, pink).mottled(0.1f).glowing(0.75f), 3});
}

ModelBuilder poison_tower(int grade) {
    const float top = shaft_top(grade);
    const Shape toadstool = prism(5, 0.06f, 0.04f, 0.26f, cream) + dome(0.17f, violet, 6).at(0, 0.22f, 0);
    // The cauldron's inner wall narrows from 0.48 to 0.46 and the brew's disc is 0.49, so its edge
    // is buried in the wall and leaves no gap. The yaw of 60 takes the roots between the
    // toadstools.
    const Shape shaft =
        tube(5, {{{0, 0.2f, 0.6f}, 0.14f}, {{0, top * 0.4f, 0.3f}, 0.12f}, {{0, top - 0.35f, 0.5f}, 0.08f}}, bark)
            .ring(3)
            .yawed(60) +
        lathe(8,
              {{0.25f, top - 0.66f},
               {0.56f, top - 0.44f},
               {0.62f, top - 0.18f},
               {0.5f, top},
               {0.6f, top + 0.03f, fittings_of(grade)},
               {0.6f, top + 0.11f},
               {0.48f, top + 0.11f},
               {0.46f, top}},
              charcoal) +
        disc(8, 0.49f, poison).glowing(0.8f).at(0, top + 0.07f, 0) +
        limb({0, top + 0.1f, 0.56f}, {0, top - 0.3f, 0.62f}, 0.09f, 0.05f, poison).glowing(0.6f).ring(3).yawed(20) +
        toadstool.pitched(14).at(0, 0.24f, 0.56f).ring(3);
    const Shape bubbles =
        (blob({0.3f, 0.28f, 0.3f}, poison, 1, 0.05f) + ball(0.12f, poison_light, 6).at(0.3f, 0.2f, 0) +
         ball(0.08f, poison_light, 6).at(-0.2f, 0.36f, 0.1f))
            .glowing(0.55f);
    return magic_tower(grade, {moss.mixed(stone_dark, 0.5f), poison, shaft, bubbles});
}

ModelBuilder electric_tower(int grade) {
    const float top = shaft_top(grade);
    // The balls repeat the rods' `ring(4)` and yaw of 45, and must change with them to stay on
    // their tips.
    Shape shaft =
        lathe(8, {{0.55f, 0.25f}, {0.46f, 0.45f}, {0.16f, 0.55f, cream}, {0.11f, top + 0.25f}}, iron_dark) +
        tube(4, {{{0, top - 0.05f, 0.1f}, 0.05f}, {{0, top + 0.15f, 0.52f}, 0.05f}, {{0, top + 0.5f, 0.56f}, 0.04f}},
             iron)
            .ring(4)
            .yawed(45) +
        ball(0.08f, lightning, 6).glowing().at(0, top + 0.54f, 0.56f).ring(4).yawed(45);
    // This makes `grade + 2` coils. The highest sits at 1.0, 1.19 or 1.38, just under a `top` of
    // 1.05, 1.25 or 1.45, because the step of 0.19 nearly matches what a grade adds to the shaft.
    for (int coil = 0; coil <= grade + 1; ++coil)
        shaft += hoop(8, 0.42f - 0.05f * float(coil), 0.11f, copper).at(0, 0.62f + 0.19f * float(coil), 0);
    const Shape head = ball(0.29f, lightning).graded(lightning, lightning_light).glowing(0.9f) +
                       hoop(8, 0.36f, 0.04f, iron).pitched(60);
    return magic_tower(grade, {slate, lightning, shaft, head, 4});
}

ModelBuilder undead_tower(int grade) {
    const float top = shaft_top(grade);
    const Shape shaft =
        lathe(4, {{0.66f, 0.25f}, {0.4f, top - 0.2f}, {0.56f, top - 0.1f, dark}, {0.4f, top}}, dark_deep) +
        tube(4, {{{0, 0.25f, 0.45f}, 0.1f}, {{0, top * 0.65f, 0.72f}, 0.09f}, {{0, top + 0.3f, 0.56f}, 0}}, bone)
            .ring(4)
            .yawed(45) +
        gem(0.11f, 0.36f, dark_light).glowing().at(0, top * 0.55f, 0.36f).ring(4);
    // The front of the box lies at z = 0.29. The sockets sit 0.005 before it and the lights 0.01
    // before those, since flat shapes in one plane would flicker through each other.
    Shape skull = box({0.62f, 0.5f, 0.58f}, bone, 0.15f).at(0, 0.06f, 0) +
                  box({0.1f, 0.18f, 0.26f}, bone_dark).row(3, {0.13f, 0, 0}).at(0, -0.24f, 0.12f) +
                  decal(circle_outline(6, 0.11f), black).at(0.13f, 0.03f, 0.295f).mirrored() +
                  decal(circle_outline(5, 0.06f), dark_light).glowing().at(0.13f, 0.03f, 0.305f).mirrored();
    if (grade >= 2)
        skull += tube(4, {{{0.24f, 0.2f, 0}, 0.09f}, {{0.46f, 0.32f, 0}, 0.07f}, {{0.42f, 0.62f, 0.05f}, 0}}, dark)
                     .mirrored();
    // With zero turns the skull swings from side to side and keeps its face towards the front.
    return magic_tower(grade, {slate.mixed(dark_deep, 0.5f), dark, shaft, skull, 0});
}

ModelBuilder heal_tower(int grade) {
    const float top = shaft_top(grade);
    const Shape wing = extrude(
        {{0, 0}, {0.3f, 0.08f}, {0.27f, 0.2f}, {0.48f, 0.34f}, {0.4f, 0.44f}, {0.6f, 0.8f}, {0.15f, 0.55f}, {0, 0.3f}},
        0.08f, white);
    const Shape shaft = lathe(8,
                              {{0.48f, 0.25f},
                               {0.24f, 0.5f},
                               {0.2f, top - 0.4f},
                               {0.28f, top - 0.34f, gold},
                               {0.2f, top - 0.28f, marble},
                               {0.52f, top - 0.06f},
                               {0.54f, top},
                               {0.44f, top},
                               {0.42f, top - 0.05f}},
                              marble) +
                        disc(8, 0.44f, heal).glowing(0.8f).at(0, top - 0.02f, 0) +
                        wing.scaled(0.8f + 0.15f * float(grade)).at(0.36f, top - 0.35f, 0).yawed(20).mirrored() +
                        blob({0.17f, 0.12f, 0.17f}, leaf).at(0, 0.32f, 0.5f).ring(5);
    // The upright is 0.23 deep against the crossbar's 0.22, so their faces do not coincide where
    // they cross.
    const Shape cross =
        (box({0.66f, 0.23f, 0.22f}, heal, 0.05f) + box({0.23f, 0.66f, 0.23f}, heal, 0.05f)).glowing(0.7f);
    return magic_tower(grade, {marble, heal, shaft, cross});
}

ModelBuilder stone_golem_tower(int grade) {
    return golem_idol(grade, rock.mixed(earth, 0.35f), fire_light,
                      blob({0.4f, 0.17f, 0.36f}, moss, 1) + blob({0.14f, 0.2f, 0.14f}, rock).at(0.14f, 0.16f, -0.05f));
}

ModelBuilder ice_golem_tower(int grade) {
    const Shape crest =
        crystal(0.14f, 0.6f, ice_light) + crystal(0.11f, 0.45f, ice_light).rolled(-28).at(0.2f, 0, 0).mirrored();
    return golem_idol(grade, ice.mixed(ice_dark, 0.3f), white, crest.glowing(0.3f));
}

ModelBuilder fire_golem_tower(int grade) {
    // The main tongue reaches 0.29 below its origin at this scale. Lifted by 0.22 here and 0.3 on
    // the head, it starts inside the skull, whose top is at 0.36.
    return golem_idol(grade, basalt.mixed(brick, 0.45f), lava, flame(0.8f).at(0, 0.22f, 0));
}

}  // namespace kit

// Gives one point per grade, in the model's own space. The head comes first, which `magic_tower`
// relies on. A grade other than 1 or 2 gets the three points.
std::vector<Vec3> models::tower_muzzles(int grade) {
    const Vec3 head{0, kit::shaft_top(grade) + 0.55f, 0};
    if (grade == 1) return {head};
    if (grade == 2) return {head, {0, 0.85f, 0.8f}};
    return {head, {0.55f, 0.95f, 0.64f}, {-0.55f, 0.95f, 0.64f}};
}
