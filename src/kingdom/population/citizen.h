#pragma once

#include "kingdom/population/route_walker.h"

class Citizen_Manager;
class GameManger;
struct CitizenWaypoints;
struct HouseWaypoints;

/// A townsperson, who walks one of 43 routes after another: to the fields, the well, the quarry, the market and the
/// caravans, and to the mountain and the coast once those are developed. Its model faces -z.
class Citizen : public RouteWalker {
public:
    enum Prop : int { food, wood, gems, bucket, stone, ore, prop_count };

    static constexpr int route_count = 43;

    explicit Citizen(const CitizenWaypoints& waypoints) : waypoints_(waypoints) {}

    /// A route into an area that is not developed gives way to its stand-in.
    void take_route(int number) override;

private:
    void what_havior() override { take_route(rand.range(0, route_count)); }
    void deliver(Delivery delivery) override;
    void resume() override { fly = false; }
    void turn_to(Vec3 point) override;

    const CitizenWaypoints& waypoints_;
    Sole<Citizen_Manager> city_manager;
    Sole<GameManger> gameManger;
};

/// A villager of the mountain, who carries food about and, once the lake is developed, waters the gardens. It earns
/// nothing.
class House_Citizen : public RouteWalker {
public:
    enum Prop : int { container = 1, food, prop_count };

    static constexpr int route_count = 9;

    explicit House_Citizen(const HouseWaypoints& waypoints);

    void take_route(int number) override;

private:
    void what_havior() override;

    const HouseWaypoints& waypoints_;
    Sole<GameManger> gameManger;
};
