/*
 * Builds the objects that skills put into the world: falling swords, a meteor, a bullet, a
 * tornado, circling wards, stone spikes and crystals. A shape is made round the origin, handed to
 * a ModelBuilder, given a looping or one-time clip if it moves, and finished. Wards and crystals
 * share one helper for their circling, and the two swords share another for their pose. Paired
 * variants differ just in the numbers they pass.
 */
#include "content/allies/skill_models.h"

#include "content/kit/gear.h"

namespace models {
using namespace kit;

namespace {

// Leaves out the shade at the foot, which would suggest contact with the ground. The stone spikes
// do without this finish, because they do stand in it.
constexpr Finish airborne{.foot_shade = 0};

/// Turned a little, so that neither battle view sees it edge-on.
ModelData falling_sword(int grade, float size, float sunk) {
    // The roll comes last and flips the sword about the origin, so the earlier shift counts the
    // other way round. The large one, with size 5 and `sunk` 1, is moved by -2.45 and ends up
    // raised by 2.45. A larger `sunk` therefore puts it deeper.
    const Shape sword_down = sword(grade).scaled(size).at(0, -0.69f * size + sunk, 0).rolled(180);
    return ModelBuilder(sword_down.yawed(35).glowing(0.55f)).finish(airborne);
}

/// A curved streak of wind, which climbs and thins along its way.
Shape gust(float radius, float y, float width, float from, Colour colour) {
    constexpr int pieces = 7;
    constexpr float sweep = 250;
    // Gives a point on the lower edge for side -1 and on the upper for side 1. The sine is 0 at
    // both ends and 1 in the middle, so the two edges meet in points and are furthest apart
    // halfway. `i` runs up to `pieces` itself, as a quad also needs the edge after it.
    const auto edge = [&](int i, float side) {
        const float share = float(i) / pieces, angle = radians(from + sweep * share);
        const float lift = side * width * std::sin(pi * share), reach = radius + 0.35f * lift + 0.2f * share;
        return Vec3{reach * std::sin(angle), y + 0.45f * share + lift, reach * std::cos(angle)};
    };
    Shape shape;
    for (int i = 0; i < pieces; ++i) shape.add_quad(edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1), colour);
    // The streak is a sheet without thickness and would vanish when seen from its back.
    return shape.two_sided();
}

ModelData circling(const Shape& ring, float period) {
    return ModelBuilder()
        .part("ring", "root", {}, ring)
        .clip({.name = "Circle", .length = period, .tracks = {spin("ring", axis_y), bob("ring", 0.2f, 3)}})
        .finish(airborne);
}

ModelData ward(int grade, int shields, float radius) {
    // Shields are 1.4 of their size at grade 2 and 1.7 at grade 3. The ring comes last, so the
    // height, glow and translucency are the same for each copy.
    return circling(
        shield(grade).scaled(0.8f + 0.3f * grade).glowing(0.6f).translucent(0.85f).at(0, 0.6f, 0).ring(shields, radius),
        3);
}

}  // namespace

const Model giant_sword{"allies/skills/giant_sword", [] { return falling_sword(3, 5, 1); }};
const Model small_sword{"allies/skills/small_sword", [] { return falling_sword(2, 2.2f, 1.2f); }};

const Model meteor{"allies/skills/meteor", [] {
                       const Shape crust = blob(Vec3{0.5f}, palette::basalt, 0, 0.22f, 3) +
                                           blob(Vec3{0.2f}, palette::rock_dark, 0, 0.2f, 5).ring(3, 0.38f).pitched(40);
                       // The core is barely smaller than the crust, 0.47 against 0.5, so lava
                       // shows wherever the rough crust dips below it.
                       const Shape core = blob(Vec3{0.47f}, palette::lava, 0, 0.15f, 8).turned({30, 35, 20}).glowing();
                       return ModelBuilder()
                           .part("rock", "root", {}, crust + core)
                           .clip({.name = "Tumble", .length = 1.6f, .tracks = {spin("rock", axis_x)}})
                           .finish(airborne);
                   }};

const Model bullet{"allies/skills/bullet",
                   [] { return ModelBuilder(gem(0.08f, 0.4f, {}).pitched(90).glowing().dyed()).finish(airborne); }};

const Model tornado{
    "allies/skills/tornado", [] {
        constexpr int layers = 8;
        ModelBuilder model;
        Tracks whirl;
        for (int i = 0; i < layers; ++i) {
            // Dividing by layers - 1 lets `share` reach 1 at the top, and needs at least two
            // layers. The radius runs from 0.22 to 1.57 and widens faster towards the top: layer 3
            // is still at about 0.6.
            const float share = float(i) / (layers - 1), radius = 0.22f + 1.35f * share * (0.4f + 0.6f * share);
            const Colour colour = i % 2 ? palette::white : palette::wind.mixed(palette::cyan, 0.6f);
            // The part and both of its tracks go by this name, so it has to be the same in all
            // three.
            const std::string bone = "layer_" + std::to_string(i);
            const Shape streaks = gust(radius, 0.48f * i, 0.12f, 70.f * i, colour) +
                                  gust(0.75f * radius, 0.48f * i + 0.15f, 0.2f, 70.f * i + 180, colour.shaded(0.85f));
            model.part(bone, "root", {}, streaks.glowing(0.55f).translucent(0.7f));
            // Whole turns bring a layer back to where it began, so the loop has no jump. The lower
            // half makes four while the wider upper half makes three.
            whirl.push_back(spin(bone, axis_y, i < layers / 2 ? -4 : -3));
            // The sway grows with the height and starts later higher up. The foot stays in place
            // while the top bends after it.
            whirl.push_back(drift(bone, {0.28f * share, 0, 0.28f * share}, 1, 0.6f * share));
        }
        return model.clip({.name = "Whirl", .length = 1.3f, .tracks = whirl}).finish(airborne);
    }};

const Model shield_ward{"allies/skills/shield_ward", [] { return ward(2, 4, 1.5f); }};
const Model great_shield_ward{"allies/skills/great_shield_ward", [] { return ward(3, 6, 2.1f); }};

const Model stone_spikes{"allies/skills/stone_spikes", [] {
                             // The width is tied to the height, so short fangs are slim as well. A
                             // lean goes along +z, which the ring turns outwards for each copy.
                             const auto fang = [](float height, float lean) {
                                 return spike({}, {0, height, lean}, 0.26f * height, palette::earth, 5)
                                     .graded(palette::earth_dark, palette::earth_light);
                             };
                             const Shape crown =
                                 fang(2.2f, 0) + fang(1.5f, 0.6f).ring(5, 1) + fang(0.9f, 0.5f).ring(9, 2.1f).yawed(20);
                             // Times are shares of the clip. The spikes start 2.3 down, enough to
                             // hide the tallest, 2.2 high, with its roughness of 0.07. They shoot
                             // 0.1 too far at 0.08, settle at 0.14, stand until 0.65 and sink
                             // again. ClipEnd::hold then keeps them below the ground.
                             const Track rise{"root",
                                              {{.at = 0, .move = {0, -2.3f, 0}},
                                               {.at = 0.08f, .move = {0, 0.1f, 0}},
                                               {.at = 0.14f},
                                               {.at = 0.65f},
                                               {.at = 1, .move = {0, -2.4f, 0}}}};
                             return ModelBuilder(crown.jittered(0.07f))
                                 .clip({.name = "Erupt", .length = 1.4f, .end = ClipEnd::hold, .tracks = {rise}});
                         }};

const Model frost_crystals{"allies/skills/frost_crystals", [] {
                               // Pitched before it is moved out, so that in the ring each crystal
                               // leans away from the middle.
                               const Shape crystal = gem(0.17f, 0.75f, palette::ice).glowing(0.5f).pitched(15);
                               return circling(crystal.at(0, 0.6f, 0).ring(7, 2.4f), 6);
                           }};

}  // namespace models
