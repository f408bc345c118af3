#include "content/bosses/boss_models.h"
#include "content/bosses/boss_parts.h"
#include "content/kit/props.h"
#include "content/kit/winged.h"

using namespace kit;

namespace {

constexpr float dragon_size = 3.9f;

Shape icicle(float length) {
    return gem(length * 0.2f, length, palette::ice, 5).glowing(0.6f).at(0, length * 0.35f, 0);
}

/// A row of vertebrae that dwindle from one point to another, each with a spur to either side.
Shape vertebrae(Vec3 from, Vec3 to, int count, float first_radius, float last_radius) {
    const Shape vertebra = lathe(6, {{0.7f, -0.3f}, {1, 0}, {0.7f, 0.3f}}, palette::bone) +
                           spike({0.6f, 0, 0}, {1.9f, -0.4f, 0}, 0.3f, palette::bone_dark, 3).mirrored();
    Shape row;
    for (int index = 0; index < count; ++index) {
        const float share = (float(index) + 0.5f) / float(count);
        row += vertebra.scaled(blend(first_radius, last_radius, share)).aimed(to - from).at(blend(from, to, share));
    }
    return row;
}

Shape fangs(float direction) {
    Shape row;
    for (int index = 0; index < 4; ++index) {
        const Vec3 root{0.135f - 0.012f * float(index), 0, 0.2f + 0.07f * float(index)};
        row += spike(root, root + axis_y * direction * 0.085f, 0.024f, palette::white, 3);
    }
    return row.mirrored();
}

/// About the middle of the head.
Shape head_dress() {
    const Shape cheek_horn =
        tube(5, {{{0.2f, -0.08f, -0.1f}, 0.06f}, {{0.38f, -0.1f, -0.22f}, 0.045f}, {{0.46f, 0.02f, -0.4f}, 0}},
             palette::bone_dark);
    return cheek_horn.mirrored() + fangs(-1).at(0, -0.14f, 0) +
           spike({0, 0.02f, 0.4f}, {0, 0.2f, 0.47f}, 0.05f, palette::bone_dark) +
           icicle(0.36f).pitched(-12).at(0, 0.2f, 0.08f) + icicle(0.24f).rolled(-22).at(0.08f, 0.2f, 0.06f).mirrored();
}

ModelBuilder skeleton_dragon() {
    const Shape great_horn = tube(
        6, {{{}, 0.09f}, {{0.13f, 0.13f, -0.16f}, 0.08f}, {{0.2f, 0.34f, -0.22f}, 0.055f}, {{0.14f, 0.56f, -0.08f}, 0}},
        palette::foe_night);
    ModelBuilder dragon = winged({.breed = Breed::skeleton,
                                  .wing_size = 1.15f,
                                  .girth = 1.1f,
                                  .hide = palette::bone,
                                  .belly = palette::ice,
                                  .wings = palette::foe_purple,
                                  .horns = palette::bone_dark,
                                  .eyes = palette::cyan,
                                  .wing_glow = 0.3f,
                                  .horn = great_horn,
                                  .spine = icicle(0.27f),
                                  .tail_tip = crystals(0.45f, palette::ice),
                                  .on_head = head_dress()});
    dragon.add("neck", vertebrae({0, 0.7f, 0.32f}, {0, 1.02f, 0.54f}, 4, 0.14f, 0.115f))
        .add("tail", vertebrae({0, 0.5f, -0.42f}, {0, 0.34f, -0.92f}, 5, 0.13f, 0.085f))
        .add("tail_tip", vertebrae({0, 0.33f, -0.94f}, {0, 0.38f, -1.28f}, 4, 0.08f, 0.055f))
        .add("jaw", fangs(1).scaled(0.85f, 1, 1).at(0, 0.98f, 0.62f));
    return dragon;
}

ModelData build_dragon() {
    constexpr float blow_at = 0.6f, breath_from = 0.3f, breath_until = 0.88f;
    return skeleton_dragon()
        .clips({
            {.name = "Hover", .length = 1.4f, .tracks = hovering()},
            {.name = "Walk",
             .length = 3,
             .when = "Walk",
             .tracks = perching() + Tracks{swing("jaw", {8, 0, 0}), hold("jaw", {10, 0, 0})}},
            deed("Arrive", 2.8f, {},
                 hovering(3) + spitting(0.8f) + Tracks{{"root", {{0, {}, {0, 1.2f, -2.5f}}, {0.7f}}}}),
            deed("FlyBreath", 4.2f, {{breath_from, "FlyBreath_start"}, {breath_until, "FlyBreath_end"}},
                 hovering(3) + breathing(breath_from, breath_until)),
            deed("Breath", 4.2f, {{breath_from, "Breath_start"}, {breath_until, "Breath_end"}},
                 perching() + breathing(breath_from, breath_until)),
            deed("Attack1", 2.2f, {{blow_at, "OneHand_Attack"}}, perching() + clawing(blow_at)),
            deed("Attack2", 2.2f, {{blow_at, "OneHand_Attack"}}, perching() + biting(blow_at)),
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
        Shape pool = (disc(14, 0.96f, palette::fire) + disc(9, 0.62f, palette::lava).at(0, 0.004f, 0) +
                      disc(7, 0.3f, palette::fire_light).at(0.1f, 0.008f, 0))
                         .glowing();
        for (int index = 0; index < 18; ++index) {
            const Shape crust = blob({0.17f, 0.05f, 0.09f}, palette::basalt, 0, 0.2f, index);
            pool += crust.at(0, 0, 0.95f).yawed(20.f * float(index));
            if (index % 3 == 0)
                pool += crust.scaled(0.7f).at(0, 0, 0.55f + 0.15f * noise(index)).yawed(21.f * float(index));
        }
        return ModelBuilder(pool).finish({.foot_shade = 0});
    }};

}  // namespace models
