/*
 * Fills the harbour and the shipyard. Each ship exists twice, both hidden: one copy lies at its
 * berth and is listed in the ledger, the other waits at the slipway with a path to that same
 * berth. The shipwrights are built last, since each is given the complete table of launched ships
 * along with its own pile, stack and hull.
 */
#include "content/kit/figure_clips.h"
#include "content/town/folk.h"
#include "content/town/ships.h"
#include "content/town/sites.h"
#include "kingdom/population/citizen_manager.h"
#include "kingdom/population/shipyard.h"
#include "platform/animation/animator.h"
#include "platform/visuals/model_view.h"
#include "scenes/town/town.h"

using namespace layout;

namespace {

using Launches = std::array<std::vector<Object*>, ship_class_count>;

/// A shipwright works from the south side of its places, so their planks lie this far north of them.
constexpr Vec3 beside{0, 0, 0.8f};

/// Each class lies in a row of its own, the largest furthest out.
Vec3 berth(int ship_class, int index) {
    // All three tables are read by ship class. Class 0 starts at -4 and steps by -2.6, so its
    // third ship lies at -9.2. The last class has a spacing of 0, so a second ship would lie on
    // the first.
    constexpr float rows[]{5.5f, 1, -4.5f, -11}, first[]{-4, 1, 6, 0}, spacing[]{-2.6f, -4.2f, -8, 0};
    return harbour.at(rows[ship_class], first[ship_class] + spacing[ship_class] * index);
}

Object& add_berthed_ship(Object& fleet, int ship_class, int index) {
    Object& ship = add_hidden_prop(fleet, models::ship_of_class(ship_class), berth(ship_class, index));
    // A warship's bow is along its +x.
    const float bow = ship_class == ship_fishing ? 0 : 90;
    // The view turns by the bow angle and the object by as much the other way, so ships of all
    // classes lie at -110 to the eye.
    ship.need<ModelView>().turned(bow);
    return ship.set_yaw(-110 - bow);
}

Object& add_launched_ship(Object& fleet, int ship_class, int index) {
    const Vec3 slip = with_y(slipways.at(-10 - 0.5f * ship_class, 0), sea_y), mooring = berth(ship_class, index);
    Object& ship = add_hidden_prop(fleet, models::ship_of_class(ship_class), slip);
    auto& voyage = ship.add<ShipMove>();
    voyage.what_ship = ship_class;
    // The path begins three units off the slip and ends at the mooring. Share is applied once to x
    // but twice to z, so at 0.4 the ship has gone 40% of the way in x and 16% in z, which bends
    // its course.
    const Vec3 offing = slip - axis_x * 3.f;
    for (const float share : {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f})
        voyage.move.push_back(blend(offing, with_y({mooring.x, 0, blend(offing.z, mooring.z, share)}, sea_y), share));
    return ship;
}

Ship_smith& add_shipwright(Object& yard, int index, const Launches& launches) {
    // The shipwright stands south of the slipway point, and adding beside to each plank brings the
    // planks back in line with it.
    const Vec3 stocks = spots::slipway(index) - beside;
    Object& pile = yard.add_child("wood pile", stocks + axis_x * spots::pile_offset);
    Object& stack = yard.add_child("plank stack", stocks + axis_x * spots::stack_offset);
    Object& hull = yard.add_child("hull", stocks);
    for (int plank = 0; plank < Ship_smith::planks; ++plank) {
        // Counts from the middle rib, so seven planks run from -3 to 3. The middle rib keeps its
        // full width and the end ones get 0.505 of it; at 5 from the middle the scale would turn
        // negative.
        const float along = plank - 3.f;
        add_hidden_prop(stack, models::ship_plank, beside + axis_y * (0.065f * plank)).set_yaw(8 * kit::noise(plank));
        add_hidden_prop(hull, models::hull_rib, beside + axis_x * (0.34f * along))
            .set_local_scale({1, 1, 1 - 0.055f * along * along});
    }

    Object& figure = add_hidden_figure(yard, "shipwright", models::shipwright, stocks);
    auto& shipwright = figure.add<Ship_smith>();
    shipwright.anim = figure.get<Animator>();
    shipwright.plank = add_hidden_prop(figure, models::ship_plank, kit::carried_load);
    shipwright.havior = {&pile, &stack, &hull};
    shipwright.launched_ships = launches;
    return shipwright;
}

}  // namespace

void build_fleet(Citizen_Manager& ledger) {
    Object& fleet = ledger.object().add_child("fleet");
    Object& yard = ledger.object().add_child("shipyard");
    // The lists stand in the order of the ship classes, so that a class number picks its own list.
    const std::array berths{&ledger.ship1, &ledger.ship2, &ledger.ship3, &ledger.ship4};
    Launches launches;
    for (int ship_class = 0; ship_class < ship_class_count; ++ship_class) {
        for (int index = 0; index < Citizen_Manager::ship_caps[ship_class]; ++index) {
            // The same class and index give both copies the same berth.
            berths[ship_class]->push_back(&add_berthed_ship(fleet, ship_class, index));
            launches[ship_class].push_back(&add_launched_ship(yard, ship_class, index));
        }
    }
    for (int index = 0; index < spots::slipway_count; ++index)
        ledger.ship_smith.push_back(&add_shipwright(yard, index, launches));
}
