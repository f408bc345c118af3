/*
 * Prepares all the dragons for a round and sends them back to their post, leaving any automatic
 * fire running.
 */
#include "battle/allies/dragons/middle_dragon.h"
#include "battle/allies/dragons/select_dragon.h"
#include "core/game_manger.h"

void GameManger::ready_dragons() {
    for (Middle_dragon* dragon : scene().sole<Select_Dragon>().Dragons_) dragon->init_dragon();
}

void GameManger::rest_dragons() {
    for (Middle_dragon* dragon : scene().sole<Select_Dragon>().Dragons_) dragon->Roundend();
}
