/*
 * Handles what the player buys. Each purchase checks purse and cap before it changes anything,
 * then takes the price, raises the count and brings the figure out. Town purchases share
 * `buy_for_town`, whose prices `calcu` derives from the current counts; animals, the dragon and
 * ships have fixed prices. A ship is counted at once, but its figure has to be built and sailed in
 * first.
 */
#include "core/game_manger.h"
#include "kingdom/population/citizen_manager.h"
#include "kingdom/population/shipyard.h"
#include "platform/scene/scene.h"
#include "ui/frame.h"
#include "ui/tutorial_manger.h"

namespace {

/// The second pig and the second goat each bring an item.
constexpr int herd_for_item = 2;

}  // namespace

void Citizen_Manager::calcu() {
    TownCounts& ob_num = get_data();
    // Written through the reference, so a count below the starting number is raised in the player
    // state itself.
    ob_num[town_citizens] = std::max(ob_num[town_citizens], Rules::starting_citizens);
    // In the order of `Town_slot`. The fifth citizen makes the next cost 5 * 200 - 800 = 200 gold,
    // the sixth 400. The first trader costs 70 gems, and the first marketer nothing.
    ob_gold = {ob_num[town_citizens] * 200 - 800, 15'000, 5'000, 12'000, ob_num[town_traders] * 70 + 70,
               ob_num[town_marketers] * 5'000};
}

void Citizen_Manager::Citizen_set(int tab) {
    calcu();
    const int first = tab == 1 ? 0 : slots_per_tab;
    for (int slot = first; slot < first + slots_per_tab; ++slot) {
        write_label(Town_Goldtext[slot], std::to_string(ob_gold[slot]));
        write_count(Town_numtext[slot], get_data()[slot], town_caps[slot]);
    }
}

// Opens the warning itself, so callers just give up when it fails.
bool Citizen_Manager::can_pay(int price, Warning_kind purse) {
    if ((purse == warning_gems ? Gamm->gem : Gamm->gold) >= price) return true;
    Gamm->OpenWaring(purse);
    return false;
}

bool Citizen_Manager::buy_for_town(Town_slot slot) {
    calcu();
    const bool for_gems = slot == town_traders;
    // A buyer who is at the cap and short of money still gets the warning; one who can pay is
    // turned down silently.
    if (!can_pay(ob_gold[slot], for_gems ? warning_gems : warning_gold) || get_data()[slot] >= town_caps[slot])
        return false;
    screen->SoundUi(for_gems ? Sound_clip::upgrade : Sound_clip::buy);
    if (for_gems)
        Gamm->gem -= ob_gold[slot];
    else
        Gamm->gold -= ob_gold[slot];
    ++get_data()[slot];
    // This recalculates `ob_gold` from the raised count, so the price has to be taken before it.
    // Slot 4 gives 1 + 4 / 3 = 2, the second tab.
    Citizen_set(1 + slot / slots_per_tab);
    set_num(get_data());
    return true;
}

void Citizen_Manager::Citizen_incre() {
    if (buy_for_town(town_citizens)) tutoma->complete(step_buy_citizen);
}

void Citizen_Manager::marketer_incre() {
    if (buy_for_town(town_marketers)) tutoma->complete(step_buy_marketer);
}

void Citizen_Manager::pig_incre() {
    // The purchase must have succeeded as well: a refused one with two pigs in the pen would
    // otherwise bring the item again.
    if (!buy_for_town(town_pigs) || get_data()[town_pigs] != herd_for_item) return;
    if (item2) item2->show();
    Gamm->item2_set();
}

void Citizen_Manager::Kingdom_mockjang(int choice) {
    if (choice == dragon_choice) buy_dragon();
    if (choice >= ranch_cows && choice <= ranch_gosts) buy_for_ranch(Ranch_slot(choice));
    if (choice == ranch_gosts && get_mocknum()[ranch_gosts] == herd_for_item) {
        if (item3) item3->show();
        Gamm->HP_itemset();
    }
}

void Citizen_Manager::buy_for_ranch(Ranch_slot slot) {
    int& count = get_mocknum()[slot];
    Object* animal = first_hidden(ranch_figures(slot));
    // The hidden figure is looked up before paying, so no gold is taken when there is none left to
    // show.
    if (!can_pay(ranch_prices[slot], warning_gold) || count >= ranch_caps[slot] || !animal) return;
    screen->SoundUi(Sound_clip::buy);
    Gamm->gold -= ranch_prices[slot];
    write_count(mockjang_numtext[slot], ++count, ranch_caps[slot]);
    animal->show();
    mount_traders();
}

void Citizen_Manager::buy_dragon() {
    int& stage = get_mocknum()[ranch_dragon];
    // Past the small stage nothing happens at all. At the small stage a lack of gold is still
    // announced, but nothing is sold.
    if (stage > stage_small || !can_pay(ranch_prices[ranch_dragon], warning_gold) || stage == stage_small) return;
    screen->SoundUi(Sound_clip::buy);
    Gamm->gold -= ranch_prices[ranch_dragon];
    set_dragons(stage_small);
    // `stage` refers to the stored count, so it already holds what `set_dragons` recorded.
    write_count(mockjang_numtext[ranch_dragon], stage, ranch_caps[ranch_dragon]);
}

void Citizen_Manager::Kingdom_Ship(int ship_class) {
    if (ship_class < 0 || ship_class >= ship_class_count || !Gamm->developed(project_departure)) return;
    int& count = get_shipnum()[ship_class];
    if (!can_pay(ship_prices[ship_class], warning_gold) || count >= ship_caps[ship_class]) return;
    screen->SoundUi(Sound_clip::buy);
    Gamm->gold -= ship_prices[ship_class];
    write_count(ship_Text[ship_class], ++count, ship_caps[ship_class]);
    // A hidden shipwright is a free one. The finished ship joins the fleet later, when `ShipMove`
    // calls `berth_ship`.
    if (Ship_smith* shipwright = first_hidden(ship_smith)) shipwright->make_ship(ship_class);
}
