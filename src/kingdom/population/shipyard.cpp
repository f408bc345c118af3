/*
 * Builds a bought ship and brings it to its berth. The shipwright carries planks one by one from
 * the pile to the stack, hammers them onto the hull, shows a launched ship of the class and hides,
 * free for another order. The launched ship sails its waypoints, has the ledger show a berthed one
 * in its place and hides as well.
 */
#include "kingdom/population/shipyard.h"

#include "kingdom/population/citizen_manager.h"
#include "platform/animation/animator.h"

namespace {

constexpr float shipwright_speed = 2;
constexpr float seconds_per_plank = 2;
constexpr float sailing_speed = 0.8f;

}  // namespace

void Ship_smith::make_ship(int ship_class) {
    show();
    ship_num = ship_class;
    Smith_GOGO();
}

void Ship_smith::Smith_GOGO() {
    anim->cross_fade("human_jump");
    Random_speed = shipwright_speed;
    // Ends any earlier build, so that two never move the same shipwright and planks.
    stop_routines();
    start(build());
}

Routine Ship_smith::go_to(Place place) {
    Step = place;
    head_for(havior[place]->position());
    do co_await next_frame();
    while (!has_stood());
}

Routine Ship_smith::build() {
    for (int index = 0; index < planks; ++index) {
        co_await go_to(wood_pile);
        plank->show();
        co_await go_to(plank_stack);
        plank->hide();
        havior[plank_stack]->child(index).show();
    }
    co_await go_to(hull);
    // Faces the middle plank, to look at the hull as a whole.
    object().face(havior[hull]->child(planks / 2).position());
    anim->cross_fade("ship_hammer");
    for (int index = 0; index < planks; ++index) {
        do co_await next_frame();
        while (!has_stood(seconds_per_plank));
        // Each plank needs its own 2 seconds; without the reset, the time already stood would
        // count for the next.
        Time_t = 0;
        havior[hull]->child(index).show();
        havior[plank_stack]->child(index).hide();
    }
    if (Object* ship = first_hidden(launched_ships[ship_num])) ship->show();
    // The bare hull is ready for the next order; the stack was emptied plank by plank above.
    hide_all(havior[hull]->children());
    hide();
}

void ShipMove::on_create() {
    // Kept from creation, because sailing moves the ship and each launch must begin at the same
    // place.
    first_pos = position();
    Random_speed = sailing_speed;
    distance = 0.1f;
}

void ShipMove::on_enable() {
    object().set_position(first_pos);
    head_for(move.front());
    start(sail());
}

/// `Step` is never wound back, so a ship that is launched a second time berths from its first waypoint.
Routine ShipMove::sail() {
    while (true) {
        while (!has_stood(pause, fly)) co_await next_frame();
        if (Step + 1 == int(move.size())) break;
        // The first leg is sailed on the level, the later ones at the waypoints' heights.
        fly = true;
        head_for(move[++Step]);
        co_await next_frame();
    }
    ledger->berth_ship(what_ship);
    hide();
}
