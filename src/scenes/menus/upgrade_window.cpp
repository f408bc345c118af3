/*
 * Builds the upgrade window: a strip of side tabs, a frame with the bulk-size tabs and a help
 * button, and one page holding the list, the items and the materials. The UpgradeList added to the
 * window's own object is the meeting point, as the helpers store in it the widgets they make.
 * Clicks go out to GameManger, and what it then holds decides what is shown. The rows are built
 * last, when the list and both pages they may need are already stored.
 */
#include <fmt/format.h>

#include "core/game_manger.h"
#include "menus/upgrade_list.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menus.h"
#include "ui/live_view.h"

using namespace theme;

namespace {

void add_tab_strip(Window& window, UpgradeList& list, GameManger& game) {
    Tabs& tabs = add_side_tabs(window, {{"towers", game.tr("타워", "Towers"), icons::castle},
                                        {"squads", game.tr("미니미", "Minimi"), icons::helmet},
                                        {"heroes", game.tr("영웅", "Heroes"), icons::crown},
                                        {"weapons", game.tr("무기", "Weapons"), icons::sword},
                                        {"items", game.tr("아이템", "Items"), icons::chest},
                                        {"materials", game.tr("재료", "Materials"), icons::crab_shell}});
    tabs.on_pick = [&game, &tabs](int tab) {
        game.OpenUpgradeList(tab);
        // Listpage is read after the call, so the strip marks the page the game has settled on and
        // not the one that was clicked.
        tabs.select(game.Listpage);  // The tutorial may have refused.
    };
    list.UpgradeTap = tabs;
}

void add_title_buttons(Window& window, UpgradeList& list, GameManger& game) {
    std::vector<Tabs::Tab> sizes;
    for (const int size : list.bulk_sizes) sizes.push_back({numbered("size", size), fmt::format("×{}", size)});
    list.Click_100ups_chage = add_tabs(
        window.frame(), "bulk", sizes, [&game](int choice) { game.Click_change_100up(choice); },
        at(Anchor::top_left, {76, 8}, {560, touch_size}));
    add_icon_button(
        window.frame(), "help", icons::question, Tone::blue, [&game] { game.Context_show(); },
        at(Anchor::top_right, {112, 8}, {touch_size, touch_size}));
}

/// Says when the next tower comes, at the end of the list.
void add_next_tower_line(Widget& list, GameManger& game) {
    Text& line = add_price(list, "next_tower", icons::lock, "", styles::body, tall(96));
    watch(
        list,
        [&game] {
            // Finds the first lock above the current round, which needs towerLock in ascending
            // order. With locks at 5, 10 and 20, round 10 gives 20, since an equal entry is passed
            // over.
            const auto next = std::ranges::upper_bound(Rules::towerLock, game.round);
            // Zero stands for "nothing to announce": another tab is open, or the last lock has
            // been passed.
            return game.Listpage == tab_towers && next != Rules::towerLock.end() ? *next : 0;
        },
        [&line](int wave) {
            line.set_shown(wave > 0);
            // The pattern depends on the language and is known only at run time, so it needs
            // fmt::runtime to get past fmt's compile-time check.
            line.set(fmt::format(
                fmt::runtime(line.tr("다음 타워는 {} 웨이브에 열립니다.", "The next tower opens at wave {}.")), wave));
        });
}

}  // namespace

void build_upgrade_window(GameManger& game) {
    Window& window = add_spending_window(
        game.scene(), "upgrades", {.icon = icons::upgrade, .on_close = [&game] { game.OpenUpgradeList(no_tab); }});
    auto& list = window.object().add<UpgradeList>();
    list.upgrade_text = window.title();
    add_tab_strip(window, list, game);
    add_title_buttons(window, list, game);

    Widget& page = add_column(window.body(), "page", Spot{});
    list.UpgradeContent = add_list(page, "list");
    add_next_tower_line(*list.UpgradeContent, game);
    list.ItemWindwo = build_item_page(page);
    list.MaterialWindwo = build_material_page(page);
    build_upgrade_rows(game, list);
}
