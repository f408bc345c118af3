/*
 * Creates the town's people with their props, effects and behaviours. Citizens, smiths and
 * caravans are made once, up to the ledger's caps, and start hidden except for the starting
 * citizens. What a figure carries hangs under it as hidden children, which its behaviour component
 * receives in lists told apart by position alone. The ledger's own lists are filled in the same
 * way, so the order in which figures are added here is also the order in which they are numbered.
 */
#include "content/effects/common.h"
#include "content/icons/icons.h"
#include "content/kit/figure_clips.h"
#include "content/town/folk.h"
#include "content/town/sites.h"
#include "content/town/waypoints.h"
#include "core/rules.h"
#include "kingdom/population/animal_switches.h"
#include "kingdom/population/citizen.h"
#include "kingdom/population/citizen_manager.h"
#include "kingdom/population/gold_label.h"
#include "kingdom/population/smith.h"
#include "kingdom/population/traider.h"
#include "platform/animation/animator.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "platform/widgets/floating_text.h"
#include "scenes/town/town.h"

namespace {

constexpr int drops_in_a_bucket = 3;
constexpr int villager_count = 4;
constexpr auto caps = Citizen_Manager::town_caps;

// The drops are switched on at once, but hang under the hidden bucket, so showing or hiding the
// bucket takes them along.
Object& add_bucket(Object& carrier, Vec3 place) {
    Object& bucket = add_hidden_prop(carrier, models::water_bucket, place + axis_y * 0.12f);
    for (int drop = 0; drop < drops_in_a_bucket; ++drop) add_hidden_prop(bucket, models::water_drop, {}).show();
    return bucket;
}

// One index picks both the model and the dye, so a given index has the same look wherever it is
// used.
Object& add_townsperson(Object& parent, int index, Vec3 place) {
    Object& figure = add_hidden_figure(parent, "citizen", models::townsfolk(index), place);
    figure.need<ModelView>().dye = models::townsfolk_dye(index);
    return figure;
}

void add_citizen(Object& citizens, int index) {
    constexpr float golden_angle = 137.5f;
    // Spreads the citizens around the square on three rings, turning by the golden angle so that
    // neighbours in the list stand apart. Index 4 turns 550 degrees, which is 190, and stands 4 %
    // 3 + 1 = 2 units from the centre.
    const Vec3 place = layout::square.centre + euler(0, index * golden_angle, 0) * axis_z * (1.f + index % 3);
    Object& figure = add_townsperson(citizens, index, place);
    figure.need<ModelView>().turned(180);
    figure.set_shown(index < Rules::starting_citizens);

    // The model is turned by 180 degrees within its object, so the depth of the load is negated to
    // bring it back in front of the figure. Villagers are not turned and use the plain offset.
    const Vec3 arms = kit::carried_load * Vec3{1, 1, -1};
    const auto load = [&](const Model& model) { return &add_hidden_prop(figure, model, arms); };
    auto& citizen = figure.add<Citizen>(citizen_waypoints());
    citizen.anim = figure.get<Animator>();
    citizen.items = {load(models::food_basket), load(models::firewood),  load(models::gem_tray),
                     &add_bucket(figure, arms), load(models::cut_stone), load(models::ore_lumps)};
}

// Indices 0 to 3 give offsets from -1.5 to 1.5, a centred row of four. The figure is shown at once
// because the group around it is what stays hidden.
void add_villager(Object& village, int index) {
    Object& figure = add_townsperson(village, index, layout::village.at(index - 1.5f, -2));
    figure.show();
    auto& villager = figure.add<House_Citizen>(house_waypoints());
    villager.anim = figure.get<Animator>();
    // Must come before the two props below, which are written by index.
    villager.items.resize(House_Citizen::prop_count);
    villager.items[House_Citizen::container] = &add_bucket(figure, kit::carried_load);
    villager.items[House_Citizen::food] = &add_hidden_prop(figure, models::food_basket, kit::carried_load);
}

Object& add_smith(Object& town, int index) {
    const float side = index == 0 ? -1 : 1;
    const Vec3 at_the_forge = spots::forge + Vec3{side * 0.35f, 0, -1.05f};
    // Starts 30% of the way from the anvil to the forge, which is also his second stop below.
    const Vec3 at_the_anvil = blend(spots::anvil(index), at_the_forge, 0.3f);
    Object& figure = add_hidden_figure(town, "smith", models::smith, at_the_anvil);
    auto& smith = figure.add<Smith>();
    smith.anim = figure.get<Animator>();
    smith.havior = {at_the_forge, at_the_anvil};
    smith.items = {&add_hidden_prop(figure, models::hot_ingot, kit::carried_load),
                   &add_hidden_prop(figure, models::sword_blank, kit::carried_load)};
    // The sparks hang under the town rather than the smith, so they stay at the anvil when he
    // moves.
    smith.particles =
        town.add_child("sparks", spots::anvil(index) + axis_y * 0.6f).add<EffectView>(effects::hit_sparks).on_demand();
    return figure;
}

void load_cart(Traider& trader, Object& cart) {
    for (int load = 0; load < Traider::full_load; ++load) {
        // Six bales cover the floor in three rows of two, by whole-number division, and the rest
        // lie on top along the middle. Bale 5 lands at x 0.19, z 0.41; bales 6 and 7 at z -0.22
        // and 0.22. The top row is centred for a full load of eight.
        const Vec3 place = load < 6 ? Vec3{load % 2 * 0.38f - 0.19f, 0, load / 2 * 0.41f - 0.41f}
                                    : Vec3{0, 0.27f, (load - 6.5f) * 0.44f};
        trader.items.push_back(&add_hidden_prop(cart, models::cargo_bale, models::cart_bed + place));
        trader.items.back()->need<ModelView>().dye = models::townsfolk_dye(load);
    }
    // The sacks stand on the same floor as the bales, so the two overlap if shown together.
    for (const Vec3& place : {Vec3{-0.15f, 0, -0.38f}, {0.15f, 0, 0}, {-0.12f, 0, 0.38f}})
        trader.gold_crys.push_back(&add_hidden_prop(cart, models::gold_sack, models::cart_bed + place));
    for (const float side : {-0.5f, 0.5f})
        trader.particles.push_back(&cart.add_child("dust", {side, 0.05f, -0.4f})
                                        .add<EffectView>(effects::dust_trail)
                                        .on_demand()
                                        .scaled(0.6f));
}

void add_caravan(Citizen_Manager& ledger, int index) {
    // The trader on foot and the horse take the same place, so they are meant as alternatives.
    constexpr Vec3 between_the_shafts{0, 0, 0.55f}, behind{0, 0, -0.75f};
    Object& caravan = ledger.object().add_hidden_child("caravan", spots::caravan(index)).set_yaw(180);
    Object& cart = add_hidden_figure(caravan, "cart", models::caravan_cart, behind);
    Object& on_foot = add_hidden_figure(caravan, "trader", models::trader, between_the_shafts);
    Object& horse = add_hidden_figure(caravan, "horse", models::cart_horse, between_the_shafts);
    Object& rider = add_hidden_figure(horse, "rider", models::seated_trader, {});
    // These switches take effect only through their parents: the cart and the walker appear with
    // the caravan, the rider only once the horse is shown.
    for (Object* part : {&cart, &on_foot, &rider}) part->show();

    auto& trader = caravan.add<Traider>();
    trader.traider_num = index;
    trader.farm = caravan_road();
    // The route ends at the caravan's own spot, so each one returns to its own place.
    trader.farm.push_back(spots::caravan(index));
    trader.anim = {cart.get<Animator>(), on_foot.get<Animator>(), rider.get<Animator>()};
    load_cart(trader, cart);

    ledger.Trader.push_back(&caravan);
    // Two entries for each caravan, walker first: caravan 1 has entries 2 and 3. Caravans must
    // therefore be added in order from 0, to agree with horse_on, which is set by index.
    ledger.horse_man.insert(ledger.horse_man.end(), {&on_foot, &horse});
    ledger.horse_on[index] = &horse.add<just_run_horse>();
}

GoldLabel& add_gold_label(Object& town, Vec3 place) {
    Object& takings = town.add_hidden_child("takings", place);
    auto& label = takings.add<GoldLabel>();
    label.text = takings.add<FloatingText>();
    label.text->icon = icons::gold;
    label.text->style.colour = palette::yellow;
    return label;
}

void man_the_market(Citizen_Manager& ledger) {
    // The first marketer in the ledger's list stands at stall 2, the next at 1, then 3, 0 and 4.
    // List positions are not stall numbers, but a marketer and the gold label at the same stall
    // share one position.
    constexpr int middle_stall_first[]{2, 1, 3, 0, 4};
    for (const int stall : middle_stall_first) {
        Object& marketer =
            add_hidden_prop(ledger.object(), models::marketer, spots::stall(stall) + axis_z * 0.35f).set_yaw(180);
        marketer.need<ModelView>().dye = models::townsfolk_dye(stall);
        ledger.Marketer.push_back(&marketer);
        ledger.gold_text.push_back(&add_gold_label(ledger.object(), spots::stall(stall) + axis_y * 2.f));
    }
}

}  // namespace

void build_people(Citizen_Manager& ledger) {
    Object& town = ledger.object();
    ledger.CityZens = town.add_child("citizens");
    for (int index = 0; index < caps[town_citizens]; ++index) add_citizen(*ledger.CityZens, index);
    for (int index = 0; index < caps[town_smiths]; ++index) ledger.Smith.push_back(&add_smith(town, index));
    for (int index = 0; index < caps[town_traders]; ++index) add_caravan(ledger, index);
    man_the_market(ledger);

    // Villagers are not for sale and are not listed in the ledger; the project alone reveals them.
    Object& village = add_developed_group(town, "villagers", project_mountain_village);
    for (int index = 0; index < villager_count; ++index) add_villager(village, index);
}
