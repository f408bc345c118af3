/*
 * Defines the shape of the land as functions of a map point, with no stored height grid. A height
 * starts as wild hills, is worn down by the sea, levelled for plots and roads, and finally
 * hollowed for the lake. The coast outline, the peaks and the road list are the data behind it.
 * Meshes, scenery and colours can query the same functions, so a change here moves the ground and
 * what stands on it together.
 */
#include "content/world/land.h"

#include "content/world/terrain.h"

namespace land {
namespace {

using namespace kit;
using namespace layout;

/// Where level land ends and the beach or the sea cliff begins, from south to north.
constexpr Vec2 coast[]{{-90, -500}, {-48, -120},  {-35, -84}, {-28, -72},  {-29.3f, -60}, {-29.3f, -34},
                       {-30, -26},  {-26, -21},   {-16, -20}, {-10, -17},  {-8, -9},      {-6.5f, -2},
                       {-3.5f, 1},  {0.2f, 2.2f}, {0.2f, 25}, {-4, 26.5f}, {-10, 29},     {-15, 38},
                       {-13, 52},   {-26, 74},    {-55, 110}, {-70, 500},  {500, 500},    {500, -500}};

constexpr float sea_bed = sea_y - 2.5f;
constexpr float valley_floor = -3;
/// The radius of the square with its lamps, benches and flower beds.
constexpr float square_surround = 8;

struct Peak {
    Vec2 centre;
    float radius;
    float height;
};

// Centre, radius and height. Several overlap, and mountains() takes the highest instead of adding
// them up.
constexpr Peak peaks[]{{{92, 22}, 36, 33}, {{66, 22}, 26, 18}, {{104, -16}, 24, 22}, {{57, -3}, 17, 8},
                       {{-7, 40}, 10, 8},  {{-6, 58}, 13, 12}, {{31, 44}, 12, 10},   {{33, 63}, 15, 14}};

/// The whole plateau that the battle is seen on, with the yard behind the wall.
constexpr Plot battleground{on_field(14, 8), {25, 43}};

// The places that scenery must keep off, gathered on the first call and kept for the program's
// life, so the returned span stays valid. Being listed here does not level a plot; levelled() has
// its own, shorter lists.
std::span<const Plot> plots() {
    static const std::vector<Plot> all = [] {
        std::vector<Plot> list{field,    wall_plot,    castle_yard,     keep,        square,  well,
                               market,   smithy,       storehouse,      granary,     pond,    farm,
                               windmill, caravan_yard, pig_pen,         chicken_run, woodlot, quarry,
                               mine,     slime_farm,   training_ground, trading_post};
        list.insert(list.end(), development_areas.begin(), development_areas.end());
        for (const Vec3& house : houses) list.push_back({house, house_size});
        return list;
    }();
    return all;
}

float mountains(Vec2 point) {
    float height = 0;
    for (const Peak& peak : peaks) {
        // Slopes steepen towards the summit: halfway out, nearness 0.5 gives 0.5 * 0.725, or 36
        // percent of the peak's height. Beyond the radius it is zero.
        const float nearness = clamp01(1 - distance(point, peak.centre) / peak.radius);
        height = std::max(height, peak.height * nearness * (0.45f + 0.55f * nearness));
    }
    return height * (1 + 0.22f * rolling(point, 5, 4));
}

/// The land before anything was levelled or washed away.
float wild_height(Vec2 point) {
    const float wobble = rolling(point, 4, 3);
    const float plateau = (field_y - kingdom_y) * ramp(point.y + 0.5f * wobble, -18.8f, -16.2f);
    // Foothills and plateau are joined by the higher of the two, below, so they do not pile up
    // where they meet.
    const float foothills = 9 * clamp01((point.x - 47) / 42) * ramp(point.y, -70, -25);
    // Subtracting the drop from field to valley floor brings the full plateau down to exactly
    // valley_floor, before hills and mountains are added. The valley is full within 11 of x 12 and
    // gone at 17.
    const float valley =
        (field_y - valley_floor) * ramp(point.y + wobble, 31, 35) * ramp(std::abs(point.x - 12), 17, 11);
    // Distance to the nearer of two rectangles around the kingdom and the field. Low hills begin
    // at their edge and the great ones only from 45 away, so the inhabited land stays gentle.
    const float from_home =
        std::min(distance_to({{10, 0, -42}, {90, 58}}, point), distance_to({{14, 0, 20}, {50, 90}}, point));
    const float hills = (1 + rolling(point, 17, 5)) * 1.6f * ramp(from_home, 0, 18) +
                        (1 + rolling(point, 55, 6)) * 11 * ramp(from_home, 45, 150);
    return kingdom_y + std::max(plateau, foothills) - valley + hills + mountains(point);
}

float washed_by_sea(float height, Vec2 point) {
    const float offshore = -depth_inland(point);
    if (offshore <= 0) return height;
    // Land at kingdom height falls 0.4 for each unit offshore and makes a beach. Land 2 higher
    // falls 1.5 and makes a cliff. The lower bound below keeps ground under kingdom height sloping
    // too, and sea_bed stops the fall.
    const float steepness = 0.4f + 0.55f * (height - kingdom_y);
    return std::max(sea_bed, height - offshore * std::max(steepness, 0.4f));
}

float levelled(float height, Vec2 point) {
    constexpr float flat_margin = 1.2f, bank = 4;
    // Banks blend from the wild height at 6 away to the plot's own at 1.2.
    for (const Plot& plot : {ranch, village, lakeside, temple, mountain_entrance})
        height = blend(height, plot.centre.y, ramp(distance_to(plot, point), bank + 2, flat_margin));
    // A second pass, because the bank of a later plot may have tilted one levelled before it. The
    // battleground appears only here, so it ends in a sharp edge instead of a bank.
    for (const Plot& plot : {ranch, village, lakeside, temple, battleground})
        if (distance_to(plot, point) < flat_margin) height = plot.centre.y;
    for (const std::span<const Vec3> road :
         {std::span<const Vec3>(castle_road), std::span<const Vec3>(mountain_trail)}) {
        const Vec3 middle = nearest_on(road, point);
        // The nearest point is on a climb when no corner of the road shares its height, since
        // level stretches have their corners' height. There the bed is set 0.2 below the road's
        // line.
        const bool climbs =
            std::ranges::none_of(road, [&](Vec3 corner) { return std::abs(corner.y - middle.y) < 0.001f; });
        const float bed = middle.y - (climbs ? 0.2f : 0);
        // Roads come after the plots, so they cut through the banks: fully within 1.7 of the
        // middle and fading out by 3.4.
        height = blend(height, bed, ramp(distance(on_map(middle), point), 3.4f, 1.7f));
    }
    return height;
}

float lake_hollow(Vec2 point) {
    const float radius = lake.size.x / 2;
    // The hollow begins just outside the lake's rim and reaches its full depth of 1.2 two units
    // inside it.
    return 1.2f * ramp(distance(point, on_map(lake.centre)), radius + 0.2f, radius - 2);
}

std::vector<Vec3> lane(std::initializer_list<Vec2> points) {
    std::vector<Vec3> line;
    for (const Vec2& point : points) line.push_back(in_kingdom(point.x, point.y));
    return line;
}

Road road(std::span<const Vec3> line) {
    return {{line.begin(), line.end()}};
}

}  // namespace

// Built once and shared by the drawing of roads and by clearance(). Entries without a number keep
// Road's default width.
std::span<const Road> roads() {
    static const std::vector<Road> all{
        road(castle_road),
        road(high_street),
        road(mountain_trail),
        road(tavern_lane),
        road(shipyard_lane),
        {lane({{12, -44}, {12, -54.5f}}), 2.8f},
        {lane({{0.5f, -53.8f}, {7, -53.5f}, {22, -53.6f}, {27, -54.6f}, {32.4f, -53.5f}}), 1.5f},
        {lane({{22, -53.6f}, {22, -52}}), 1.4f},
        {lane({{22, -46}, {22, -40}}), 1.4f},
        {lane({{15, -42}, {19, -41.6f}, {20.2f, -43.3f}, {22, -46}}), 1.3f},
        {lane({{8.6f, -37}, {3, -27.5f}}), 1.8f},
        {lane({{15.6f, -37}, {20.3f, -27.2f}, {25, -27.4f}}), 1.7f},
        {lane({{9, -42.5f}, {7.4f, -43.8f}, {7, -45.3f}}), 1.6f},
        {lane({{12, -33.4f}, {8.8f, -33.1f}}), 1},
        {lane({{28.5f, -40.5f},
               {30.5f, -44.5f},
               {31.5f, -49},
               {32.5f, -53},
               {31.8f, -58},
               {32.5f, -63.5f},
               {36, -64.8f}})},
        {lane({{-11.3f, -40}, {-11, -33}}), 1.2f},
        {lane({{-4, -40}, {-4, -47}}), 1.1f},
    };
    return all;
}

float height_at(Vec2 point) {
    // The order matters. Levelling after the sea keeps plots and roads near the shore from being
    // washed away, and the hollow is taken off last so that levelling the lakeside does not fill
    // the lake.
    return levelled(washed_by_sea(wild_height(point), point), point) - lake_hollow(point);
}

Vec3 ground_at(float x, float z) {
    return {x, height_at({x, z}), z};
}

// Room left at a point before the nearest gatehouse, square, plot or road edge; zero means that it
// is taken. A point 3 from the middle of a road 2.8 wide has at most 1.6.
float clearance(Vec2 point) {
    float room = distance_to({enemy_gatehouse, {26, 2.5f}}, point);
    room = std::min(room, distance(point, on_map(square.centre)) - square_surround);
    for (const Plot& plot : plots()) room = std::min(room, distance_to(plot, point));
    for (const Road& road : roads())
        room = std::min(room, distance(on_map(nearest_on(road.line, point)), point) - road.width / 2);
    return std::max(room, 0.f);
}

// Positive on land and negative offshore, which washed_by_sea relies on.
float depth_inland(Vec2 point) {
    return depth_inside(coast, point);
}

float blight(Vec2 point) {
    // The front bends back away from x 12. Without the rolling noise, blight starts at z 22 there
    // but at 26.8 for x 32, since 0.012 * 400 is 4.8. The cap limits this delay to 18 far out to
    // the sides.
    const float reach =
        point.y + 2.2f * rolling(point, 4, 8) - 0.012f * std::min((point.x - 12) * (point.x - 12), 1500.f);
    return ramp(reach, 22, 30);
}

}  // namespace land
