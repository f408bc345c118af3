/*
 * Assembles the bone dragon, the smaller bone drake and the lava pool from the kit's shapes and
 * motions. The dragon's skull, jaw, icicles and crystals go into winged() as replacement parts,
 * and the vertebrae are then hung on its bones by name. build_dragon joins clips to that body and
 * scales the result last, so the shape helpers work in small units before scaling. Each action
 * adds its own tracks to a shared stance, either hovering or looming.
 */
#include "content/bosses/boss_models.h"
#include "content/bosses/boss_parts.h"
#include "content/kit/props.h"
#include "content/kit/winged.h"

using namespace kit;

namespace {

// Applied after everything else in build_dragon. The constant bone_dragon_mouth in the models'
// header is given at true size, so a change here has to be carried over to it.
constexpr float dragon_size = 3.4f;

Shape icicle(float length) {
    return gem(length * 0.2f, length, palette::ice, 5).glowing(0.6f).at(0, length * 0.35f, 0);
}

/// A row of vertebrae that dwindle from one point to another, each with a spur to either side.
Shape vertebrae(Vec3 from, Vec3 to, int count, float first_radius, float last_radius) {
    // Modelled once at radius 1 about the y axis, so that scaled() below can take the wanted
    // radius directly.
    const Shape vertebra = lathe(6, {{0.7f, -0.3f}, {1, 0}, {0.7f, 0.3f}}, palette::bone) +
                           spike({0.6f, 0, 0}, {1.9f, -0.4f, 0}, 0.3f, palette::bone_dark, 3).mirrored();
    Shape row;
    for (int index = 0; index < count; ++index) {
        // Takes the middle of each equal stretch, so no bone sits on an end point and two rows can
        // meet without doubling up. Four bones fall at 0.125, 0.375, 0.625 and 0.875 of the way. A
        // count of 0 skips the loop and its division.
        const float share = (float(index) + 0.5f) / float(count);
        row += vertebra.scaled(blend(first_radius, last_radius, share)).aimed(to - from).at(blend(from, to, share));
    }
    return row;
}

/// Both rows of one jaw, which grow up or down from the height `y`.
Shape fangs(float y, float length, float inset) {
    Shape row;
    for (int index = 0; index < 5; ++index) {
        // The divisor is one less than the five fangs, so the shares run 0, 0.25, 0.5, 0.75, 1 and
        // the last fang lands exactly on the front end.
        const float share = float(index) / 4;
        // The inset narrows the row and draws it back by twice as much. With 0.02 the front fang
        // moves from x 0.06, z 0.58 to x 0.04, z 0.54.
        const Vec3 root{blend(0.15f, 0.06f, share) - inset, y, blend(0.2f, 0.58f, share) - 2 * inset};
        // The sign of the length picks the direction. The fourth fang is 1.6 times as long, so
        // -0.11 becomes -0.176 there.
        row += spike(root, root + axis_y * length * (index == 3 ? 1.6f : 1), 0.028f, palette::white);
    }
    return row.mirrored();
}

Shape long_skull() {
    const Shape cranium = tube(8,
                               {{{0, 0.02f, -0.22f}, 0.13f},
                                {{0, 0.03f, -0.04f}, 0.24f},
                                {{0, 0.01f, 0.17f}, 0.2f},
                                {{0, -0.03f, 0.32f}, 0.14f},
                                {{0, -0.04f, 0.55f}, 0.11f},
                                {{0, -0.09f, 0.68f}, 0.04f}},
                               palette::bone);
    // Only the cyan blob glows. It is pushed outwards along x to break through the black one,
    // which would otherwise hide it.
    const Shape eye = (blob({0.06f, 0.075f, 0.125f}, palette::black, 1, 0) +
                       blob({0.04f, 0.035f, 0.07f}, palette::cyan, 0, 0).glowing().at(0.04f, 0, 0.01f))
                          .turned({14, -16, 0})
                          .at(0.16f, 0.06f, 0.13f);
    const Shape brow =
        tube(4, {{{0.07f, 0.08f, 0.31f}, 0.02f}, {{0.18f, 0.16f, 0.12f}, 0.055f}, {{0.33f, 0.24f, -0.14f}, 0}},
             palette::bone_dark);
    const Shape horn = tube(6,
                            {{{0.12f, 0.15f, -0.06f}, 0.085f},
                             {{0.22f, 0.27f, -0.28f}, 0.075f},
                             {{0.27f, 0.33f, -0.5f}, 0.05f},
                             {{0.24f, 0.52f, -0.64f}, 0}},
                            palette::foe_night);
    const Shape cheek = spike({0.17f, -0.07f, 0.05f}, {0.4f, -0.06f, -0.3f}, 0.065f, palette::bone_dark);
    const Shape nostril = blob({0.02f, 0.02f, 0.05f}, palette::black).at(0.065f, 0.03f, 0.54f);
    // The paired parts are mirrored together once. The fangs stay outside that bracket because
    // fangs() has already mirrored them, and so do the parts that lie on the middle line.
    return cranium + (eye + brow + horn + cheek + nostril).mirrored() + fangs(-0.1f, -0.11f, 0) +
           spike({0, 0.03f, 0.45f}, {0, 0.23f, 0.43f}, 0.05f, palette::bone_dark) +
           icicle(0.3f).pitched(-25).at(0, 0.21f, 0.04f);
}

Shape long_jaw() {
    const Shape side =
        tube(5, {{{0.15f, -0.14f, -0.08f}, 0.07f}, {{0.13f, -0.24f, 0.15f}, 0.055f}, {{0.02f, -0.25f, 0.58f}, 0.04f}},
             palette::bone);
    // The upper fangs reach down to about -0.21 and these rise to about -0.14, so the rows overlap
    // in height. The inset of 0.02 sets these inside the upper ones.
    return side.mirrored() + fangs(-0.23f, 0.09f, 0.02f) +
           spike({0, -0.26f, 0.52f}, {0, -0.4f, 0.42f}, 0.04f, palette::bone_dark) +
           blob({0.08f, 0.04f, 0.18f}, palette::ice).glowing().at(0, -0.19f, 0.16f);
}

ModelBuilder skeleton_dragon() {
    ModelBuilder dragon = winged({.breed = Breed::skeleton,
                                  .head_size = 1.1f,
                                  .wing_size = 1.15f,
                                  .girth = 1.1f,
                                  .hide = palette::bone,
                                  .belly = palette::ice,
                                  .wings = palette::foe_purple,
                                  .horns = palette::bone_dark,
                                  .wing_glow = 0.4f,
                                  .scallop = 0.22f,
                                  .head = long_skull(),
                                  .jaw = long_jaw(),
                                  .spine = icicle(0.3f),
                                  .tail_tip = crystals(0.45f, palette::ice)});
    // The tail's row stops at z -0.92 and the tip's starts at -0.94 with nearly the same radius,
    // so the spine reads as one although two bones carry it.
    dragon.add("neck", vertebrae({0, 0.7f, 0.32f}, {0, 1.02f, 0.54f}, 4, 0.14f, 0.115f))
        .add("tail", vertebrae({0, 0.5f, -0.42f}, {0, 0.34f, -0.92f}, 5, 0.13f, 0.085f))
        .add("tail_tip", vertebrae({0, 0.33f, -0.94f}, {0, 0.38f, -1.28f}, 4, 0.08f, 0.055f));
    return dragon;
}

/// On the ground, with its wings half spread.
Tracks looming() {
    return perching() + both(hold("wing", {0, 4, -14}, {}, Vec3{1.15f})) + both(hold("wingtip", {0, -22, 8})) +
           Tracks{hold("jaw", {8, 0, 0})};
}

ModelData build_dragon() {
    // Each number feeds both the event and the motion, which keeps the signal in step with the
    // pose. The breath's start and end events bracket its whole stream.
    constexpr float blow_at = 0.6f, breath_from = 0.3f, breath_until = 0.88f;
    return skeleton_dragon()
        .clips({
            {.name = "Hover", .length = 1.4f, .tracks = hovering()},
            {.name = "Walk", .length = 3, .when = "Walk", .tracks = looming() + Tracks{swing("jaw", {8, 0, 0})}},
            deed("Arrive", 2.8f, {},
                 hovering(3) + spitting(0.8f) + Tracks{{"root", {{0, {}, {0, 1.2f, -2.5f}}, {0.7f}}}}),
            deed("FlyBreath", 4.2f, {{breath_from, "FlyBreath_start"}, {breath_until, "FlyBreath_end"}},
                 hovering(3) + breathing(breath_from, breath_until)),
            deed("Breath", 4.2f, {{breath_from, "Breath_start"}, {breath_until, "Breath_end"}},
                 looming() + breathing(breath_from, breath_until)),
            deed("Attack1", 2.2f, {{blow_at, "OneHand_Attack"}}, looming() + clawing(blow_at)),
            deed("Attack2", 2.2f, {{blow_at, "OneHand_Attack"}}, looming() + biting(blow_at)),
            dying(collapsing()),
        })
        .scale(dragon_size);
}

}  // namespace

namespace models {

const Model bone_dragon{"bosses/bone_dragon", build_dragon};

const Model bone_drake{
    "bosses/bone_drake", [] {
        return winged({.size = 1.3f,
                       .breed = Breed::skeleton,
                       .hide = palette::bone,
                       .belly = palette::fire,
                       .wings = palette::foe_red,
                       .eyes = palette::fire_light,
                       .wing_glow = 0.3f})
            .clip({.name = "Fly", .length = 3, .events = {{0.8f, "EXPs"}}, .tracks = flying(4) + spitting(0.8f)});
    }};

const Model lava_pool{
    "bosses/lava_pool", [] {
        // The discs are stepped up by 0.004 so that their faces don't flicker against each other.
        Shape pool = (disc(14, 0.96f, palette::fire) + disc(9, 0.62f, palette::lava).at(0, 0.004f, 0) +
                      disc(7, 0.3f, palette::fire_light).at(0.1f, 0.008f, 0))
                         .glowing();
        // Eighteen lumps at 20 degrees close the full circle. Each is moved outwards first and
        // yawed afterwards; the other way round they would pile up in one spot.
        for (int index = 0; index < 18; ++index) {
            const Shape crust = blob({0.17f, 0.05f, 0.09f}, palette::basalt, 0, 0.2f, index);
            pool += crust.at(0, 0, 0.95f).yawed(20.f * float(index));
            // Every third lump gets a smaller copy further in. Its step of 21 degrees lets it slip
            // out of line with the rim, by 15 degrees at index 15.
            if (index % 3 == 0)
                pool += crust.scaled(0.7f).at(0, 0, 0.55f + 0.15f * noise(index)).yawed(21.f * float(index));
        }
        return ModelBuilder(pool).finish({.foot_shade = 0});
    }};

}  // namespace models
