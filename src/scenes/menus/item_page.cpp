/*
 * Builds the item page: a grid with one card for each item and, beside it, a details card with the
 * slot and upgrade buttons. Item_script holds the state that ties them together. Each card
 * registers itself there, the details follow its index, and the buttons call its methods.
 */
#include "content/allies/troops.h"
#include "core/game_manger.h"
#include "menus/items.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menus.h"
#include "ui/frame.h"
#include "ui/live_view.h"

using namespace theme;

namespace {

constexpr int columns = 4;

// The list is in the order of item numbers, so 0 gives the tower, 10 the slime and 11 the first
// armed hero. The index isn't checked: item must lie from 0 to item_count - 1, and a new item
// needs its picture at the matching position.
Artwork picture_of(int item) {
    const auto hero = [](int kind) -> Artwork { return models::armed_hero(kind, 2); };
    const Artwork pictures[item_count]{icons::tower,        icons::bow,         icons::arena,       icons::heart,
                                       icons::hammer,       icons::heal,        icons::sword,       icons::trophy,
                                       icons::lightning,    icons::fire,        icons::slime,       hero(minimi_sword),
                                       hero(minimi_shield), hero(minimi_magic), hero(minimi_spear), hero(minimi_gun)};
    return pictures[item];
}

Iteminfo& add_item(Widget& grid, Item_script& page, int item) {
    Image& card = add_card(grid, numbered("item", item));
    card.flow = {};
    card.padding = {12, 10, 12, 14};
    auto& info = card.object().add<Iteminfo>(page, item);
    info.picture = add_icon(card, "picture", picture_of(item), inset(8));
    info.level = add_level_tag(card, at(Anchor::bottom_right, {}, {fit, 40}));
    // Slots count from 0 and the badges from 1, so marks[0] reads "1". All marks have the same
    // corner, so two shown together would cover each other. add_badge returns the label, and its
    // parent is the badge that gets stored.
    for (int slot = 0; slot < std::ssize(info.marks); ++slot)
        info.marks[slot] = add_badge(card, numbered("mark", slot + 1), std::to_string(slot + 1), Tone::green,
                                     at(Anchor::top_left, {}, {56, 56}))
                               .parent();
    return info;
}

void add_details(Widget& parent, Item_script& page) {
    Image& card = add_card(parent, "details", wide(620));
    card.flow.gap = 14;
    Image& portrait = add_portrait(card, "portrait", icons::chest, sized(220, 220), Tone::gold);
    Text& prompt =
        add_label(card, "prompt", card.tr("아이템을 눌러 설명을 보세요.", "Tap an item to see what it does."),
                  styles::body, Spot{});
    page.Item_t = add_label(card, "description", "", styles::body, Spot{});
    // Prompt and description take turns: exactly one of them is shown. With no item chosen the
    // portrait keeps its last picture, because picture_of can be asked for real items only.
    watch(
        card, [&page] { return page.index; },
        [&page, &portrait, &prompt](int item) {
            prompt.set_shown(item == page.no_item);
            page.Item_t->set_shown(item != page.no_item);
            if (item != page.no_item) portrait.artwork = picture_of(item);
        });

    // Turns either select method into a button action that plays the click first. The method
    // pointer is copied into the action, while the page is held by reference.
    const auto pressing = [&page](void (Item_script::*select)()) {
        return [&page, select] {
            page.GM->BGMcontrol->SoundUi(Sound_clip::window_close);
            (page.*select)();
        };
    };
    Widget& slots = add_row(card, "slots", tall(100));
    page.select =
        add_button(slots, "slot_1", card.tr("슬롯 1", "Slot 1"), Tone::green, pressing(&Item_script::Select), {});
    page.select2 =
        add_button(slots, "slot_2", card.tr("슬롯 2", "Slot 2"), Tone::green, pressing(&Item_script::Select2), {});
    page.buy = add_price_button(add_row(card, "upgrade", tall(112)), "buy_item", card.tr("레벨 올리기", "Level up"),
                                icons::gem, [&page] { page.Buy(); }, Tone::purple, {});
    // No item is chosen when the page is built, so there is nothing yet to put in a slot.
    page.select->hide();
    page.select2->hide();
}

}  // namespace

Widget& build_item_page(Widget& parent) {
    Widget& layout = add_row(parent, "item_page", Spot{});
    layout.hide();
    auto& page = layout.object().add<Item_script>();
    Image& grid = add_panel(layout, "grid", skins::well);
    grid.flow = {Flow::grid, 12, Anchor::centre, columns};
    // The position in page.image is the item number, the same one the card was built with.
    for (int item = 0; item < item_count; ++item) page.image[item] = &add_item(grid, page, item);
    add_details(layout, page);
    return layout;
}
