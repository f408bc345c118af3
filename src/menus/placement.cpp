/*
 * Runs the placement window, where towers and squads are put on slots. OpenPlaceList opens, turns
 * or closes it, and SetPList makes the cards. During a drag, Place notes the slot and Setplace
 * drops the card there. PlaceList keeps no copy of what stands where: kind_on refers straight into
 * the player's state, picked by Placepage, so Placepage must be right before slots or cards are
 * drawn.
 */
#include "menus/placement.h"

#include "battle/defences/defences.h"
#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "menus/drag_drop.h"
#include "menus/menu_manners.h"
#include "ui/frame.h"
#include "ui/str_info.h"

namespace {

// In `StrInfo::confir_text`.
constexpr int not_hired_text = 0;
constexpr int on_the_wall_text = 1;

Upgrade_tab tab_of(int page) {
    return page == page_towers ? tab_towers : tab_squads;
}

// The squad's own refusals come before the slot test, so a squad that is not hired explains itself
// even when dropped beside the slots. The bonus slot needs the equipped cup, and the tutorial is
// asked last.
void drop_squad(GameManger& game, PlaceList& list, int kind, int slot) {
    const auto refuse = [&](int text) {
        list.confir_item->open(StrInfo::confir_text(text, game.scene().korean ? 0 : 1));
    };
    if (game.unit_population_up[kind] == 0) return refuse(not_hired_text);
    if (kind == minimi_archer) return refuse(on_the_wall_text);
    if (slot == PlaceList::no_slot) return;
    if (slot == bonus_unit_slot && !game.cup_equipped())
        return list.Glow_confirm[game.item_return(equip_glorious_cup) == 0 ? 0 : 1]->show();
    if (tutorial_admits(game, step_place_squad)) list.put(slot, kind);
}

}  // namespace

void GameManger::OpenPlaceList(int page) {
    if (!tutorial_admits(*this, step_open_placement) && !tutorial_admits(*this, step_open_squads, page == page_squads))
        return;
    CloseList(keep_placement);
    BGMcontrol->CloseCanvas();

    auto& list = scene().sole<PlaceList>();
    // A hidden window opens on the towers whatever page was asked for. Asking for squads three
    // times thus opens towers, turns to squads, then closes, because the third request names the
    // page already open.
    if (!list.shown()) page = page_towers;
    if (page == no_page || page == Placepage) {
        list.close();
        return announce_closing(*this);
    }
    announce_opening(*this);
    // Without the cup the bonus squad is taken out of the state itself, before the slots are drawn
    // from it.
    if (!cup_equipped()) bonus_farminfo = empty_slot;
    // This sets Placepage and empties the card list. SetPList and draw_slot depend on both, so it
    // must come first.
    list.turn_to(page);
    SetPList(page);
    for (int slot = 0; slot < std::ssize(list.slots()); ++slot) list.draw_slot(slot, SlotPanel::Figures::shortened);
}

void GameManger::SetPList(int page) {
    auto& list = scene().sole<PlaceList>();
    // The subjects live only as long as this loop, so a card must not keep a reference to its
    // subject.
    for (const Subject& subject : Subject::offered(*this, tab_of(page)))
        if (!subject.is_castle()) list.PlaceItemList.push_back(&list.PlaceItemObject(subject));
    list.hide_placed_cards();
}

// One number serves both pages: a slot beyond a page's count becomes no_slot there. Passing
// no_slot clears both.
void GameManger::Place(int slot) {
    auto& list = scene().sole<PlaceList>();
    list.towerplace = slot < tower_slot_count ? slot : PlaceList::no_slot;
    list.unitplace = slot < unit_slot_count ? slot : PlaceList::no_slot;
}

void GameManger::Setplace(int index) {
    auto& list = scene().sole<PlaceList>();
    if (Placepage == page_squads) drop_squad(*this, list, index, list.unitplace);
    if (Placepage == page_towers && list.towerplace != PlaceList::no_slot && tutorial_admits(*this, step_place_tower))
        list.put(list.towerplace, kind_of_tower(index));
    // The slot is forgotten after each drop, so a later drop needs a new call of Place to land
    // anywhere.
    Place(PlaceList::no_slot);
}

void GameManger::Closeplace(int slot) {
    auto& list = scene().sole<PlaceList>();
    // The no_page test is needed because slots() answers with the unit slots for every page but
    // the towers.
    if (in_tutorial() || Placepage == no_page || slot >= std::ssize(list.slots())) return;
    if (list.kind_on(slot) != empty_slot) list.put(slot, empty_slot);
}

void PlaceList::turn_to(int page) {
    clear_cards();
    gameManger->Placepage = page;
    PlaceTap->select(page);
    show();
}

void PlaceList::close() {
    clear_cards();
    gameManger->Placepage = no_page;
    hide();
}

// PlaceItemList holds bare pointers to the cards in PlaceContent, so the two are emptied together.
// The noted slots go too, since they were meant for the old page.
void PlaceList::clear_cards() {
    towerplace = unitplace = no_slot;
    PlaceItemList.clear();
    PlaceContent->clear();
    PlaceContent->scroll_to_start();
}

std::span<SlotPanel* const> PlaceList::slots() const {
    if (gameManger->Placepage == page_towers) return Placetower;
    return Placeunit;
}

int& PlaceList::kind_on(int slot) const {
    if (gameManger->Placepage == page_towers) return gameManger->towerinfo[slot];
    return slot == bonus_unit_slot ? gameManger->bonus_farminfo : gameManger->farminfo[slot];
}

int PlaceList::index_of(int kind) const {
    return gameManger->Placepage == page_towers ? index_of_tower(kind) : kind;
}

// The state is written first because all the drawing below reads it back. Nothing here looks for
// the kind on another slot; hiding the cards of placed kinds is what keeps one from being dropped
// twice. If squad 3 replaces squad 2, card 3 disappears and card 2 returns.
void PlaceList::put(int slot, int kind) {
    gameManger->BGMcontrol->SoundUi(Sound_clip::window_close);
    kind_on(slot) = kind;
    draw_slot(slot, SlotPanel::Figures::whole);
    slots()[slot]->celebrate();
    hide_placed_cards();
    scene().sole<Defences>().dress();
}

void PlaceList::draw_slot(int slot, SlotPanel::Figures figures) {
    SlotPanel& panel = *slots()[slot];
    if (kind_on(slot) == empty_slot) return panel.empty();
    panel.fill({*gameManger, tab_of(gameManger->Placepage), index_of(kind_on(slot))}, gameManger->Language, figures);
}

void PlaceList::hide_placed_cards() {
    for (DragDrop* card : PlaceItemList) {
        bool placed = false;
        for (int slot = 0; slot < std::ssize(slots()); ++slot) placed |= index_of(kind_on(slot)) == card->index;
        card->set_shown(!placed);
    }
}
