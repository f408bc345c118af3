#include "core/game_manger.h"

// PENDING(enemies): by the raid code, Enemy_Gate::RoundStart, Gold_start or infinity_wave
void GameManger::send_wave(int) {}

// PENDING(enemies): Enemy_Gate::Enemy_numm = 0
void GameManger::close_wave() {}
