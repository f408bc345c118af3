/*
 * Lays out the routes walked in the kingdom as lists of points, for citizens, for houses and for
 * the caravans. Routes that share a stretch are built by a helper, which takes what differs
 * between them, such as a lane, a source or an ending, and joins the parts with `+`. Each accessor
 * builds its table on the first call and returns the same one afterwards. Many points repeat
 * positions from the yards and gardens, so moving a prop there can call for a change here.
 */
#include "content/town/waypoints.h"

#include "content/world/layout.h"

using namespace layout;

namespace {

using Line = std::vector<Vec3>;

// Here x grows to the east and z to the north, so the southern places have the more negative z.
constexpr Vec3 at(float x, float z) {
    return in_kingdom(x, z);
}

// The ways off the square.
constexpr Vec3 north = at(12, -36), south = at(12, -44), east = at(16, -40), west = at(8, -40);
constexpr Vec3 north_west = at(8.6f, -37), north_east = at(15.6f, -37), south_west = at(9, -42.5f),
               south_east = at(15, -42);

// Where things are fetched and left.
constexpr Vec3 timber = at(3, -27.5f), gem_seam = at(21, -26.6f), stone_face = at(19.2f, -26.4f),
               ore_face = at(20.1f, -26);
constexpr Vec3 store_yard = at(7.4f, -43.8f), store_door = at(7, -45.3f);
constexpr Vec3 farm_corner = at(12, -53.6f), granary_lane = at(8.6f, -53.6f), granary_door = at(7, -52.9f);
constexpr Vec3 south_bed = at(15.6f, -46), south_bed_side = at(15.2f, -44.2f);

/// Along the pond's bridge from its south foot (-3) to its north foot (3).
constexpr Vec3 on_bridge(float along) {
    return pond.at(0, along * bridge_length / 6, along > -2 && along < 2 ? bridge_rise : 0);
}

// `first` is taken by value, so it can grow without changing the caller's list. A bare brace list
// cannot follow `+`, which is why the right-hand side is written as `Line{...}`.
Line operator+(Line first, const Line& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Line farm_round() {
    Line line{south, at(11.4f, -55.3f), at(12, -55.3f), at(12.6f, -55.3f)};
    // Two passes over five columns, each spot 0.55 further south than the last, so no two
    // coincide: spot 2 is at (11.8, -58.1) and spot 7, in the same column, at (11.8, -60.85).
    for (int spot = 0; spot < 10; ++spot) line.push_back(at(9.4f + 1.2f * (spot % 5), -57 - 0.55f * spot));
    return line + Line{at(11, -45), at(11.2f, -53.3f), granary_lane, granary_door, at(12, -42)};
}

Line from_granary(const Line& ending) {
    // Twelve shared points, fetching from the granary and then crossing the bridge northwards.
    // `ending` carries on from (22.3, -40.4) and must bring the walker back to the square itself.
    return Line{south,         farm_corner,   granary_lane, granary_door, at(17, -53.6f), at(22, -53.5f),
                on_bridge(-3), on_bridge(-1), on_bridge(1), on_bridge(3), at(22, -43),    at(22.3f, -40.4f)} +
           ending;
}

Line watering_the_field(float x) {
    // The bridge is crossed southwards here, hence the falling arguments. `x` picks the row, which
    // is walked from z -53.7 down to -56.8 before the way back along x 12.4.
    return {south_east,    at(19, -41.6f), at(20.2f, -43.3f), on_bridge(3),      on_bridge(1),
            on_bridge(-1), on_bridge(-3),  at(22, -53.4f),    at(19, -53.4f),    at(17.5f, -53.4f),
            at(x, -53.7f), at(x, -54.9f),  at(x, -56.8f),     at(12.4f, -53.2f), at(12.4f, -43)};
}

Line watering_the_bed(Vec3 side, Vec3 bed) {
    return {south_east, at(16.8f, -42.8f), at(17.9f, -43.3f), side, bed, square.centre};
}

/// `lane` keeps two routes to different sides of the high street.
Line to_the_mountain(float lane) {
    // The offset is dropped from x 41 on, where the lanes merge. The list ends at
    // `mountain_trail[1]`, so whatever is joined to it continues from entry 2.
    return {at(16, -40 + lane), at(26, -40 + lane), at(36, -40 + lane), at(41, -40), at(45, -40), mountain_trail[1]};
}

Line feeding(float lane, Vec3 approach, Vec3 hay, Vec3 trough) {
    return to_the_mountain(lane) + Line{mountain_trail[2], approach, hay, trough, at(13, -40)};
}

Line pilgrimage(float lane) {
    const auto& trail = mountain_trail;
    // Midpoints are added on four of the legs. The lanes, merged on the way up, part again at
    // entry 12, where lanes of 0.5 and -0.5 put the two pilgrims 1 apart.
    return to_the_mountain(lane) + Line{trail[2],
                                        blend(trail[2], trail[3], 0.5f),
                                        trail[3],
                                        trail[4],
                                        trail[5],
                                        trail[6],
                                        blend(trail[6], trail[7], 0.5f),
                                        trail[7],
                                        trail[8],
                                        trail[9],
                                        trail[10],
                                        blend(trail[10], trail[11], 0.5f),
                                        trail[11],
                                        blend(trail[11], trail[12], 0.5f),
                                        trail[12] + axis_x * lane,
                                        at(13, -40)};
}

Line to_market(Vec3 source, float stall_x) {
    // Sellers keep to z -39.4, the north side of the street, and turn up to the stall only once
    // level with it.
    return {north_east, source, at(16, -39.4f), at(stall_x, -39.4f), at(stall_x, -37.3f)};
}

Line to_caravans(Vec3 exit, Vec3 source) {
    // Carriers for the caravans keep south of z -40, apart from those bound for the market. `exit`
    // is the corner of the square nearer to the source: north-west for the timber, north-east for
    // the rest.
    return {exit, source, at(16, -40.5f), at(24, -40.6f), at(28.5f, -40.8f), at(30.4f, -43.2f)};
}

Line beachcombing(Vec3 find) {
    return {west, find, south_west, store_yard};
}

Line from_the_shore(float lane, const Line& ending) {
    // The lane applies only from x -20 westwards. `ending` is joined straight to the shore point
    // at x -28.8, so its first point decides the line of the walk back.
    return Line{west, at(-10, -39.7f), at(-20, -40 + lane), at(-26, -40 + lane), at(-28.8f, -40 + lane)} + ending;
}

Line up_to_the_castle(float x) {
    // The road's entries are taken in falling order, and the last point is given in the field's
    // coordinates instead of the kingdom's.
    return {north, at(12, -30), castle_road[2], castle_road[1], on_field(x, -10)};
}

Line to_the_forge(float side) {
    // Both routes share the street and part in the tavern yard, mirrored about x 1: side 1 passes
    // x 2, 3, 4 and 4.6, and side -1 passes 0, -1, -2 and -2.6.
    return {west,
            at(7.6f, -40.6f),
            at(-8, -40.4f),
            at(-19.6f, -40.2f),
            at(-20, -38),
            at(-20, -36),
            at(-20, -34.2f),
            tavern_yard.at(1 + side, 0),
            tavern_yard.at(1 + side * 2, -0.2f),
            tavern_yard.at(1 + side * 3, 0),
            tavern_yard.at(1 + side * 3.6f, 0.6f)};
}

/// From the green up the trail to the lake's edge, and back to a garden bed.
Line from_the_lake(const Line& ending) {
    return Line{village.at(1, -2), mountain_trail[7], mountain_trail[8], lake.at(-5, 1.4f, 0.3f)} + ending;
}

Line to_the_top_bed(float x) {
    // The bed is approached on a slant, in even steps of 1.2 in z, with the middle point at half
    // of `x`: for -3.4 it is (-1.7, -2.4).
    return from_the_lake({village.at(2, -1.2f), village.at(x / 2, -2.4f), village.at(x, -3.6f)});
}

}  // namespace

const CitizenWaypoints& citizen_waypoints() {
    // The designated names must stay in the order in which the struct declares them, or this will
    // not compile.
    static const CitizenWaypoints waypoints{
        .farm = farm_round(),
        .Tree = {north_west, timber, south_west, store_yard},
        .Gems = {north_east, gem_seam, south_west, store_yard},
        .House_rest = {north, at(11.4f, -33.4f), at(8.8f, -33.1f), at(12, -38)},
        .FFood_1 = from_granary({at(23.5f, -37.3f), at(22, -39.6f), at(15, -40)}),
        .FFood_2 = from_granary({at(27.5f, -39.4f), at(29.5f, -37.3f), at(19, -39.8f), at(15, -40)}),
        .FFood_3 = from_granary({at(28.5f, -40.8f), at(30.4f, -43.2f), at(19, -40.2f), at(15, -40)}),
        .FFood_4 = {south, at(11.4f, -49), at(11.2f, -53.4f), at(7.6f, -53), south_west, store_yard, at(11, -41)},
        .WWater_11 = watering_the_field(16.5f),
        .WWater_12 = watering_the_field(14),
        .WWater_13 = watering_the_field(10),
        .WWater_21 = watering_the_bed(south_bed_side, south_bed),
        .WWater_22 = watering_the_bed(at(16.6f, -38.2f), at(18.4f, -37.2f)),
        .Go_toMoun = pilgrimage(0.5f),
        .Go_toMoun2 = pilgrimage(-0.5f),
        .animals_Food = feeding(0.25f, ranch.at(-6, 4.8f), ranch.at(-4.2f, 3.6f), ranch.at(-6, 2)),
        .animals_Food2 = feeding(-0.25f, ranch.at(-5, 4.8f), ranch.at(-3.8f, 3.8f), ranch.at(-2.4f, 2)),
        .Rock = {north_east, stone_face, south_west, store_yard, store_door},
        .Rock2 = {north_east, ore_face, south_west, store_yard, store_door},
        .Market1 = to_market(stone_face, 21.5f),
        .Market2 = to_market(ore_face, 25.5f),
        .Trader1 = to_caravans(north_east, stone_face),
        .Trader2 = to_caravans(north_east, ore_face),
        .Trader3 = to_caravans(north_west, timber),
        .Trader4 = to_caravans(north_east, gem_seam),
        .Sea_item1 = beachcombing(at(-13, -40.3f)),
        .Sea_item2 = beachcombing(at(-15, -39.2f)),
        .Sea_item3 = beachcombing(at(-17, -40.3f)),
        .Sea_item4 = {west, at(-18, -39.2f), at(8, -40.6f), store_yard},
        .Sea_item5 = from_the_shore(0.5f, {south_west, store_yard}),
        .Sea_item6 = from_the_shore(-0.5f, {at(13, -43), south_bed_side, south_bed}),
        .Sea_item7 = from_the_shore(0.25f, up_to_the_castle(11.3f)),
        .Sea_item8 = from_the_shore(-0.25f, up_to_the_castle(12.7f)),
        .Sea_item9 = to_the_forge(1),
        .Sea_item10 = to_the_forge(-1),
    };
    return waypoints;
}

const HouseWaypoints& house_waypoints() {
    // Water_1 to Water_5 go directly from the lake to the bed, each to its own x, so that two
    // carriers do not stop on one spot.
    static const HouseWaypoints waypoints{
        .food_add1 = {village.at(-1, -2), mountain_trail[5], mountain_trail[4], mountain_trail[3], ranch.at(-3, 4)},
        .food_add2 = {village.at(-1, -2), village.at(-3, -1.4f), village.at(-5, -1.2f), village.at(-5.4f, -2),
                      village.at(-5.6f, -3)},
        .Water_1 = from_the_lake({village.at(5.2f, -3.6f)}),
        .Water_2 = from_the_lake({village.at(4.2f, -3.6f)}),
        .Water_3 = from_the_lake({village.at(3.2f, -3.6f)}),
        .Water_4 = from_the_lake({village.at(2.2f, -3.6f)}),
        .Water_5 = from_the_lake({village.at(-2.2f, -3.6f)}),
        .Water_6 = to_the_top_bed(-3.4f),
        .Water_7 = to_the_top_bed(-4.6f),
    };
    return waypoints;
}

const std::vector<Vec3>& caravan_road() {
    // Built once and shared by reference, like the tables above. The road runs southwards from z
    // -49 to -64.8, swaying about x 32 before it turns off to the east.
    static const Line road{at(31.5f, -49), at(32.5f, -53), at(31.8f, -58), at(32.5f, -63.5f), at(36, -64.8f)};
    return road;
}
