#pragma once

#include <array>

#include "core/kinds.h"
#include "menus/slot_panel.h"

class DragDrop;
class GameManger;
class ScrollView;
namespace theme {
class Dialog;
class Tabs;
}  // namespace theme

/// The values of `GameManger::Placepage`.
enum Place_page : int { no_page = -1, page_towers, page_squads };

/// The placement window: the slots of the open page, and a card for each tower or squad that stands on none of them.
/// It sits on the window's object. Slots and cards are redrawn from the state, so they cannot disagree with it.
class PlaceList : public Component {
public:
    static constexpr int no_slot = -1;

    Required<theme::Tabs> PlaceTap;  ///< Its pages hold the slots.
    Required<ScrollView> PlaceContent;
    std::array<SlotPanel*, tower_slot_count> Placetower{};
    std::array<SlotPanel*, unit_slot_count> Placeunit{};
    /// Makes a card in `PlaceContent`.
    std::function<DragDrop&(const Subject&)> PlaceItemObject;

    /// Why the bonus slot refuses: the cup is not owned, or not equipped.
    std::array<theme::Dialog*, 2> Glow_confirm{};
    Required<theme::Dialog> confir_item;

    std::vector<DragDrop*> PlaceItemList;
    /// The slot of each page that the finger is over.
    int towerplace = no_slot;
    int unitplace = no_slot;

    /// Shows the window on a `Place_page`, with no cards yet.
    void turn_to(int page);
    void close();

    /// The slots of the open page.
    std::span<SlotPanel* const> slots() const;
    /// What a slot of the open page holds: a `Tower_kind`, a `Minimi_kind` or `empty_slot`.
    int& kind_on(int slot) const;
    /// Puts a kind, or nothing, on a slot of the open page, and shows it here and on the field.
    void put(int slot, int kind);
    void draw_slot(int slot, SlotPanel::Figures figures);
    void hide_placed_cards();

private:
    void clear_cards();
    /// The index by which cards and subjects know a kind of the open page.
    int index_of(int kind) const;

    Sole<GameManger> gameManger;
};
