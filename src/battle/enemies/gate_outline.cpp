/*
 * Gives a group of the gate's calls and the health display's `Damage` empty bodies that change
 * nothing, while `view` answers `side_view` every time.
 */
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/enemy_hp.h"

// PENDING(enemies): the gate's bodies
void Enemy_Gate::RoundStart(int, bool, int, int) {}
void Enemy_Gate::infinity_wave(bool, int) {}
void Enemy_Gate::Gold_start(bool) {}
void Enemy_Gate::RoundVictory() {}
void Enemy_Gate::RoundDefeat() {}
void Enemy_Gate::camera_change(int) {}
void Enemy_Gate::foor_gold() {}
void Enemy_Gate::on_first_frame() {}
int Enemy_Gate::view() const {
    return side_view;
}
void EnemyHP::Damage(float, bool) {}
