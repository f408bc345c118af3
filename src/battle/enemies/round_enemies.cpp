/*
 * Turns a raid code into the matching start call on the gate, and resets the gate's count of
 * endless enemies when the wave closes.
 */
#include "battle/enemies/enemy_gate.h"
#include "core/game_manger.h"

namespace {

constexpr int first_infinity_value = 10;

}  // namespace

void GameManger::send_wave(int raid) {
    Enemy_Gate& gate = scene().sole<Enemy_Gate>();
    const bool horo = has_tower(tower_balista);
    if (raid == gold_wave_code) {
        // Gold_start takes no round number, so the level is set beforehand.
        gate.level = round;
        gate.Gold_start(horo);
    } else if (raid >= infinity_code) {
        gate.infinity_wave(horo, first_infinity_value);
    } else {
        gate.RoundStart(round, horo, raid, is_raid(raid) ? difficulty_of_raid(raid) : 0);
    }
}

void GameManger::close_wave() {
    scene().sole<Enemy_Gate>().Enemy_numm = 0;
}
