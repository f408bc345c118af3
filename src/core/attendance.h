#pragma once

#include <array>
#include <optional>

#include "core/kinds.h"

/// What one day of the first week's attendance pays.
struct AttendanceReward {
    int gold = 0;
    int gems = 0;
    int coupons = 0;
    std::optional<Item_index> item = {};
};

inline constexpr std::array<AttendanceReward, 7> attendance_rewards{{
    {.gold = 200},
    {.gems = 30},
    {.gold = 5000},
    {.item = item_tower_damage},
    {.gems = 80},
    {.coupons = 5},
    {.item = item_archer_damage},
}};
