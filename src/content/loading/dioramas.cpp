#include "content/loading/dioramas.h"

#include "content/kit/buildings.h"
#include "content/kit/figure.h"
#include "content/kit/gear.h"
#include "content/kit/props.h"
#include "content/world/nature.h"

namespace models {
using namespace kit;
namespace {

constexpr Vec2 island_radii{12.5f, 9.5f};
constexpr Finish as_land{.variation = 0.04f, .foot_shade = 0};

/// A point of the lawn, at an angle from +z and a share of the way to its edge.
Vec3 on_lawn(float angle, float reach) {
    const float turn = glm::radians(angle);
    return {std::sin(turn) * island_radii.x * reach, 0, std::cos(turn) * island_radii.y * reach};
}

Shape island(int seed) {
    Shape land = lathe(20,
                       {{1.22f, -0.4f, palette::sand},
                        {1.09f, 0.3f, palette::rock},
                        {1.05f, 1.0f, palette::sandstone.shaded(0.85f)},
                        {1.02f, 1.6f, palette::grass_dark},
                        {1.04f, 1.8f, palette::grass},
                        {0.98f, diorama_lawn},
                        {0.6f, diorama_lawn},
                        {0.3f, diorama_lawn}},
                       palette::grass)
                     .scaled(island_radii.x, 1, island_radii.y)
                     .warped([=](Vec3 point) {
                         const float angle = std::atan2(point.x, point.z);
                         const float swell =
                             1 + 0.035f * std::sin(5 * angle + seed) + 0.025f * std::sin(9 * angle + 3 * point.y);
                         return Vec3{point.x * swell, point.y, point.z * swell};
                     })
                     .mottled(0.04f, seed);
    for (int i = 0; i < 16; ++i) {
        land += boulder(i, 0.75f + 0.35f * noise(i, seed)).at(on_lawn(i * 22.5f + 9 * noise(i, 2), 1.15f));
    }
    return land;
}

Shape meadow(int seed) {
    constexpr Colour petals[]{palette::white, palette::yellow, palette::pink};
    Shape growth;
    for (int i = 0; i < 30; ++i) {
        const Vec3 place = on_lawn(i * 12.f + 5 * noise(i, seed), 0.8f + 0.1f * noise(i, seed + 1));
        growth += (i % 2 ? grass_tuft(i) : flower_patch(i, petals[i % 3])).scaled(1.4f).at(place);
        if (i % 4 == 0) growth += ground_patch(i, {1.5f, 0.9f}, palette::grass_light).at(place * 0.9f);
    }
    for (int i = 0; i < 13; ++i) {
        const Vec3 place = on_lawn(108 + i * 12.f, 0.83f + 0.07f * noise(i, seed + 2));
        growth += (i % 3 ? pine(i) : oak(i, i % 2 ? palette::leaf_autumn : palette::leaf)).scaled(1.3f).at(place);
    }
    return growth;
}

Shape road(Vec3 from, Vec3 to, int patches) {
    Shape earth;
    for (int i = 0; i < patches; ++i) {
        const Vec3 place = glm::mix(from, to, float(i) / (patches - 1));
        earth += ground_patch(i, {1.3f, 1.1f}, palette::dirt).at(place + Vec3{0, 0.02f + 0.002f * i, 0});
    }
    return earth;
}

struct Livery {
    Colour stone, trim, roof, cloth;
};

Shape curtain_wall(float length, const Livery& livery) {
    return masonry({length, 2.6f, 0.9f}, livery.stone) + battlement(length, livery.trim).at(0, 2.6f, 0.35f);
}

Shape tower(float radius, float height, const Livery& livery) {
    return round_turret({radius, height, livery.stone, livery.trim, livery.roof, livery.cloth});
}

/// Four walls and four towers round a yard, with the gate to +z.
Shape bailey(float half_width, float half_depth, const Livery& livery) {
    const Shape gate =
        masonry({3, 3.6f, 1.6f}, livery.stone, 3) + square_battlement({3, 1.6f}, livery.trim).at(0, 3.6f, 0) +
        door(1.5f, 2.2f, palette::wood, livery.trim).at(0, 0, 0.82f) + torch().at(1.15f, 1.2f, 0.95f).mirrored();
    return curtain_wall(2 * half_width, livery).at(0, 0, half_depth).mirrored_z() +
           curtain_wall(2 * half_depth, livery).yawed(90).at(half_width, 0, 0).mirrored() +
           tower(1.05f, 4, livery).at(half_width, 0, half_depth).mirrored().mirrored_z() + gate.at(0, 0, half_depth) +
           banner(0.8f, 1.6f, livery.cloth).at(0.6f * half_width, 2.4f, half_depth + 0.52f).mirrored();
}

Shape keep(const Livery& livery) {
    const Shape hall =
        masonry({4.6f, 5.6f, 3.2f}, livery.trim, 5) + gable_roof({4.6f, 2, 3.2f}, livery.roof).at(0, 5.6f, 0);
    const Shape lit_window = extrude(arch_outline(0.5f, 1), 0.2f, palette::lamplight).glowing();
    return hall + lit_window.row(3, {1.2f, 0, 0}).at(0, 4.1f, 1.6f) + tower(1.3f, 8.6f, livery).at(-1.2f, 0, -1.2f) +
           tower(0.8f, 6.8f, livery).at(2.5f, 0, 0.9f) + tower(0.7f, 6, livery).at(-2.7f, 0, 1.2f);
}

Shape tent(Colour cloth) {
    const Shape canvas =
        lathe(8, {{1.35f, 0}, {1.25f, 1.1f, cloth}, {1.45f, 1.1f}, {0.45f, 1.9f}, {0, 2.6f}}, palette::canvas);
    return canvas + decal({{-0.4f, 0}, {0.4f, 0}, {0, 1}}, palette::friend_dark).at(0, 0, 1.27f) +
           flag(1, cloth).at(0, 2.4f, 0);
}

Shape stores() {
    return barrel(0.8f) + crate(0.7f).yawed(20).at(0.8f, 0, 0.1f) + sack(0.6f).at(0.3f, 0, 0.7f);
}

Figure soldier() {
    return {.height = 1.25f, .hat = Hat::kettle_helmet, .right_hand = spear(1), .left_hand = shield(2)};
}

}  // namespace

const Model castle_island{
    "loading/castle_island", [] {
        constexpr Livery ours{palette::stone, palette::stone_light, palette::roof_blue, palette::friend_blue};
        const Shape castle = bailey(4.8f, 3.2f, ours) + keep(ours).at(0, 0, -0.6f);
        const Shape hamlet = cottage({}).yawed(35).at(-8.8f, 0, 2) + stores().at(-6.3f, 0, 4.4f) +
                             fruit_tree(2).scaled(0.9f).at(10.6f, 0, 2.6f) +
                             flowering_bush(1, palette::pink).at(6.4f, 0, 4.2f) + fence({2.2f, 0, 7.8f}, {7, 0, 6.2f}) +
                             fence({-2.2f, 0, 7.8f}, {-7, 0, 6.2f});
        const Shape above = castle.at(0, 0, -0.8f) + hamlet + road({0, 0, 3.4f}, {0, 0, 7.8f}, 5) + meadow(1);
        const Shape jetty =
            steps({2, 1.5f, 2.2f}, 5).at(0, 0.5f, 10.4f) + planks({2, 0.15f, 3.6f}).at(0, 0.45f, 12.8f) +
            cylinder(6, 0.14f, 1.1f, palette::wood_dark).row(2, {0, 0, 2.2f}).at(1, 0, 13.3f).mirrored();
        return ModelBuilder(island(1) + jetty + above.at(0, diorama_lawn, 0)).finish(as_land);
    }};

const Model war_island{
    "loading/war_island", [] {
        constexpr Livery theirs{palette::slate, palette::stone_dark, palette::foe_purple, palette::foe_red};
        const Shape fort = bailey(3, 2.2f, theirs) + tower(1.3f, 7, theirs);
        const Shape camp = tent(palette::friend_blue).scaled(1.25f).yawed(-20).at(6.5f, 0, -1.5f) +
                           tent(palette::friend_light).yawed(-40).at(9.2f, 0, 1.2f) +
                           tent(palette::gold).at(3.2f, 0, -3.2f) + stores().at(3.6f, 0, -0.4f) +
                           flag(4, palette::friend_blue).at(7.5f, 0, 2.4f);
        const Shape stakes = palisade({-1, 0, -2}, {-0.6f, 0, 1.2f}, 1.2f) + dead_tree(3).at(-8.6f, 0, 4.2f);
        const Shape above =
            fort.yawed(25).at(-5.8f, 0, -1.4f) + camp + stakes + road({7, 0, 4.6f}, {-4, 0, 3.8f}, 10) + meadow(4);
        return ModelBuilder(island(4) + above.at(0, diorama_lawn, 0)).finish(as_land);
    }};

const Model far_shores{
    "loading/far_shores", [] {
        Shape shores;
        for (int i = 0; i < 11; ++i) {
            const Vec3 place{-190 + 36.f * i, 0, -150 + 22 * noise(i, 7)};
            shores += mountain(i, 38, 26 + 10 * noise(i, 8)).at(place) + hill(i, 24, 8).at(place + Vec3{14, 0, 32});
        }
        for (const Vec3& place : {Vec3{34, 0, -42}, Vec3{-42, 0, -48}}) {
            shores +=
                hill(int(place.x), 8, 3).at(place) + pine(1).scaled(1.4f).ring(3, 2.2f).at(place + Vec3{0, 2.2f, 0});
        }
        shores += crag(2, 1.5f, 3).at(18.5f, -0.2f, -8) + crag(5, 1, 1.8f).at(21, -0.2f, -5);
        return ModelBuilder(shores).finish(as_land);
    }};

const Model diorama_windmill{
    "loading/windmill", [] {
        constexpr Vec3 hub{0, 3.3f, 1.05f};
        const Shape sail = beam({}, {0, 2.3f, 0}, 0.1f, palette::wood_dark) +
                           box({0.55f, 1.6f, 0.05f}, palette::canvas).at(0.3f, 1.45f, 0);
        ModelBuilder mill(round_masonry(1.1f, 0.8f, 3.4f, palette::plaster) +
                          cone_roof(0.9f, 1.2f, palette::roof_red).at(0, 3.4f, 0) + door().at(0, 0, 1));
        mill.part("sails", "root", hub, (sail.pitched(90).ring(4).pitched(-90) + ball(0.2f, palette::wood)).at(hub));
        return mill.clip({.name = "Turn", .length = 7, .tracks = {spin("sails", axis_z)}});
    }};

const Model diorama_boat{
    "loading/boat", [] {
        const Shape hull =
            lathe(8,
                  {{0.5f, -0.2f}, {0.95f, 0.35f, palette::friend_blue}, {1, 0.55f, palette::wood_light}, {0.8f, 0.5f}},
                  palette::wood)
                .scaled(1.9f, 1, 0.8f);
        const Shape rig =
            cylinder(5, 0.07f, 3.4f, palette::wood_dark) + flag(0.6f, palette::red).at(0, 3.2f, 0) +
            sheet({{0.1f, 0.9f, 0}, {1.8f, 0.9f, 0.3f}, {0.1f, 3.3f, 0}}, palette::white).glowing(0.3f) +
            sheet({{-0.1f, 0.9f, 0}, {-1.6f, 0.7f, 0.1f}, {-0.1f, 2.9f, 0}}, palette::cream).glowing(0.3f);
        return ModelBuilder(hull + rig)
            .clip({.name = "Ride", .length = 4, .tracks = {bob("root", 0.1f), swing("root", {4, 0, 3}, 1, 0.25f)}});
    }};

const Model diorama_gulls{
    "loading/gulls", [] {
        ModelBuilder flock;
        Tracks tracks{spin("root", axis_y, -1)};
        for (int i = 0; i < 4; ++i) {
            const Vec3 place{6.5f + noise(i, 1), noise(i, 2), -1.6f * i + 2};
            flock.add(gem(0.12f, 0.7f, palette::white).pitched(90).at(place));
            for (const float side : {-1.f, 1.f}) {
                const std::string wing = "wing" + std::to_string(tracks.size());
                flock.part(wing, "root", place,
                           sheet({{0, 0, 0.18f}, {0, 0, -0.15f}, {0.8f * side, 0, -0.1f}}, palette::white)
                               .glowing(0.6f)
                               .at(place));
                tracks.push_back(swing(wing, {0, 0, 35 * side}, 24, 0.3f * i));
            }
        }
        return flock.clip({.name = "Circle", .length = 16, .tracks = tracks}).finish(as_land);
    }};

const Model diorama_king{"loading/king", [] {
                             return figure({.height = 1.6f,
                                            .beard = Beard::short_beard,
                                            .hat = Hat::crown,
                                            .hat_colour = palette::gold,
                                            .armour = palette::silver,
                                            .cape = palette::friend_blue,
                                            .right_hand = sword(3)},
                                           {cheer_clip()});
                         }};

const Model diorama_guard{"loading/guard", [] { return figure(soldier(), {idle_clip(Stance::thrust)}); }};
const Model diorama_marcher{"loading/marcher", [] { return figure(soldier(), {run_clip(Stance::thrust)}); }};

const Model diorama_orc{"loading/orc", [] {
                            return figure({.height = 1.5f,
                                           .build = Physique::stout,
                                           .skin = palette::orc_skin,
                                           .look = Look::fierce,
                                           .tusks = true,
                                           .hat = Hat::horned_helmet,
                                           .clothes = palette::foe_red,
                                           .right_hand = axe(1)},
                                          {idle_clip(Stance::slash)});
                        }};

const Model diorama_slime{
    "loading/slime", [] {
        const Shape body =
            lathe(8, {{0.4f, 0}, {0.52f, 0.2f}, {0.44f, 0.5f}, {0.2f, 0.72f}, {0, 0.82f}}, palette::white).dyed();
        const Shape eyes = ball(0.07f, palette::black, 6).at(0.16f, 0.42f, 0.42f).mirrored();
        return ModelBuilder(body + eyes)
            .clip({.name = "Hop", .length = 0.9f, .tracks = {hop("root", 0.45f), squash("root", 0.18f)}});
    }};

}  // namespace models
