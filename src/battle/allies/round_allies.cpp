#include "core/game_manger.h"

// PENDING(allies): set the heroes and squads up from `hero_health`, `squad_damage`, `squad_size`... and show them
void GameManger::ready_allies() {}

// PENDING(allies): hide the round's heroes and squads
void GameManger::rest_allies() {}

// PENDING(allies): the closing sound, and Camera_chang on heroes, golems and squads
void GameManger::camera_change(int) {}

// PENDING(allies): clear Joystic on every hero
void GameManger::clear_joystics() {}
