/*
 * Builds the arena as one model: the sand with its emblem, two stands, a low barrier, the braziers
 * and a cheering crowd. Everything but the crowd is a still shape, placed from the plot in the
 * layout. The crowd is split into groups that each have a bone, and the Cheer clip makes the
 * groups hop one after another. Stands and crowd are worked out from the same tier measures and
 * placed by the same function, which is what keeps the spectators on their seats.
 */
#include "content/pvp/arena.h"

#include "content/kit/buildings.h"
#include "content/kit/props.h"
#include "content/world/layout.h"

using namespace kit;
using namespace palette;

namespace {

constexpr layout::Plot ground = layout::arena;
constexpr Vec3 emblem_place = layout::on_field(11.75f, 12);

/// The sand lies over the field's own marks and under those that units leave, in layers this thin.
constexpr float sand_level = 0.0084f, layer = 0.0004f;
constexpr Colour floor_colour = sand.mixed(dirt, 0.35f);

// Shared by stand() and crowd(): tier tops lie at 1.1, 1.7 and 2.3 above the stand's foot, and the
// seats use the same sums.
constexpr int tiers = 3;
constexpr float tier_depth = 0.75f, tier_rise = 0.6f, wall_height = 1.3f;
constexpr int cheer_groups = 3;

Shape flat_ring(int sides, float inner, float outer, Colour colour, Colour other) {
    Shape ring;
    for (int side = 0; side < sides; ++side) {
        const Vec3 from = euler(0, 360.f * side / sides, 0) * axis_z,
                   to = euler(0, 360.f * (side + 1) / sides, 0) * axis_z;
        // Colours alternate by side, so the number of sides should be even, or two neighbours at
        // the seam would match.
        ring.add_quad(from * inner, from * outer, to * outer, to * inner, side % 2 ? colour : other);
    }
    return ring;
}

Shape sand_floor() {
    constexpr int across = 10, along = 14;
    const Vec3 low = ground.low_corner() - Vec3{0.4f, 0, 0.6f};
    const Vec2 cell = (ground.size + Vec2{1.2f, 1.4f}) / Vec2{across, along};
    const auto corner = [&](int x, int z) {
        // Inner corners are shifted by up to 0.3 of a cell to break up the grid, while those on
        // the rim stay put and keep the outline straight. The shift depends only on x and z, so
        // quads that share a corner agree on it and no gaps open.
        const bool inside = x > 0 && x < across && z > 0 && z < along;
        const float slack = inside ? 0.3f : 0;
        return low + Vec3{(x + slack * noise(x, z)) * cell.x, sand_level, (z + slack * noise(z, x + 40)) * cell.y};
    };
    Shape floor;
    for (int x = 0; x < across; ++x) {
        for (int z = 0; z < along; ++z)
            floor.add_quad(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z), floor_colour);
    }
    const Shape emblem = flat_ring(36, 7.7f, 8.2f, stone_light, stone) + flat_ring(24, 3, 3.3f, brick, brick) +
                         decal(star_outline(8, 2.8f, 1.2f), brick.mixed(floor_colour, 0.45f)).pitched(-90);
    // Only the sand is mottled, as the emblem is added afterwards. The star and both rings don't
    // overlap, so they can share one height, 0.0012 above the sand.
    return floor.mottled(0.025f) + emblem.at(emblem_place + axis_y * (sand_level + 3 * layer));
}

Shape spectator(int seed) {
    constexpr Colour clothes[]{friend_blue, red, green, yellow, white, violet, orange, teal};
    constexpr Colour hair[]{hair_brown, hair_blond, hair_black, hair_red, hair_grey};
    const Colour face = noise(seed, 1) > 0.4f ? skin_tan : skin;
    // With noise from -1 to 1 this gives 0.01 to 7.99, so all eight colours can come up and the
    // index stays in range.
    const Colour cloth = clothes[int(4 + 3.99f * noise(seed, 2))];
    Shape body = prism(4, 0.22f, 0.15f, 0.36f, cloth) + ball(0.21f, face, 6).at(0, 0.52f, 0) +
                 dome(0.225f, hair[seed % 5], 6).pitched(-25).at(0, 0.56f, -0.02f) +
                 decal(0.04f, 0.07f, black).at(0.07f, 0.52f, 0.19f).mirrored();
    if (seed % 7 == 0) body += flag(1.2f, armies[seed % 3]).scaled(0.9f).at(0.25f, 0.1f, 0);
    return body.yawed(20 * noise(seed, 3));
}

/// Runs along x and faces +z, with its front on z 0. Its footing goes down the cliff.
Shape stand(float length) {
    constexpr float footing = 5.5f, depth = tiers * tier_depth + 0.35f;
    Shape stand = masonry({length, wall_height, 0.35f}, sandstone).at(0, 0, -0.175f) +
                  block({length + 0.2f, 0.14f, 0.5f}, stone_light).at(0, wall_height, -0.175f) +
                  block({length, footing, depth}, stone).at(0, -footing, -depth / 2);
    for (int tier = 0; tier < tiers; ++tier)
        stand += block({length, wall_height - 0.2f + tier * tier_rise, tier_depth}, tier % 2 ? wood : wood_light)
                     .at(0, 0, -0.35f - (tier + 0.5f) * tier_depth);

    constexpr float roof_height = 4.3f;
    // Rounding down makes each bay at least 3.2 wide: a length of 17 gives 5 bays of 3.4. The
    // length must be 3.2 or more, or there would be no bay to divide by.
    const int bays = int(length / 3.2f);
    const float bay = length / bays;
    stand += block({length, 2.9f, 0.15f}, sandstone).at(0, 0, -depth) +
             beam({0, 0, -depth}, {0, roof_height, -depth}, 0.16f, wood_dark).row(bays + 1, axis_x * bay);
    for (int index = 0; index < bays; ++index) {
        const float x = (index + 0.5f) * bay - length / 2;
        const Colour colour = armies[index % 3];
        stand += awning(bay - 0.1f, 1.1f, colour).at(x, roof_height, -depth) +
                 banner(0.9f, 1.05f, colour).at(x, wall_height, 0.1f) +
                 flag(1.4f, colour).at(x - bay / 2, roof_height, -depth);
    }
    return stand;
}

/// Every `cheer_groups`th seat of a stand, from `group` on.
Shape crowd(float length, int group) {
    constexpr float seat = 0.72f;
    const int seats = int(length / seat);
    Shape crowd;
    // Seats are numbered along one tier and then on to the next, so with 23 seats index 30 is the
    // eighth seat of the second tier. Stepping from `group` by the number of groups gives every
    // seat to exactly one group.
    for (int index = group; index < seats * tiers; index += cheer_groups) {
        if (noise(index, 9) > 0.6f) continue;
        const int tier = index / seats;
        // The 11 sets the groups apart: indices 3, 4 and 5 get seeds 1, 12 and 23, so people side
        // by side don't look the same.
        crowd += spectator(index / cheer_groups + 11 * group)
                     .at((index % seats + 0.5f + 0.2f * noise(index)) * seat - length / 2,
                         wall_height - 0.2f + tier * tier_rise, -0.35f - (tier + 0.5f) * tier_depth);
    }
    return crowd;
}

/// Makes the shape for the west stand and for the north one. The castle closes the south, and the east stays low.
Shape on_both_stands(const auto& make) {
    // What `make` returns must run along x and face +z; the turns by 90 and 180 degrees then point
    // it at the sand.
    return make(ground.size.y - 1).yawed(90).at(ground.at(-ground.size.x / 2 - 0.2f, 0.3f)) +
           make(ground.size.x).yawed(180).at(ground.at(0.2f, ground.size.y / 2 + 0.5f));
}

Shape barrier() {
    const float length = ground.size.y - 2;
    const Shape post = block({0.55f, 0.75f, 0.55f}, stone_light, 0.05f) + cone(4, 0.3f, 0.25f, gold).at(0, 0.75f, 0);
    return (masonry({length, 0.5f, 0.35f}, sandstone) + post.row(7, axis_x * (length / 7)))
        .yawed(90)
        .at(ground.at(ground.size.x / 2 + 0.7f, 0));
}

Shape brazier(Vec3 flame) {
    // The given point is where the flame burns. The column stops 0.35 short of it and the bowl
    // fills the rest, so the bowl's rim ends up at that height.
    const float height = flame.y - layout::field_y;
    return (column(0.32f, height - 0.35f) + prism(6, 0.25f, 0.55f, 0.35f, bronze).at(0, height - 0.35f, 0))
        .at(with_y(flame, layout::field_y));
}

}  // namespace

const Model models::arena{"arena/stadium", [] {
                              ModelBuilder model(sand_floor() + on_both_stands(stand) + barrier());
                              for (const Vec3& flame : arena_braziers) model.add(brazier(flame));
                              Clip cheer{.name = "Cheer", .length = 1.2f};
                              for (int group = 0; group < cheer_groups; ++group) {
                                  const std::string bone = "crowd_" + std::to_string(group);
                                  model.part(bone, "root", {},
                                             on_both_stands([group](float length) { return crowd(length, group); }));
                                  // The groups start a third of a cycle apart. Without the cast
                                  // the division would be whole and they would all hop together.
                                  cheer.tracks.push_back(hop(bone, 0.16f, 2, float(group) / cheer_groups));
                              }
                              return model.clip(cheer).finish({.variation = 0.015f, .foot_shade = 0});
                          }};
