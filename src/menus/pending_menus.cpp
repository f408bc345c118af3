// PENDING(menus): the operations that others call already. Define each in its topic's file, then delete this one.
#include "core/game_manger.h"

void GameManger::restore_menus() {}
void GameManger::CloseList(int) {}
void GameManger::Setting_pack() {}
void GameManger::OpenUpgradeList(int) {}
void GameManger::OpenPlaceList(int) {}
void GameManger::OpenMarket(int) {}
void GameManger::OpenOption() {}
void GameManger::OpenWaring(int) {}
void GameManger::Rank() {}
void GameManger::MyOk(Object& window) {
    window.hide();
}
void GameManger::SlimeButton(int) {}
void GameManger::TrainingStart2(int) {}
bool GameManger::code_get(int) {
    return false;
}
