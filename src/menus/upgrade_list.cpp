/*
 * Opens, fills and closes the upgrade window, and repeats purchases while a gold button is held.
 * OpenUpgradeList decides between opening and closing, turn_to clears the old rows and sets up the
 * window, and SetUList then adds a row for each subject on offer. The frame update turns a hold
 * into repeated clicks on GameManger, using an index, a count and a timer that both kinds of
 * button share.
 */
#include "menus/upgrade_list.h"

#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "menus/menu_manners.h"
#include "menus/upgrade_item_obj.h"
#include "ui/frame.h"

namespace {

/// By `Upgrade_tab`: Korean, then English.
constexpr const char* titles[][2]{{"타워?", "Tower?"},  {"미니미?", "Minimi?"}, {"영웅?", "Hero?"},
                                  {"무기?", "Weapon?"}, {"아이템?", "Item?"},   {"재료?", "Material?"}};

// A held button repeats whenever its timer passes `repeat_time`. Each repeat restarts the timer a little further on,
// until that would be past the end; from then on it restarts at the button's steady value.
constexpr float repeat_time = 1;
// The first repeat restarts the timer at about 0.858, leaving a wait of some 0.14 s. The 19th
// gives about 0.996, and the 20th would pass 1, so the steady value takes over there.
constexpr float first_restart = 0.85f;
constexpr float repeats_per_second_gained = 130;
constexpr float steady_level_restart = 0.95f;
// Leaves 0.01 s to wait, less than a frame at 60 frames a second, so a held bulk button then fires
// on every frame at that rate.
constexpr float steady_bulk_restart = 0.99f;

}  // namespace

void GameManger::OpenUpgradeList(int tab) {
    auto& list = scene().sole<UpgradeList>();
    // Comes before the tutorial check, so a hold ends even when the request is refused.
    list.end_holds();
    if (!tutorial_admits(*this, step_open_upgrades) && !tutorial_admits(*this, step_open_heroes, tab == tab_heroes))
        return;
    CloseList(keep_upgrades);
    BGMcontrol->CloseCanvas();

    // A hidden window opens on the towers, whatever tab was asked for. In a visible one, asking
    // for the tab already open closes it.
    if (!list.shown()) tab = tab_towers;
    if (tab == no_tab || tab == Listpage) {
        list.close();
        return announce_closing(*this);
    }
    announce_opening(*this);
    list.turn_to(tab);
    if (tab == tab_items) return OpenItem();
    if (tab == tab_materials) return OpenMaterial();
    SetUList(tab);
}

// Appends to the rows already there, so turn_to must have cleared the list first. The list's size
// before each push serves as the sibling index, which keeps the rows in the order offered.
void GameManger::SetUList(int tab) {
    auto& list = scene().sole<UpgradeList>();
    for (const Subject& subject : Subject::offered(*this, tab)) {
        UpgradeItemObj& row = list.UpgradeItemObject(subject);
        row.object().set_sibling_index(int(list.UpgradeItemList.size()));
        row.write(Language, Occasion::listed);
        list.UpgradeItemList.push_back(&row);
    }
}

void GameManger::Click_change_100up(int choice) {
    auto& list = scene().sole<UpgradeList>();
    list.Click_100ups_chage->select(choice);
    list.ups_100 = list.bulk_sizes[choice];
    for (UpgradeItemObj* row : list.UpgradeItemList)
        if (row->Gold_100->shown()) row->write_bulk(list.ups_100, Occasion::one_level);
}

void UpgradeList::turn_to(int tab) {
    clear_rows();
    gameManger->Listpage = tab;
    upgrade_text->set(tr(titles[tab][0], titles[tab][1]));
    UpgradeTap->select(tab);
    Click_100ups_chage->set_shown(sells_levels(tab));
    UpgradeContent->set_shown(sells_grades(tab));
    ItemWindwo->hide();
    MaterialWindwo->hide();
    show();
}

void UpgradeList::close() {
    clear_rows();
    gameManger->Listpage = no_tab;
    hide();
}

void UpgradeList::clear_rows() {
    // A hold remembers only a row index, so it has to end before the rows go, or the next repeat
    // would click for a row of the old tab.
    end_holds();
    for (UpgradeItemObj* row : UpgradeItemList) row->object().destroy();
    UpgradeItemList.clear();
    UpgradeContent->scroll_to_start();
}

// Compares the index alone, which is enough because the list holds the rows of a single tab.
UpgradeItemObj* UpgradeList::row(int index) const {
    for (UpgradeItemObj* row : UpgradeItemList)
        if (row->subject.index == index) return row;
    return nullptr;
}

void UpgradeList::hold(bool& held, int index) {
    held = true;
    Long_click_index = index;
}

void UpgradeList::let_go(bool& held) {
    held = false;
    Long_count = 0;
    Long_click_time = 0;
}

void UpgradeList::end_holds() {
    let_go(Long_click_Gold);
    let_go(Long100);
}

// Fires at most once a frame and drops whatever time ran past the limit. Call it only while a
// button is held, since each call moves the shared timer on.
bool UpgradeList::repeat_is_due(float steady_restart) {
    Long_click_time += frame_time();
    if (Long_click_time <= repeat_time) return false;
    const float Long_add = float(++Long_count) / repeats_per_second_gained;
    Long_click_time = first_restart + Long_add;
    if (Long_click_time > repeat_time) Long_click_time = steady_restart;
    return true;
}

void UpgradeList::on_frame() {
    if (Long_click_Gold && repeat_is_due(steady_level_restart)) gameManger->ItemGoldClick(Long_click_index);
    if (Long100 && repeat_is_due(steady_bulk_restart)) gameManger->ItemGoldClick100(Long_click_index);
}
