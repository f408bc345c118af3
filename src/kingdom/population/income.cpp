/*
 * Turns deliveries into pay. A load at the market may sell at once, for gold that rises with the
 * round. A load for the caravans goes to a waiting trader, who leaves once full and is paid by
 * `Trader_Gold` on coming home.
 */
#include "core/game_manger.h"
#include "kingdom/population/animal_switches.h"
#include "kingdom/population/citizen_manager.h"
#include "kingdom/population/gold_label.h"
#include "kingdom/population/traider.h"
#include "platform/scene/scene.h"
#include "ui/frame.h"

namespace {

// Chances are in percent.
constexpr int sale_chance = 70;
// Five marketers on show raise the chance from 70 to 80 percent.
constexpr int sale_chance_per_marketer = 2;
constexpr int caravan_gem_chance = 20;

constexpr int caravan_gold_per_round = 50;
constexpr int cows_for_double_pay = 2;

}  // namespace

void Citizen_Manager::Market_gold() {
    const auto marketers = std::ranges::count_if(Marketer, &Object::shown);
    if (random().range(0, 100) >= sale_chance + sale_chance_per_marketer * marketers) return;
    screen->Sound(Sound_clip::coin);
    const int takings = random().range(2 * Gamm->round, 3 * Gamm->round);
    Gamm->gold += takings;
    // With all labels still in the air, the gold is paid without one.
    if (GoldLabel* label = first_hidden(gold_text)) label->pop(takings);
}

// The first trader who is shown and not in `Play` takes the load, so one fills up before the next
// gets anything. If none qualifies, the load brings nothing.
void Citizen_Manager::Trader_item() {
    for (Object* figure : Trader) {
        Traider& trader = figure->need<Traider>();
        if (!figure->shown() || trader.Play) continue;
        if (trader.items_add() < Traider::full_load) return;
        if (traders_have_horses()) {
            trader.speed();
            horse_on[trader.traider_num]->Walk();
        }
        return trader.Go_tarider();
    }
}

void Citizen_Manager::Trader_Gold(int trader) {
    const bool brings_gems = random().range(0, 100) < caravan_gem_chance;
    const int bonus = get_mocknum()[ranch_cows] >= cows_for_double_pay ? 2 : 1;
    // In round 10, two cows make this 2 * 10 * 50 = 1000 gold. The same bonus doubles the gems.
    Gamm->gold += double(bonus) * Gamm->round * caravan_gold_per_round;
    if (brings_gems) Gamm->Stay_gem(random().range(1, 3) * bonus);
    horse_on[trader]->Idle();
}

void Citizen_Manager::Text_reset() {
    hide_all(gold_text);
}
