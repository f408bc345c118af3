#pragma once

#include <optional>
#include <vector>

#include "platform/scene/math.h"

/// How far from its waypoint a target may be drawn.
struct Stray {
    float least_x = 0, most_x = 0, least_z = 0, most_z = 0;
};

constexpr Stray sideways(float reach) {
    return {-reach, reach};
}

enum class Delivery { none, market, market_twice, caravan };

/// What a walker does once it has stood at its target. Steps are written as chains, such as `to(2).wait(3).show(food)`,
/// and their parts act in the order of the fields here.
struct RouteStep {
    float stand = 0.1f;  ///< Seconds.
    std::optional<int> facing;
    std::optional<int> throwing_at;  ///< The waypoint that the water in the prop `hides` is thrown at.
    std::optional<int> shows, hides;
    Delivery delivery = Delivery::none;
    std::optional<bool> climbing;
    std::optional<int> waypoint;  ///< With none, the walker stays for another stand.
    int choices = 1;              ///< The target is any of so many waypoints, from `waypoint` on.
    Stray stray;
    bool restarts = false;

    RouteStep wait(float time) const { return with(&RouteStep::stand, time); }
    RouteStep face(int at) const { return with(&RouteStep::facing, at); }
    RouteStep empty(int bucket, int at) const { return with(&RouteStep::throwing_at, at).hide(bucket); }
    RouteStep show(int prop) const { return with(&RouteStep::shows, prop); }
    RouteStep hide(int prop) const { return with(&RouteStep::hides, prop); }
    RouteStep deliver(int prop, Delivery to) const { return with(&RouteStep::delivery, to).hide(prop); }
    RouteStep climb() const { return with(&RouteStep::climbing, true); }
    RouteStep flat() const { return with(&RouteStep::climbing, false); }

private:
    RouteStep with(auto RouteStep::*field, auto value) const {
        RouteStep changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// The first entry only gives the first target, so the entry that runs at step n is n + 1.
using Route = std::vector<RouteStep>;

namespace routes {

inline RouteStep stay() {
    return {};
}

inline RouteStep to(int waypoint, Stray stray = {}) {
    return {.waypoint = waypoint, .stray = stray};
}

/// Any waypoint from `first` up to, but not including, `end`.
inline RouteStep to_any(int first, int end) {
    return {.waypoint = first, .choices = end - first};
}

inline RouteStep restart() {
    return {.restarts = true};
}

}  // namespace routes
