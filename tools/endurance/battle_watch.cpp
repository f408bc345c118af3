/*
 * Finds stuck battles by sampling. Each call to watch() adds up the harm done so far and compares
 * it with the sum from the call before; too long without a change, or too long a battle, throws.
 * The start and the last blow are kept between calls, in game seconds, so one object has to be
 * used throughout.
 */
#include "endurance/battle_watch.h"

#include <fmt/format.h>

#include <numeric>

#include "battle/bosses/bone_dragon.h"
#include "battle/bosses/crab_boss.h"
#include "battle/bosses/lich_boss.h"
#include "battle/bosses/turtle_boss.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/enemy_gate.h"
#include "core/game_manger.h"
#include "core/scene_names.h"
#include "endurance/trials.h"
#include "player/player.h"
#include "pvp/player_script.h"
#include "pvp/player_vs.h"

namespace {

/// A boss's parts pass their hits on to it, and book none of them.
double bosses_health(const Enemy_Gate& gate) {
    double health = gate.crab_boss->Boss_HP + gate.Rich_boss->Boss_HP + gate.Bone_boss->Boss_HP;
    for (const TurtleBoss* turtle : gate.Toutle_boss) health += turtle->Boss_HP;
    return health;
}

}  // namespace

bool BattleWatch::watch(const Player& player) {
    const bool on_main = player.scene().name() == scene_names::main;
    const GameManger* game = on_main ? &player.state() : nullptr;
    // Outside the main scene there is no main state to ask, so being in the offence scene counts
    // as fighting.
    const bool fighting = game ? game->round_running() || player.sole<Player_vs>().running()
                               : player.scene().name() == scene_names::offence;
    // At a time scale of 0 game time stands still, and a pause is not a lull.
    if (!fighting || player.scene().time.scale == 0) return false;

    const double now = player.scene().time.game;
    if (!began_) began_ = last_blow_ = now;
    // exchange() returns the old sums, and harm_ on the right already holds the new ones. Without
    // a main state every call counts as a blow, so the lull limit cannot trip there.
    if (!game || std::exchange(harm_, harm_done(player)) != harm_) last_blow_ = now;
    const int raid = game ? game->raid() : normal_wave;
    // The endless mode is excused from the limit on length but not from the one on lulls: 181 s
    // without a blow throws in it too.
    if (now - last_blow_ > longest_lull || (now - *began_ > longest_battle && raid != infinity_code)) {
        throw Fault(fmt::format("a battle of mode {} is stuck after {:.0f} s, {:.0f} s after the last blow", raid,
                                now - *began_, now - last_blow_));
    }
    return true;
}

// Any difference counts as a blow, whether a sum rises or falls. Hidden arena units add 0.
BattleWatch::Harm BattleWatch::harm_done(const Player& player) {
    const auto& gate = player.sole<Enemy_Gate>();
    double standing = 0;
    for (const Player_vs::Army& army : player.sole<Player_vs>().armies)
        for (const auto* units : {&army.Heros, &army.Minimi})
            for (const Player_script* unit : *units) standing += unit->shown() ? unit->unit.HP : 0;
    const auto& damage = gate.TDamage_rank;
    return {std::accumulate(damage.begin(), damage.end(), 0.0), bosses_health(gate), player.sole<TestWall>().Health,
            standing};
}
