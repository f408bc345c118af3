/*
 * Draws household chores and hands each to the route walker as a pair: a list of steps and the
 * house's own waypoints to walk them on. The first two chores carry food and the rest carry water,
 * so several houses and garden beds can share one list of steps. At the end of a route the base
 * class calls `what_havior` for the next.
 */
#include "content/town/waypoints.h"
#include "core/game_manger.h"
#include "kingdom/population/citizen.h"

namespace routes {
namespace {

using enum House_Citizen::Prop;

constexpr int food_route_count = 2;

// A wait belongs to the waypoint just reached, not to the one named in its step: the walker stands
// 3 seconds at waypoint 0, picks up the food, then leaves for 1. The second `to(4)` merely
// prolongs the stand there.
Route carry_food(RouteStep second_leg) {
    return {to(0, sideways(0.7f)),
            to(1).wait(3).show(food),
            second_leg,
            to(3),
            to(4),
            to(4),
            to(3).hide(food),
            to(2),
            to(1),
            to(0).flat(),
            restart()};
}

const Route foodAdd1 = carry_food(to(2).climb()), foodAdd2 = carry_food(to(2));
/// Ends at the garden bed.
const Route Water1{to(0),
                   to(1).climb(),
                   to(2),
                   to(3),
                   to(2).wait(3).show(container),
                   to(1),
                   to(4).flat(),
                   restart().empty(container, 4)};
/// To a further bed, and back to the green.
const Route Water6{to(0), to(1).climb(), to(2),    to(3), to(2).wait(3).show(container),
                   to(1), to(4),         to(5),    to(6), to(5).empty(container, 6),
                   to(4), to(0).flat(),  restart()};

using Paths = HouseWaypoints;

// The index is the route number. The food chores must stay in front, since `food_route_count`
// splits the table.
const std::pair<const Route&, Waypoints Paths::*> chores[House_Citizen::route_count]{
    {foodAdd1, &Paths::food_add1}, {foodAdd2, &Paths::food_add2}, {Water1, &Paths::Water_1},
    {Water1, &Paths::Water_2},     {Water1, &Paths::Water_3},     {Water1, &Paths::Water_4},
    {Water1, &Paths::Water_5},     {Water6, &Paths::Water_6},     {Water6, &Paths::Water_7},
};

}  // namespace
}  // namespace routes

House_Citizen::House_Citizen(const HouseWaypoints& waypoints) : waypoints_(waypoints) {
    distance = 0.3f;
}

void House_Citizen::what_havior() {
    const int number = rand.range(0, route_count);
    const bool open = number < routes::food_route_count || gameManger->developed(project_lake);
    // Until the lake is developed, a drawn water chore is replaced by a fresh draw between the two
    // food chores.
    take_route(open ? number : rand.range(0, routes::food_route_count));
}

void House_Citizen::take_route(int number) {
    const auto& [route, waypoints] = routes::chores[number];
    set_out(number, route, waypoints_.*waypoints);
}
