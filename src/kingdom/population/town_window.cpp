/*
 * Turns the town panel's request numbers into actions. One number carries both the kind of request
 * and its argument, so a purchase or a page is found by subtracting the base of its range.
 */
#include "kingdom/population/town_window.h"

#include "content/theme/controls.h"
#include "kingdom/population/citizen_manager.h"
#include "platform/scene/scene.h"
#include "ui/frame.h"
#include "ui/panels.h"
#include "ui/tutorial_manger.h"

namespace {

/// By `Town_slot`.
constexpr std::array purchases{&Citizen_Manager::Citizen_incre, &Citizen_Manager::pig_incre,
                               &Citizen_Manager::chick_incre,   &Citizen_Manager::smith_incre,
                               &Citizen_Manager::trader_incre,  &Citizen_Manager::marketer_incre};

}  // namespace

void frame::Kingdom_Town(int request) {
    auto& ledger = scene().sole<Citizen_Manager>();
    auto& window = scene().sole<TownWindow>();
    auto& tutorial = scene().sole<tutorialManger>();
    const auto turn_to = [&](int page) {
        window.tabs->select(page);
        // The ledger counts pages from 1: `townsfolk_page`, 0 here, reaches it as 1.
        ledger.Citizen_set(page + 1);
    };

    // Both differences are taken before the request is known. Request 4 gives slot 1 and page -5,
    // so only the purchase branch accepts it. The six slots fill 3 to 8, right up to `show_page`;
    // a seventh would collide with the first page.
    const int slot = request - TownWindow::buy, page = request - TownWindow::show_page;
    if (request == TownWindow::open) {
        turn_to(TownWindow::townsfolk_page);
        panels->open(window.object());
        tutorial.complete(step_open_town);
    } else if (request == TownWindow::close) {
        panels->close();
    } else if (slot >= 0 && slot < town_slot_count) {
        SoundUi(slot == town_traders ? Sound_clip::upgrade : Sound_clip::buy);
        (ledger.*purchases[slot])();
    } else if (page >= 0 && page <= TownWindow::slime_page) {
        SoundUi(Sound_clip::window_open);
        turn_to(page);
        if (page == TownWindow::workers_page) tutorial.complete(step_open_workers);
    }
}
