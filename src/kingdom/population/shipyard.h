#pragma once

#include "core/kinds.h"
#include "kingdom/population/walker.h"

class Animator;
class Citizen_Manager;

/// A shipwright, hidden while idle. It carries seven planks from the wood pile to its stack, hammers them onto its
/// hull, and launches the ship.
class Ship_smith : public Walker {
public:
    enum Place : int { wood_pile, plank_stack, hull };

    static constexpr int planks = 7;

    Required<Object> plank;           ///< The one in its hands.
    std::array<Object*, 3> havior{};  ///< By `Place`. The stack and the hull have a hidden child for each plank.
    Required<Animator> anim;
    std::array<std::vector<Object*>, ship_class_count> launched_ships;

    void make_ship(int ship_class);
    void Smith_GOGO();

private:
    Routine build();
    Routine go_to(Place place);

    int ship_num = ship_fishing;
};

/// A newly launched ship. It sails its course to the harbour, where the berthed ship of its class takes its place.
class ShipMove : public Walker {
public:
    Waypoints move;
    int what_ship = ship_fishing;

private:
    void on_create() override;
    void on_enable() override;

    Routine sail();

    Sole<Citizen_Manager> ledger;
    Vec3 first_pos{};
    bool fly = false;  ///< It follows the waypoints' heights.
};
