#include "core/game_manger.h"

// PENDING(defences): TestWall::RoundStart first; then towers (`tower_damage`), cannons, archers, beasts, the skill bar
void GameManger::ready_defences() {}

// PENDING(defences): end the tower skills and the heal and golem slots, hide the beasts
void GameManger::rest_defences() {}
