/*
 * Runs the item page. Pointing at a picture calls `set_index`, and the three buttons then act on
 * that `index`. Slotted items are numbered on their own from `first_equip_item`, so the page
 * converts with `equip_item` and checks `fits_a_slot` before each action. Every action ends in
 * `setting_itemOn`, which redraws the page from the game's state, whether or not the action
 * succeeded.
 */
#include "menus/items.h"

#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "menus/upgrade_list.h"
#include "ui/frame.h"
#include "ui/str_info.h"

namespace {

constexpr int gems_per_item_level = 500;
constexpr float unowned_opacity = 0.35f;

/// Puts an item into an item slot, taking it out of the other one. An item that is there already, or is not owned,
/// leaves the slot empty. Whatever comes of it, the bonus squad stands down.
bool choose_item(PlayerState& state, int slot, int item) {
    state.bonus_farminfo = empty_slot;
    // Choosing the item that the slot already holds makes this false, which is how a second press
    // takes it out.
    const bool goes_in = state.Newiteminfo[item] > 0 && state.select_item[slot] != item;
    // Must come before the slot is written, or it would erase the new entry as well. With items 3
    // and 5 in the slots, putting 5 into slot 0 first empties slot 1, then replaces the 3, leaving
    // 5 and an empty slot.
    if (goes_in) std::ranges::replace(state.select_item, item, empty_slot);
    state.select_item[slot] = goes_in ? item : empty_slot;
    return goes_in;
}

}  // namespace

void GameManger::OpenItem() {
    scene().sole<UpgradeList>().ItemWindwo->show();
    scene().sole<Item_script>().setting_itemOn();
}

void GameManger::SetIteminfo(int item) {
    // Tested first because `no_item` is -1 and must not be used as an index into `iteminfo`.
    const bool is_none = item == Item_script::no_item;
    scene().sole<Item_script>().Item_t->set(is_none ? "" : StrInfo::getItemInfo(item, Language, int(iteminfo[item])));
}

bool GameManger::select_items(int equip_item) {
    return choose_item(*this, 0, equip_item);
}

bool GameManger::select_items2(int equip_item) {
    return choose_item(*this, 1, equip_item);
}

void GameManger::item_up(int equip_item) {
    int& level = Newiteminfo[equip_item];
    if (equip_item == equip_glorious_cup && level >= top_cup_level) return;
    // The price follows the present level: going from 2 to 3 costs 1000 gems. The level rises only
    // once the gems are spent.
    if (!spend_gems(level * gems_per_item_level)) return;
    BGMcontrol->SoundUi(Sound_clip::upgrade);
    ++level;
}

void Item_script::set_index(int item) {
    index = item;
    GM->SetIteminfo(item);
    if (!fits_a_slot() || GM->item_return(equip_item()) > 0) {
        select->set_shown(fits_a_slot());
        select2->set_shown(fits_a_slot());
    }
    setting_itemOn();
}

void Item_script::setting_itemOn() {
    for (Iteminfo* item : image) {
        // Negative for the passive items, which come before the slotted ones. Such a value is no
        // index, so each use of `equip` below is guarded by `passive`.
        const int equip = item->index - first_equip_item;
        const bool passive = equip < 0;
        // The two kinds count differently: a passive item is lit from 2 upwards, a slotted one
        // from 1.
        const bool lit = passive ? GM->iteminfo[item->index] > 1 : GM->item_return(equip) > 0;
        item->picture->colour = lit ? theme::colours::white : theme::colours::locked;
        item->object().need<Image>().skin = item->index == index ? theme::skins::chosen_card : theme::skins::card;
        item->level->parent()->set_shown(!passive);
        item->level->parent()->opacity = lit ? 1 : unowned_opacity;
        if (!passive) item->level->set(std::to_string(GM->item_return(equip)));
        for (int slot = 0; slot < std::ssize(item->marks); ++slot)
            item->marks[slot]->set_shown(!passive && GM->select_item[slot] == equip);
    }
    show_buy_button();
}

/// Never for an item that is not owned: its first level would be free.
void Item_script::show_buy_button() {
    // A passive item, or none at all, counts as level 0 and so hides the button.
    const int level = fits_a_slot() ? GM->item_return(equip_item()) : 0;
    buy->set_shown(level > 0 && level < Rules::top_cup_level);
    if (buy->shown()) buy->price->set(std::to_string(level * gems_per_item_level));
}

void Item_script::Select() {
    if (fits_a_slot()) GM->select_items(equip_item());
    setting_itemOn();
}

void Item_script::Select2() {
    if (fits_a_slot()) GM->select_items2(equip_item());
    setting_itemOn();
}

void Item_script::Buy() {
    if (fits_a_slot()) GM->item_up(equip_item());
    setting_itemOn();
}

// Entering is enough to choose an item; no press is needed.
void Iteminfo::on_wire() {
    object().need<Widget>().on(Gesture::enter, [this](Vec2) { I_script.set_index(index); });
}
