#pragma once

#include <array>

#include "core/kinds.h"
#include "platform/scene/component.h"

class Button;
class GameManger;
class Image;
class Iteminfo;
class Text;
class Widget;

/// The item page of the upgrade window. Its three buttons act on the item that was last pointed at.
class Item_script : public Component {
public:
    static constexpr int no_item = -1;

    Sole<GameManger> GM;
    std::array<Iteminfo*, item_count> image{};
    Required<Text> Item_t;  ///< The description.
    Required<Button> select, select2, buy;
    int index = no_item;

    /// Points at an `Item_index`: shows its description, and the buttons that suit it.
    void set_index(int item);
    /// Draws every picture, mark and level as the state has them.
    void setting_itemOn();

    void Select();
    void Select2();
    void Buy();

private:
    bool fits_a_slot() const { return index >= first_equip_item && index < first_equip_item + int(slotted_item_count); }
    int equip_item() const { return index - first_equip_item; }
    void show_buy_button();
};

/// The picture of one item, which is dark until the item is open or owned.
class Iteminfo : public Component {
public:
    Iteminfo(Item_script& page, int index) : I_script(page), index(index) {}

    Item_script& I_script;
    const int index;  ///< An `Item_index`.
    Required<Image> picture;
    Required<Text> level;            ///< On a badge, which passive items hide.
    std::array<Widget*, 2> marks{};  ///< By item slot.

private:
    void on_wire() override;
};
