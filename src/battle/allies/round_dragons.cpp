#include "core/game_manger.h"

// PENDING(dragons): Middle_dragon::init_dragon on every dragon
void GameManger::ready_dragons() {}

// PENDING(dragons): Middle_dragon::Roundend on every dragon
void GameManger::rest_dragons() {}
