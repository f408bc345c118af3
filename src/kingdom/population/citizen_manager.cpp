/*
 * Shows as many townspeople, animals and ships as the counts say, and the dragon at its stage. The
 * counts live in the game manager and are reached through the references from `get_data`,
 * `get_mocknum` and `get_shipnum`; each setter stores its value first and then brings the scene
 * into line. The figures already exist in lists and are shown in list order, so one more owned
 * means one more shown.
 */
#include "kingdom/population/citizen_manager.h"

#include <fmt/format.h>

#include "core/game_manger.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"

namespace {

constexpr float warship_return_time = 30;
constexpr int horses_for_caravans = 2;

/// The entry of `Middle_Dragon` for each stage from `stage_fire_1` on.
constexpr std::size_t evolved_figure[]{1, 1, 1, 0, 2, 3, 4, 5};

// Hides nothing: a count lower than before leaves the extra figures in view, and one above the
// length of the list shows them all.
void show_up_to(std::span<Object* const> figures, int count) {
    for (Object* figure : figures)
        if (count-- > 0) figure->show();
}

}  // namespace

Citizen_Manager::TownCounts& Citizen_Manager::get_data() const {
    return Gamm->Town_int;
}

Citizen_Manager::RanchCounts& Citizen_Manager::get_mocknum() const {
    return Gamm->Mock_num;
}

Citizen_Manager::ShipCounts& Citizen_Manager::get_shipnum() const {
    return Gamm->ship_num;
}

bool Citizen_Manager::picman() const {
    return Gamm->pick_up[0] != 1;
}

void Citizen_Manager::restore() {
    set_num(get_data());
    set_shipnum(get_shipnum());
    set_mocknum(get_mocknum());
}

void Citizen_Manager::set_num(const TownCounts& counts) {
    get_data() = counts;
    calcu();
    for (int slot = 0; slot < town_slot_count; ++slot) show_up_to(town_figures(slot), get_data()[slot]);
}

void Citizen_Manager::set_mocknum(const RanchCounts& counts) {
    get_mocknum() = counts;
    for (int slot = 0; slot < ranch_dragon; ++slot) show_up_to(ranch_figures(slot), counts[slot]);
    for (int slot = 0; slot < ranch_slot_count; ++slot)
        write_count(mockjang_numtext[slot], counts[slot], ranch_caps[slot]);
    // This slot holds a stage, not a head count, so the first loop stops short of it.
    show_dragon(counts[ranch_dragon]);
    mount_traders();
}

void Citizen_Manager::set_shipnum(const ShipCounts& counts) {
    // Stored before the loop, since `berth_ship` compares the boats in view with this number. With
    // 3 owned and 1 in view, it shows two and then returns false.
    get_shipnum() = counts;
    // Any fishing boat may be the one that sank, and it stays sunk: only their number is made up.
    while (berth_ship(ship_fishing)) {
    }
    for (int kind = ship_small; kind < ship_class_count; ++kind) show_up_to(berths(kind), counts[kind]);
    for (int kind = 0; kind < ship_class_count; ++kind) write_count(ship_Text[kind], counts[kind], ship_caps[kind]);
}

void Citizen_Manager::set_dragons(int stage) {
    get_mocknum()[ranch_dragon] = stage;
    if (stage > stage_small) {
        hide_all(Middle_Dragon);
        hide_all(Middle_Dragon_Button);
        if (Dragon) Dragon->hide();
    }
    show_dragon(stage);
}

void Citizen_Manager::show_dragon(int stage) {
    if (stage == stage_small && Dragon) Dragon->show();
    if (stage < stage_fire_1 || stage > stage_shadow) return;
    // The first three stages share figure 1, and the fourth takes figure 0. The table has eight
    // entries, so the range of stages let through above must not outgrow it.
    const std::size_t figure = evolved_figure[stage - stage_fire_1];
    for (const Figures* list : {&Middle_Dragon, &Middle_Dragon_Button})
        if (figure < list->size()) (*list)[figure]->show();
}

void Citizen_Manager::mount_traders() {
    if (!traders_have_horses()) return;
    for (std::size_t index = 0; index < horse_man.size(); ++index) horse_man[index]->set_shown(index % 2 == 1);
}

bool Citizen_Manager::traders_have_horses() const {
    return get_mocknum()[ranch_horses] >= horses_for_caravans;
}

bool Citizen_Manager::berth_ship(int ship_class) {
    Object* ship = first_hidden(berths(ship_class));
    if (!ship || std::ranges::count_if(berths(ship_class), &Object::shown) >= get_shipnum()[ship_class]) return false;
    ship->show();
    return true;
}

Routine Citizen_Manager::keep_afloat(Object& ship) {
    while (true) {
        // The wait runs whether or not the ship is afloat, so one that sinks 20 seconds into it is
        // back after 10.
        co_await seconds(warship_return_time);
        ship.show();
    }
}

std::span<Object* const> Citizen_Manager::town_figures(int slot) const {
    return std::array<std::span<Object* const>, town_slot_count>{
        CityZens->children(), Pig, Chick, Smith, Trader, Marketer}[slot];
}

const Citizen_Manager::Figures& Citizen_Manager::ranch_figures(int slot) const {
    // The array is temporary, but its pointers lead to members, so the reference stays valid. The
    // dragon has no list here: `slot` must be below 3.
    return *std::array{&Cow, &Horse, &Gost}[slot];
}

const Citizen_Manager::Figures& Citizen_Manager::berths(int ship_class) const {
    return *std::array{&ship1, &ship2, &ship3, &ship4}[ship_class];
}

void Citizen_Manager::write_label(Text* label, const std::string& text) {
    if (label) label->set(text);
}

void Citizen_Manager::write_count(Text* label, int count, int cap) {
    write_label(label, fmt::format("{}/{}", count, cap));
}
