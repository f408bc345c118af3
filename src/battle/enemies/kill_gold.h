#pragma once

class Random;

/// What the player's state adds to the gold of a kill.
struct GoldBonuses {
    int win_stack = 0;
    int Glod_up = 0;  ///< the alliance's gold skill as it stood at the round's start
    int alliance_skill = 0;
    bool double_gold = false;
    bool auto_start = false;
};

/// The whole gold coins that a kill of the weight `increse` pays.
double wave_kill_gold(int increse, int level, const GoldBonuses& bonuses, Random& rand);
double infinity_kill_gold(int increse, int infinity, const GoldBonuses& bonuses, Random& rand);

/// The gold that a hit on the gold monster is worth.
float gold_monster_yield(float damage, int level, Random& rand);
