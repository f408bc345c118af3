#include <numeric>

#include "battle/bosses/raid_field.h"
#include "endurance/battle_watch.h"
#include "endurance/trials.h"

namespace {

double booked_damage(const Enemy_Gate& gate) {
    return std::accumulate(gate.TDamage_rank.begin(), gate.TDamage_rank.end(), 0.0);
}

/// Watches as the trials do, every two seconds, until a little after the longest lull; true if it found no fault.
bool watched_past_the_lull(RaidField& game) {
    BattleWatch watch;
    for (double watched = 0; watched < BattleWatch::longest_lull + 20; watched += 2) {
        game.run(2);
        try {
            if (!watch.watch(game)) return false;
        } catch (const Fault&) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The crab's first difficulty spares the wall while anybody stands near it, and the hits on its parts are booked
// nowhere: all that moves is its health, and only while its parts are there to be hit.
TEST(BattleWatch, CallsACrabRaidStuckOnlyWhenNobodyCanHurtTheCrab) {
    for (const bool parts_shown : {true, false}) {
        SCOPED_TRACE(parts_shown ? "parts shown" : "parts hidden");
        RaidField game;
        Shell_crab& crab = game.meet(boss_crab, 1);
        game.wall().Health = game.wall().origin = 1e6f;
        if (!parts_shown) hide_all(crab.Fase2);
        const double booked = booked_damage(game.gate()), health = crab.Boss_HP;

        EXPECT_EQ(watched_past_the_lull(game), parts_shown);
        EXPECT_EQ(crab.Boss_HP < health, parts_shown);
        EXPECT_EQ(crab.Fase, 2);
        EXPECT_TRUE(game.state().round_running());
        EXPECT_EQ(booked_damage(game.gate()), booked);
        EXPECT_EQ(game.wall().Health, 1e6f);
    }
}
