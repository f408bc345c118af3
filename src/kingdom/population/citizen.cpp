#include "kingdom/population/citizen.h"

#include "content/town/waypoints.h"
#include "core/game_manger.h"
#include "kingdom/population/citizen_manager.h"

namespace routes {
namespace {

using enum Citizen::Prop;
using enum Delivery;

constexpr Stray near = sideways(1);
constexpr Stray field_gate = sideways(0.7f);
constexpr Stray gathering{0, 0.5f, -0.5f, 0};

// Farm, food and feeding

const Route FarmRun{to(0, field_gate),
                    to_any(1, 4),
                    to_any(4, 14),
                    stay().wait(3).show(food),
                    to(0, field_gate),
                    to(14),
                    to(15),
                    to(16),
                    to(17),
                    stay().hide(food),
                    to(16),
                    to(15),
                    to(14),
                    to(18),
                    restart()};

// The food appears on the second visit to 2, after the turn at 3. Climbing lasts from 7 to 10, and
// the delivery at 13 counts as two sales.
const Route Food_1{
    to(0, near),  to(1),         to(2), to(3), to(2).show(food), to(1),  to(4),  to(5),
    to(6),        to(7).climb(), to(8), to(9), to(10).flat(),    to(11), to(12), to(13).deliver(food, market_twice),
    to(14, near), restart()};

// Shared by `Food_2` and `Food_3`, which differ only in whom the food is for: `deliver` makes one
// a market sale and the other an item for the trader. The walker turns at 13 and delivers on the
// way back, at 12.
Route food_over_the_bridge(Delivery delivery) {
    return {to(0, near),
            to(1),
            to(2),
            to(3),
            to(2).show(food),
            to(1),
            to(4),
            to(5),
            to(6),
            to(7).climb(),
            to(8),
            to(9),
            to(10).flat(),
            to(11),
            to(12),
            to(13),
            to(12).deliver(food, delivery),
            to(11),
            to(14),
            to(15, near),
            restart()};
}

const Route Food_2 = food_over_the_bridge(market);
const Route Food_3 = food_over_the_bridge(caravan);
// `hide` in place of `deliver` puts the food away without any income.
const Route Food_4{to(0, near),      to(1), to(2),    to(3), to(2).show(food), to(0), to(4), to(5),
                   to(4).hide(food), to(6), restart()};

// The `climb` set at 6 holds through the second visit to 6 and all the way back to 0, until 10
// ends it.
const Route Animals_Food{to(0, near),
                         to(1),
                         to(2),
                         to(3),
                         to(4),
                         to(5),
                         to(6).climb(),
                         to(7),
                         to(8),
                         to(9).wait(2).show(food),
                         to(6).wait(2).hide(food),
                         to(5),
                         to(4),
                         to(3),
                         to(2),
                         to(1),
                         to(0),
                         to(10).flat(),
                         restart()};

// Gathering and trade

Route gather(int prop, Stray spot) {
    return {to(0, near), to(1, spot), stay().wait(3).show(prop), to(0), to(2), to(3), to(2).hide(prop),
            to(0),       restart()};
}

// `delivery` alone decides the pay. The path is the same for `none`, which `deliver` ignores, as
// for `market`.
Route haul(int prop, Delivery delivery) {
    return {to(0, near),
            to(1, gathering),
            to(0).wait(3).show(prop),
            to(2),
            to(3),
            to(4),
            to(3).deliver(prop, delivery),
            to(2),
            to(0),
            restart()};
}

// Goes one waypoint further than `haul`: it turns at 5, delivers at 4 and starts anew from 2
// without passing 0.
Route load_caravan(int prop) {
    return {to(0, near),
            to(1, gathering),
            to(0).wait(3).show(prop),
            to(2),
            to(3),
            to(4),
            to(5),
            to(4).deliver(prop, caravan),
            to(3),
            to(2),
            restart()};
}

Route pilgrimage() {
    // The steps run from 0 to 20, climbing from 6 on, then to a wait of 10 at 19, then from 18
    // down to 0 and out to 21. The path therefore needs 22 waypoints.
    constexpr int foot = 5, summit = 20;
    Route route{to(0, near)};
    for (int waypoint = 1; waypoint <= summit; ++waypoint)
        route.push_back(waypoint == foot + 1 ? to(waypoint).climb() : to(waypoint));
    route.push_back(to(summit - 1).wait(10));
    for (int waypoint = summit - 2; waypoint >= 0; --waypoint) route.push_back(to(waypoint));
    // No step calls `flat`, so climbing lasts to the end of the route; `take_route` clears `fly`
    // for the next one.
    route.insert(route.end(), {to(summit + 1), restart()});
    return route;
}

const Route TreeRun = gather(wood, near), GemRun = gather(gems, gathering);
const Route House_restRun{to(0, near), to(1), to(2), to(1).wait(30), to(0, near), to(3), restart()};
const Route Go_Rock = haul(stone, none), Go_Rock2 = haul(ore, none);
const Route Go_Market11 = haul(stone, market), Go_Market12 = haul(ore, market);
// The goods are swapped against the line above: the first of this pair carries ore and the second
// stone, so both market paths see both goods.
const Route Go_Market21 = haul(ore, market), Go_Market22 = haul(stone, market);
const Route Go_trader1 = load_caravan(stone), Go_trader2 = load_caravan(ore);
const Route Go_trader3 = load_caravan(wood), Go_trader4 = load_caravan(gems);
const Route Goto_mount = pilgrimage();

// Water

/// Over the bridge to the fields.
const Route Water_11{to(0, near),
                     to(1),
                     to(2),
                     to(3).wait(3).show(bucket),
                     to(4).climb(),
                     to(5),
                     to(6),
                     to(7),
                     to(8).flat(),
                     to(9),
                     to(10),
                     to(11),
                     to(10).face(12).empty(bucket, 12),
                     to(13),
                     to(14),
                     restart()};
/// To a flower bed by the square.
const Route Water_21{
    to(0, near), to(1),    to(2), to(1).wait(3).show(bucket), to(0), to(3), to(0).face(4).empty(bucket, 4),
    to(5, near), restart()};

// The coast

Route comb_the_beach(int prop) {
    return {to(0), to(1, gathering), to(0).wait(3).show(prop), to(2), to(3), to(2).hide(prop), to(0), restart()};
}

// `ending` takes over at waypoint 6 with the prop still in hand. It must put the prop away and
// finish with `restart`, since nothing is added after it.
Route fetch_from_the_shore(int prop, std::initializer_list<RouteStep> ending) {
    Route route{to(0), to(1, gathering), to(2), to(3), to(4), to(3).wait(3).show(prop), to(2), to(1), to(0), to(5),
                to(6)};
    route.insert(route.end(), ending);
    return route;
}

const Route Seaitem1 = comb_the_beach(stone), Seaitem2 = comb_the_beach(ore), Seaitem3 = comb_the_beach(gems);
const Route Seaitem4{to(0), to(1, gathering), to(2).wait(3).show(wood), to(3), to(2).hide(wood), to(0), restart()};
const Route Seaitem5 = fetch_from_the_shore(food, {to(0).hide(food), restart()});
const Route Seaitem6 = fetch_from_the_shore(bucket, {to(0).empty(bucket, 7), restart()});
/// Up the castle road with fish for the garrison.
const Route Seaitem7 = fetch_from_the_shore(
    food, {to(7), to(8).climb(), to(9), to(8).hide(food), to(7), to(6).flat(), to(5), to(0), restart()});
/// To the forge by the tavern.
const Route Seaitem9{to(0),
                     to(1, gathering),
                     to(2).wait(3).show(ore),
                     to(3),
                     to(4),
                     to(5).climb(),
                     to(6),
                     to(7),
                     to(8),
                     to(9),
                     to(10),
                     to(9).hide(ore),
                     to(8),
                     to(7),
                     to(6),
                     to(5),
                     to(4),
                     to(3).flat(),
                     to(2),
                     to(1),
                     restart()};

using Paths = CitizenWaypoints;

// One script can serve several paths, as `Water_11` does for three, because the waypoints are
// chosen by member pointer. Repeated entries weight the draw: `FarmRun`, `TreeRun` and `GemRun`
// each hold three of the 43 places.
struct Errand {
    const Route& route;
    Waypoints Paths::*waypoints;
    std::optional<Development_project> needs = {};
    // An index into `errands`, so inserting an entry shifts what it means. It must lead to an open
    // route: `take_route` calls itself with it, and two closed entries that named each other would
    // never end.
    int stand_in = 0;
};

/// By route number; each is as likely as any other.
const Errand errands[Citizen::route_count]{
    {FarmRun, &Paths::farm},
    {TreeRun, &Paths::Tree},
    {GemRun, &Paths::Gems},
    {House_restRun, &Paths::House_rest},
    {Food_1, &Paths::FFood_1},
    {Food_2, &Paths::FFood_2},
    {Food_3, &Paths::FFood_3},
    {Food_4, &Paths::FFood_4},
    {Water_11, &Paths::WWater_11},
    {Water_11, &Paths::WWater_12},
    {Water_11, &Paths::WWater_13},  // 10
    {Water_21, &Paths::WWater_21},
    {Water_21, &Paths::WWater_22},
    {FarmRun, &Paths::farm},
    {TreeRun, &Paths::Tree},
    {GemRun, &Paths::Gems},
    {FarmRun, &Paths::farm},
    {TreeRun, &Paths::Tree},
    {GemRun, &Paths::Gems},
    {Animals_Food, &Paths::animals_Food, project_ranch, 9},
    {Animals_Food, &Paths::animals_Food2, project_ranch, 1},  // 20
    {Goto_mount, &Paths::Go_toMoun, project_temple, 11},
    {Goto_mount, &Paths::Go_toMoun2, project_temple, 23},
    {Go_Rock, &Paths::Rock},
    {Go_Rock2, &Paths::Rock2},
    {Go_Market11, &Paths::Market1},
    {Go_Market21, &Paths::Market2},
    {Go_trader1, &Paths::Trader1},
    {Go_Market12, &Paths::Market1},
    {Go_Market22, &Paths::Market2},
    {Go_trader2, &Paths::Trader2},  // 30
    {Go_trader3, &Paths::Trader3},
    {Go_trader4, &Paths::Trader4},
    {Seaitem1, &Paths::Sea_item1, project_coast_entrance, 25},
    {Seaitem2, &Paths::Sea_item2, project_coast_entrance, 28},
    {Seaitem3, &Paths::Sea_item3, project_coast_entrance, 30},
    {Seaitem4, &Paths::Sea_item4, project_coast_entrance, 12},
    {Seaitem5, &Paths::Sea_item5, project_coast_entrance, 32},
    {Seaitem6, &Paths::Sea_item6, project_coast_entrance, 1},
    {Seaitem7, &Paths::Sea_item7, project_tavern, 0},
    {Seaitem7, &Paths::Sea_item8, project_tavern, 11},  // 40
    {Seaitem9, &Paths::Sea_item9, project_tavern, 13},
    {Seaitem9, &Paths::Sea_item10, project_tavern, 23},
};

}  // namespace
}  // namespace routes

void Citizen::take_route(int number) {
    const routes::Errand& errand = routes::errands[number];
    // Without the tavern, 40 becomes 11, and `set_out` is then told 11, not 40. `number` is used
    // unchecked and must be from 0 to 42.
    if (errand.needs && !gameManger->developed(*errand.needs)) return take_route(errand.stand_in);
    Random_speed = random().range(0.8f, 1.2f);
    fly = false;
    set_out(number, errand.route, waypoints_.*errand.waypoints);
}

// `market_twice` passes both of the first two tests and so makes two sales; `market` makes one,
// `caravan` gives the trader an item, and `none` does nothing.
void Citizen::deliver(Delivery delivery) {
    if (delivery == Delivery::market_twice) city_manager->Market_gold();
    if (delivery == Delivery::market_twice || delivery == Delivery::market) city_manager->Market_gold();
    if (delivery == Delivery::caravan) city_manager->Trader_item();
}

void Citizen::turn_to(Vec3 point) {
    // The half turn makes up for a model that faces -z; without it the citizen would look away
    // from the point.
    object().set_local_rotation(euler(0, GetAngle(position(), point) - 180, 0));
}
