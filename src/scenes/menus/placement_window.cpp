/*
 * Puts together the window in which cards are dragged onto tower and unit slots.
 * build_placement_window adds a PlaceList to the window and fills it with pointers to the tabs,
 * the slots, the card grid and the refusal notices. No card is made at that point: the list
 * receives a callback that makes one for a subject on demand. Each slot carries a vacant and an
 * occupied look, and watches keep its skin and its corner mark in step with the game.
 */
#include "core/game_manger.h"
#include "menus/drag_drop.h"
#include "menus/placement.h"
#include "scenes/hud/hud.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menus.h"
#include "ui/live_view.h"

using namespace theme;

namespace {

/// To the right, so that the wall stays in sight and a tower is seen to go up.
constexpr Spot window_spot = at(Anchor::right, {14, 0}, {1110, 1056});
constexpr int cards_in_a_line = 5;
constexpr float card_height = 160;
constexpr float slot_height = 346;

// Adds a PlaceItemObj to the column's own object and points it at a portrait, its stars and a name
// line. All of them are blank until write is called, which add_place_card does at once and
// add_occupied_look leaves to later code.
PlaceItemObj& add_picture(Widget& column, Spot portrait, float star_size, float name_size) {
    auto& picture = column.object().add<PlaceItemObj>();
    picture.obj = add_portrait(column, "portrait", {}, portrait);
    picture.Star = add_foot_stars(*picture.obj, star_size);
    picture.name = add_label(column, "name", "", styles::body.sized(name_size).one_line(), tall(name_size * 1.3f));
    return picture;
}

/// Named for what it places: "card_1" is the stone tower, or the shield squad.
DragDrop& add_place_card(Widget& list, const Subject& subject, int language) {
    Image& card = add_card(list, numbered("card", subject.index), tall(card_height));
    card.padding = {6, 6, 6, 8};
    card.flow.gap = 5;
    PlaceItemObj& picture = add_picture(card, {}, 32, 26);
    picture.write(subject, language);
    // The DragDrop sits on the card, but is also given the portrait and the index of the subject
    // it places.
    return card.object().add<DragDrop>(subject.index, *picture.obj);
}

void add_occupied_look(Widget& card, SlotPanel& panel, int slot, GameManger& game) {
    Widget& look = add_group(card, "occupied");
    // Hidden from the start, so a new slot shows its vacant look alone.
    look.hide();
    panel.occupied = look;
    Widget& column = add_column(look, "occupant", Spot{});
    column.flow.gap = 2;
    panel.picture = add_picture(column, {{stretch, 140}, Anchor::centre, {}, {0, 0, 0, 8}}, 40, 30);
    panel.up = add_level_tag(column, sized(fit, 36));
    panel.dmg = add_damage(column, inset({14, 0}));
    panel.hp = add_health(column, inset({14, 0}));
    // Hangs on the look and not on the column: it disappears together with the occupant, yet takes
    // no room in the column's flow. The slot number is captured by value, since the handler
    // outlives this call.
    Button& button = add_icon_button(
        look, numbered("remove", slot), icons::minus, Tone::red, [&game, slot] { game.Closeplace(slot); },
        at(Anchor::top_right, {-20, -20}, {touch_size, touch_size}));
    button.padding = {18, 14, 18, 22};
}

/// A hollow while it is vacant, a card once it is occupied, and lit while the finger is over it.
SlotPanel& add_slot(Widget& row, std::string_view name, int slot, PlaceList& list, GameManger& game) {
    Image& card = add_card(row, numbered(name, slot));
    // Puts the default flow in place of the card's own, as the two looks take turns on the same
    // card.
    card.flow = {};
    card.padding = {12, 12, 12, 16};
    card.object().add<DropZone>(slot);
    auto& panel = card.object().add<SlotPanel>();

    Widget& vacant = add_column(card, "vacant");
    panel.vacant = vacant;
    add_icon(vacant, "icon", icons::plus, sized(110, 110)).opacity = 0.55f;
    // Slots count from 0 in the code and from 1 on screen, so slot 0 reads "Slot 1".
    add_label(vacant, "caption", game.tr("자리 ", "Slot ") + std::to_string(slot + 1),
              styles::body.coloured(colours::faint_ink));
    add_occupied_look(card, panel, slot, game);

    // The skin depends on two facts, so both are watched as one pair and a change in either
    // redraws the card. Being pointed at wins: (true, true) gives chosen_card, (false, true) card
    // and (false, false) well. Tower and unit slots both number from 0 and compare with the same
    // towerplace.
    watch(
        card, [&list, &panel, slot] { return std::pair(list.towerplace == slot, panel.occupied->shown()); },
        [&card](std::pair<bool, bool> state) {
            const auto [pointed_at, occupied] = state;
            card.skin = pointed_at ? skins::chosen_card : occupied ? skins::card : skins::well;
        });
    return panel;
}

Widget& add_corner_mark(SlotPanel& panel, std::string name, std::string_view text, Artwork icon) {
    Text& mark = add_badge(panel.object().need<Widget>(), std::move(name), text, Tone::gold,
                           at(Anchor::top_left, {-6, -6}, {fit, 48}));
    mark.icon = icon;
    // Returns the badge around the text, so that showing or hiding it takes the ground and the
    // icon along.
    return *mark.parent();
}

void add_tower_slots(Widget& row, PlaceList& list, GameManger& game) {
    for (int slot = 0; slot < tower_slot_count; ++slot) {
        SlotPanel& panel = add_slot(row, "tower_slot", slot, list, game);
        list.Placetower[slot] = &panel;
        show_while(add_corner_mark(panel, "twin", "×2", {}), [&game, slot] { return game.has_second_copy(slot); });
    }
}

void add_unit_slots(Widget& row, PlaceList& list, GameManger& game) {
    for (int slot = 0; slot < unit_slot_count; ++slot)
        list.Placeunit[slot] = &add_slot(row, "unit_slot", slot, list, game);

    // Has to follow the loop above, which fills Placeunit.
    SlotPanel& bonus = *list.Placeunit[bonus_unit_slot];
    Widget& Place_unit_bonus = add_corner_mark(bonus, "bonus", game.tr("보너스", "Bonus"), icons::trophy);
    // Found by the name that add_slot gives it; renaming the icon there breaks this lookup.
    Image& icon = bonus.vacant->object().find("icon")->need<Image>();
    Text& need =
        add_price(*bonus.vacant, "need", icons::trophy, game.tr("영광의 잔 필요", "Needs the cup"), styles::small);
    // One flag drives three widgets. With the cup equipped the bonus mark shows, the line about
    // the cup goes and the icon is a plus; without it the mark goes, the line returns and the icon
    // is a lock. The line sits in the vacant column, so it is hidden whenever that column is.
    watch(
        row, [&game] { return game.cup_equipped(); },
        [&Place_unit_bonus, &icon, &need](bool open) {
            Place_unit_bonus.set_shown(open);
            need.set_shown(!open);
            icon.artwork = open ? icons::plus : icons::lock;
        });
}

void add_refusals(PlaceList& list, GameManger& game) {
    list.confir_item = add_menu_notice(game, "placement_refusal");
    // Told apart by position: 0 is for a cup not yet made, 1 for a cup that is not equipped. Keep
    // the order when adding to them.
    list.Glow_confirm = {
        &add_menu_notice(game, "cup_missing",
                         game.tr("이 자리에는 영광의 잔이 필요합니다.\n왕국에서 잔을 제작하세요.",
                                 "This slot needs the glorious cup.\nCreate one in your kingdom.")),
        &add_menu_notice(game, "cup_not_equipped",
                         game.tr("강화 창의 아이템 탭에서\n영광의 잔을 장착하세요.",
                                 "Equip the glorious cup first,\non the item tab of the upgrade window."))};
}

}  // namespace

void build_placement_window(GameManger& game) {
    Window& window = add_window(windows(game.scene()), "place_list",
                                {.title = game.tr("배치", "Placement"),
                                 .icon = icons::tower,
                                 .spot = window_spot,
                                 .on_close = [&game] { game.OpenPlaceList(no_page); },
                                 .modal = false});
    keep_clear_of(game.scene(), window);
    auto& list = window.object().add<PlaceList>();
    Widget& body = window.body();
    body.flow.gap = 12;

    Tabs& tabs = add_tabs(
        body, "tabs",
        {{"towers", game.tr("타워", "Towers"), icons::tower}, {"squads", game.tr("미니미", "Minimi"), icons::helmet}});
    // The strip is set from game.Placepage, read after the call, and not from the page that was
    // asked for. That way the lit tab matches the page the game has really opened.
    tabs.on_pick = [&game, &tabs](int page) {
        game.OpenPlaceList(page);
        tabs.select(game.Placepage);  // The tutorial may have refused.
    };
    list.PlaceTap = tabs;
    Widget& PlaceTower = add_row(body, "tower_slots", tall(slot_height));
    Widget& PlaceUnit = add_row(body, "unit_slots", tall(slot_height));
    // Matched to the tabs by position, so towers come first here as they do in the tab list above.
    tabs.pages = {&PlaceTower, &PlaceUnit};
    add_tower_slots(PlaceTower, list, game);
    add_unit_slots(PlaceUnit, list, game);

    add_price(body, "hint", icons::hand, game.tr("카드를 자리로 끌어다 놓으세요.", "Drag a card onto a slot."),
              styles::small, tall(36));
    list.PlaceContent = add_grid_list(body, "cards", cards_in_a_line);
    list.PlaceContent->padding = 12;
    list.PlaceContent->flow.gap = 8;
    // Runs long after this function has returned, so it holds references to the game and the list
    // and no locals. PlaceContent and Language are read at each call: a card is written in the
    // language that is set when it is made.
    list.PlaceItemObject = [&game, &list](const Subject& subject) -> DragDrop& {
        return add_place_card(*list.PlaceContent, subject, game.Language);
    };
    add_refusals(list, game);
}
