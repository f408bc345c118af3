/*
 * Sells grades for gems and brings the battlefield and the menus up to date. `ItemGemClick` checks
 * and charges, then raises the grade before `GemUp` and `UListInfo` redraw, since both read the
 * state as it stands.
 */
#include "battle/allies/troops.h"
#include "battle/defences/defences.h"
#include "core/game_manger.h"
#include "menus/menu_manners.h"
#include "menus/mine.h"
#include "menus/placement.h"
#include "menus/slot_panel.h"
#include "menus/upgrade_item_obj.h"
#include "menus/upgrade_list.h"
#include "ui/frame.h"

namespace {

constexpr int tutorial_gems = 100;
constexpr float grade_swell = 0.35f;

}  // namespace

void GameManger::ItemGemClick(int index) {
    // Read before `tutorial_admits`, which ends the step and so may change the answer.
    const bool is_lesson = in_tutorial();
    if (!tutorial_admits(*this, step_buy_hero_grade, Listpage == tab_heroes && index == minimi_sword)) return;
    // Granted before the price is charged, so that the lesson's purchase can draw on it.
    if (is_lesson) gem += tutorial_gems;
    if (!sells_grades(Listpage)) return;

    const Subject subject(*this, Listpage, index);
    // Heroes at their top grade stop here without a sound; the other tabs go on to the next line.
    if (subject.lock() || (Listpage == tab_heroes && subject.at_top_grade())) return;
    if (subject.at_top_grade() && gem >= subject.grade_price()) return BGMcontrol->SoundUi(Sound_clip::upgrade);
    if (!spend_gems(subject.grade_price())) return;

    ++subject.grade();
    if (UpgradeItemObj* row = scene().sole<UpgradeList>().row(index)) {
        row->write(Language, Occasion::one_level);
        row->celebrate(grade_swell);
    }
    if (Listpage == tab_squads) BGMcontrol->SoundUi(Sound_clip::upgrade);  // For the other tabs `GemUp` plays it.
    GemUp(Listpage);
    if (Listpage == tab_towers) UListInfo(index);
}

// Redresses just what the tab affects: towers and squads the defences, heroes the troops, and
// weapons both, along with the mine, whose cards show the pickaxe's picture.
void GameManger::GemUp(int tab) {
    if (tab != tab_squads) BGMcontrol->SoundUi(Sound_clip::upgrade);
    if (tab != tab_heroes) scene().sole<Defences>().dress();
    if (tab == tab_heroes || tab == tab_weapons) scene().sole<Troops>().dress(*this);
    if (tab == tab_weapons) PickGemClick(Mine::dress_only);
}

void GameManger::UListInfo(int castle_tower_index) {
    scene().sole<Defences>().dress();
    // The castle stands in no tower slot, so there is no card to refill.
    if (castle_tower_index == castle_index) return;
    for (int slot = 0; slot < tower_slot_count; ++slot) {
        // Goes through all the slots, because more than one may hold this kind.
        if (towerinfo[slot] != kind_of_tower(castle_tower_index)) continue;
        const Subject tower(*this, tab_towers, castle_tower_index);
        scene().sole<PlaceList>().Placetower[slot]->fill(tower, Language, SlotPanel::Figures::decimal);
    }
}
