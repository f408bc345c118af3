/*
 * Builds the islands menu, with a tab for each guard, and the three purchase dialogs that go with
 * it. An offer's button tells `New_island` which island or guard is meant. The dialog's buy button
 * then calls a method without arguments, so `New_island` has to remember that choice in between.
 * It also receives pointers to the windows and texts, through which it can show how things stand.
 */
#include <fmt/format.h>

#include "content/expansion/islands.h"
#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "kingdom/expansion/island_offers.h"
#include "scenes/expansion/expansion.h"
#include "scenes/hud/hud.h"
#include "ui/frame.h"
#include "ui/live_view.h"
#include "ui/panels.h"

using namespace theme;

namespace {

// What one tab shows. The pictures and icons are held by reference, so they must live as long as
// the table.
struct GuardPage {
    const char* name;
    Words tab, island_name, guard_name, link_name;
    Island_slot island;
    const Icon &icon, &link_icon;
    const Model &island_look, &guard_look;
};

// The position in this table is the guard's number: it also selects the entry of `guard_offers`
// and the tab. Four guards share three islands, as stone and bunker both name `island_stone`.
const GuardPage pages[]{
    {"fire",
     {"불", "Fire"},
     {"불의 섬", "Fire Island"},
     {"불의 정령", "Fire Elemental"},
     {"불의 타워 연계", "Fire Tower Link"},
     island_fire,
     icons::fire,
     icons::fire,
     models::fire_island,
     models::fire_elemental},
    {"ice",
     {"얼음", "Ice"},
     {"얼음 섬", "Ice Island"},
     {"얼음 정령", "Ice Elemental"},
     {"얼음 타워 연계", "Ice Tower Link"},
     island_ice,
     icons::ice,
     icons::ice,
     models::ice_island,
     models::ice_elemental},
    {"stone",
     {"돌", "Stone"},
     {"돌의 섬", "Stone Island"},
     {"돌 정령", "Stone Elemental"},
     {"투석기 연계", "Catapult Link"},
     island_stone,
     icons::earth,
     icons::earth,
     models::stone_island,
     models::stone_elemental},
    {"bunker",
     {"벙커", "Bunker"},
     {"돌의 섬", "Stone Island"},
     {"벙커", "Bunker"},
     {"궁수 연계", "Archer Link"},
     island_stone,
     icons::tower,
     icons::bow,
     models::stone_island,
     models::armed_bunker},
};

/// What is held of something, over what is needed.
void add_need(Widget& row, Artwork icon, const int& held, int needed) {
    // `held` is watched by reference long after this returns, so it must be a lasting variable
    // such as a field of `GameManger`, never a temporary.
    Text& need = add_price(row, "need", icon, "", styles::body.sized(32), sized(fit, 48));
    watch(
        need, [&held] { return held; },
        [&need, needed](int count) {
            need.set(fmt::format("{}/{}", count, needed));
            // Holding exactly enough counts as good: 5/5 is good, 4/5 is bad.
            need.style.colour = count < needed ? colours::bad : colours::good;
        });
}

/// Returns the line under its title.
Text& add_offer(Widget& page, std::string name, Artwork picture, const Words& title, const IslandPrice& price,
                const Words& verb, Action open) {
    Scene& scene = page.scene();
    const auto& game = scene.sole<GameManger>();
    Image& card = add_card(page, std::move(name));
    add_heading(card, "title", title.in(scene)).style = styles::heading.sized(38).one_line();
    add_portrait(card, "picture", picture, sized(220, 220));
    Text& status = add_heading(card, "status");
    Widget& needs = add_column(card, "needs", {});
    needs.flow.gap = 0;
    add_need(needs, icons::gem, game.gem, price.gems);
    // Materials that are not needed get no row, whereas gems get one even when the price is 0.
    for (const auto [slot, count] : price.materials)
        if (count > 0) add_need(needs, icons::material(slot), game.item_material[slot], count);
    // Takes a copy of `open`, because the button outlives this call, and plays the sound before
    // the window opens.
    const auto act = [&screen = scene.sole<frame>(), open] {
        screen.SoundUi(Sound_clip::window_open);
        open();
    };
    add_button(card, "open", verb.in(scene), Tone::purple, act, tall(96));
    return status;
}

void fill_page(New_island& islands, Widget& page, int guard) {
    const GuardPage& look = pages[guard];
    const GuardOffer& offer = guard_offers[guard];
    Widget& cards = add_row(page, "cards", {});
    Text& owned = add_offer(cards, "island", look.island_look, look.island_name, island_offers[look.island].price,
                            {"생성", "Create"}, [&islands, &look] { islands.island_creates(look.island); });
    // Of the three status lines only this one is kept up to date here, from whether the island is
    // shown. Stone and bunker watch the same island, so creating it turns both their lines to 1/1.
    watch(
        owned, [&island = *islands.Island[look.island]] { return island.shown(); },
        [&owned](bool there) { owned.set(there ? "1/1" : "0/1"); });
    // This status line and the next are handed over by guard number, for `New_island` to write.
    // The buttons capture `guard` by value since the parameter is gone by the time they are
    // pressed.
    islands.elemental_text_create[guard] =
        &add_offer(cards, "guard", look.guard_look, look.guard_name, offer.price(),
                   guard == guard_bunker ? Words{"건설", "Build"} : Words{"소환", "Summon"},
                   [&islands, guard] { islands.create_ele(guard); });
    islands.elemental_text[guard] =
        &add_offer(cards, "link", look.link_icon, look.link_name, offer.link_price(), {"강화", "Upgrade"},
                   [&islands, guard] { islands.open_upgrade_window(guard); });
}

/// It stays open after a purchase, to tell how that went, and closes with the menu.
Dialog& add_purchase_window(Window& menu, std::string name, const Words& title, Action buy) {
    Scene& scene = menu.scene();
    Dialog& dialog = add_dialog(scene, std::move(name), title.in(scene));
    dialog.add_choice("back", scene.tr("닫기", "Close"), Tone::wood);
    // Added straight to the row of buttons and not as a choice, in keeping with a dialog that
    // stays open after a purchase.
    add_button(*dialog.buttons, "buy", scene.tr("구매", "Buy"), Tone::purple, std::move(buy));
    watch(
        dialog, [&menu] { return menu.shown(); }, [&dialog](bool menu_open) { dialog.set_shown(menu_open); });
    return dialog;
}

}  // namespace

void build_island_windows(New_island& islands) {
    Scene& scene = islands.scene();
    const char* title = scene.tr("하늘 섬", "Islands");
    Window& menu = add_panel_window(scene, "islands", {.title = title, .icon = icons::earth});
    // `up_window` and `Menu_` are still unset at this point. That does no harm, as the action runs
    // only on a press, after the menu has been built.
    add_stop_button(scene, layout::Panel::islands, "open_islands", icons::earth, title,
                    [&islands, &menu, &panels = scene.sole<Panels>()] {
                        panels.open(menu.object());
                        islands.open_window();
                    });
    islands.up_window = menu.object();

    std::vector<Tabs::Tab> tabs;
    // Tabs are added in the order of `pages`, so the number passed to `open_menu` is also the
    // guard's number.
    for (const GuardPage& page : pages) tabs.push_back({page.name, page.tab.in(scene), page.icon});
    islands.Menu_ = add_tabs(menu.body(), "tabs", tabs, [&islands](int tab) { islands.open_menu(tab); });
    // `Menu_` must be set before this, because the pages are added through it. `guard_kind_count`
    // may not exceed the length of `pages`.
    for (int guard = 0; guard < guard_kind_count; ++guard)
        fill_page(islands, islands.Menu_->add_page(menu.body(), fmt::format("{}_page", pages[guard].name)), guard);

    // Each of the three dialogs gives `New_island` its object, to show or hide, and its message,
    // to fill in. The title is fixed, so only the message can say which island or guard is being
    // bought.
    Dialog& island = add_purchase_window(menu, "island_purchase", {"섬 생성", "New Island"},
                                         [&islands] { islands.noAliance_island(); });
    islands.create_island = island.object();
    islands.create_island_text = island.message;
    Dialog& guard = add_purchase_window(menu, "guard_purchase", {"수호자", "Guard"}, [&islands] { islands.create(); });
    islands.create_window = guard.object();
    islands.create_window_text = guard.message;
    Dialog& link = add_purchase_window(menu, "link_purchase", {"연계", "Link"}, [&islands] { islands.set_ele_up(); });
    islands.ups_window = link.object();
    islands.up_window_text = link.message;
}
