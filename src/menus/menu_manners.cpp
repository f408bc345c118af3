/*
 * Holds the manners that the menus share: who gets the drags, what the tutorial lets through,
 * which windows make way for another, and how the menus are redrawn from the player's state.
 */
#include "menus/menu_manners.h"

#include "core/game_manger.h"
#include "menus/market.h"
#include "menus/mine.h"
#include "menus/placement.h"
#include "menus/small_windows.h"
#include "menus/upgrade_list.h"
#include "platform/scene/scene.h"
#include "ui/frame.h"

void announce_opening(GameManger& game) {
    game.BGMcontrol->Drag_flag = false;
    game.BGMcontrol->SoundUi(Sound_clip::window_open);
}

void announce_closing(GameManger& game) {
    // The camera gets the drags only if no dragon is being flown.
    game.BGMcontrol->Drag_flag = !game.BGMcontrol->dragon_rotation;
    game.BGMcontrol->SoundUi(Sound_clip::window_close);
}

bool tutorial_admits(GameManger& game, Tutorial_step step, bool asked_for) {
    // An action that was not asked for never reaches the tutorial, so it cannot end a step.
    return asked_for ? game.scene().sole<tutorialManger>().admits(step) : !game.in_tutorial();
}

// `kept` spares one window at most; a value that matches none of the four closes them all.
void GameManger::CloseList(int kept) {
    if (kept != keep_upgrades) scene().sole<UpgradeList>().close();
    if (kept != keep_placement) scene().sole<PlaceList>().close();
    if (kept != keep_options) scene().sole<SmallWindows>().Option->hide();
    if (kept != keep_market) scene().sole<Market>().hide();
}

void GameManger::restore_menus() {
    for (const Upgrade_tab tab : {tab_towers, tab_squads, tab_heroes, tab_weapons}) GemUp(tab);
    // Needed besides `GemUp`, which redresses the defences but does not refill the cards of the
    // placed towers.
    for (int kind = 0; kind < tower_kind_count; ++kind) UListInfo(index_of_tower(kind));
    for (int kind = 0; kind < minimi_kind_count; ++kind)
        if (TrainingB[kind]) TrainingContinue(kind);
    PickGemClick(Mine::dress_only);
    Setting_pack();
}
