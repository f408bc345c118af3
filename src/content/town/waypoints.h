#pragma once

#include <vector>

#include "platform/scene/math.h"

/// The points that the citizens' routes run through. Walkers go straight from one to the next, and from the end of one
/// route to the start of any other, so every route begins and ends on the town square.
struct CitizenWaypoints {
    using Line = std::vector<Vec3>;

    Line farm, Tree, Gems, House_rest;
    Line FFood_1, FFood_2, FFood_3, FFood_4;
    Line WWater_11, WWater_12, WWater_13, WWater_21, WWater_22;
    Line Go_toMoun, Go_toMoun2, animals_Food, animals_Food2;
    Line Rock, Rock2, Market1, Market2, Trader1, Trader2, Trader3, Trader4;
    Line Sea_item1, Sea_item2, Sea_item3, Sea_item4, Sea_item5, Sea_item6, Sea_item7, Sea_item8, Sea_item9, Sea_item10;
};

/// The same for the villagers, whose routes meet on the village green.
struct HouseWaypoints {
    using Line = std::vector<Vec3>;

    Line food_add1, food_add2;
    Line Water_1, Water_2, Water_3, Water_4, Water_5, Water_6, Water_7;
};

const CitizenWaypoints& citizen_waypoints();
const HouseWaypoints& house_waypoints();

/// From the caravans' yard to the trading post.
const std::vector<Vec3>& caravan_road();

/// How high the pond's bridge rises, over the middle third of its length.
inline constexpr float bridge_rise = 0.55f;
inline constexpr float bridge_length = 6;
