#pragma once

#include "kingdom/population/route.h"
#include "kingdom/population/walker.h"

class Animator;

/// A figure that walks one route after another for as long as it is shown, carrying props and throwing water on the
/// way. Shown again after being hidden, it goes on with the route where it stood.
class RouteWalker : public Walker {
public:
    std::vector<Object*> items;  ///< The props. A bucket's children are its water.
    Animator* anim = nullptr;
    int Random_around = 0;  ///< The number of the route that it is on.

    /// Drops what it is doing and sets out on a route. The numbers are the deriving class's.
    virtual void take_route(int number) = 0;
    /// How many routes it has walked to their end.
    int routes_walked() const { return routes_walked_; }

protected:
    void set_out(int number, const Route& route, const Waypoints& waypoints);

    Random rand;       ///< Draws the routes and nothing else.
    bool fly = false;  ///< It follows the waypoints' heights.

private:
    enum class Motion { standing, walking, working };

    void on_create() override;
    void on_enable() override;

    /// Picks the next route and takes it.
    virtual void what_havior() = 0;
    virtual void deliver(Delivery /*delivery*/) {}
    /// When it is shown again in the middle of a route.
    virtual void resume() {}

    Routine follow_route();
    void act(const RouteStep& step);
    void aim(const RouteStep& step);
    void mime(Motion motion);

    Routine throw_water(Object& bucket, Vec3 target);
    Routine Water_Splater(Object& Water_cube, Vec3 target);
    void end_flight();

    const Route* route_ = nullptr;
    const Waypoints* sel_target = nullptr;
    RoutineHandle Behavior, Water_cor;
    Object* flying_cube_ = nullptr;
    std::optional<Motion> motion_;
    int routes_walked_ = 0;
};
