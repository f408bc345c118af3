#pragma once

#include <string>
#include <vector>

#include "core/kinds.h"

class Random;

/// What a won raid pays, and the words that announce it.
struct RaidReward {
    struct Item {
        Material_slot material;
        int amount;
    };

    std::vector<Item> items;
    std::string text;
};

/// `bonus` is the alliance's extra piece, 0 or 1.
RaidReward roll_raid_reward(int raid, bool big_turtle, int bonus, bool korean, Random& rand);

/// The name of a raid's ranking board: "c1" to "b4".
std::string Boss_rank_key(int raid);
