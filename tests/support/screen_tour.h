#pragma once

/// A tour of the menus that the screen tests share.
namespace screen_tour {

/// Everything open, and the levels and gold of a very long game.
inline constexpr auto late_game = R"("Sround": 5000, "Sgold": 1e15, "Sgem": 5000, "SAchievements": [3333, 4],
    "Stower_damage_up": [9e6, 9e6, 9e6, 9e6, 9e6, 9e6, 9e6, 9e6, 9e6, 9e6, 9e6, 9e6, 9e6, 9e6],
    "Sunit_damage_up": [9e6, 9e6, 9e6, 9e6, 9e6, 9e6], "Shero_damage_up": [9e6, 9e6, 9e6, 9e6, 9e6, 9e6],
    "Stower_util_up": [4, 3, 2], "SMinimi_skill2": [0, 20],
    "Sweapon_up": [2, 3], "Stowerinfo": [12, 5, 8, -1], "Sfarminfo": [0, -1],
    "Sitem_Material": [999999, 999999, 999999, 999999, 999999, 999999, 999999], "SNewiteminfo": [0, 0, 0, 1])";

/// Each line ends on another screen.
inline constexpr const char* tour[]{
    "tap menus/upgrade",
    "tap size_10000\ntap level_0\ntap bulk_0\ntap level_6\ntap bulk_6",
    "tap level_13\ntap bulk_13",
    "tap tabs/squads\ntap level_0\ntap bulk_0",
    "tap grade_5\ntap level_5",
    "tap help",
    "dismiss\ntap tabs/heroes\ntap level_0\ntap bulk_0",
    "tap tabs/weapons",
    "tap grade_6",
    "tap tabs/items\ntap item_7",
    "tap item_9",
    "tap tabs/materials",
    "tap trade_6",
    "dismiss\ntap open_gem_trade",
    "dismiss\ntap upgrades/frame/close\ntap menus/placement",
    "drag card_12 tower_slot_3",
    "tap tabs/squads",
    "drag card_1 unit_slot_1",
    "dismiss\ntap menus/shop",
    "tap tabs/gold",
    "tap tabs/coupons",
    "tap tabs/packs",
    "tap tabs/passes",
    "back",
    "tap open_coupon",
    "dismiss\nback\ntap tools/kingdom\ntap open_town\ntap tabs/training",
    "tap troop_0/train\nuntil running 10",
    "tap troop_1/train",
    "dismiss\ntap tabs/slimes",
    "tap town/frame/close\ntap kingdom/Left\ntap kingdom/Left\ntap open_mine\ntap place_0/buy",
};

}  // namespace screen_tour
