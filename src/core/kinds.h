#pragma once

// The index spaces of the player's state and of the rule tables. They are plain enums, so that they index arrays and
// compare with stored numbers without casts. The save record holds these values: never renumber them.

/// What a tower, unit or item slot holds while nothing is placed on it.
inline constexpr int empty_slot = -1;

enum Tower_kind : int {
    tower_stone,
    tower_fire,
    tower_ice,
    tower_laser,
    tower_poison,
    tower_electric,
    tower_balista,
    tower_catapult,
    tower_undead,
    tower_heal,
    tower_stone_golem,
    tower_ice_golem,
    tower_fire_golem,
    tower_kind_count
};

/// The castle-and-tower arrays start with the castle wall; `index_of_tower` gives a tower's entry.
enum Castle_tower_index : int { castle_index = 0, castle_tower_count = tower_kind_count + 1 };

constexpr int index_of_tower(int tower_kind) {
    return tower_kind + 1;
}

constexpr int kind_of_tower(int castle_tower_index) {
    return castle_tower_index - 1;
}

constexpr bool is_golem(int tower_kind) {
    return tower_kind >= tower_stone_golem;
}

enum Tower_slot : int { tower_slot_count = 4 };

/// The third place for a squad comes with the glorious cup.
enum Unit_slot : int { bonus_unit_slot = 2, unit_slot_count };

/// The archers stand on the wall and have no hero.
enum Minimi_kind : int {
    minimi_sword,
    minimi_shield,
    minimi_magic,
    minimi_archer,
    minimi_spear,
    minimi_gun,
    minimi_kind_count
};

/// The troops that take the field, each with its hero.
inline constexpr Minimi_kind field_troops[]{minimi_sword, minimi_shield, minimi_magic, minimi_spear, minimi_gun};

/// The entry of `weapon_up` after the troops' weapons.
inline constexpr int pickaxe_weapon = minimi_kind_count;

/// The weapons that can be awakened. The bow cannot, so spear and gun are one lower than their `Minimi_kind`.
enum Weapon_kind : int { weapon_sword, weapon_axe, weapon_hammer, weapon_spear, weapon_gun, weapon_kind_count };

/// The entry of `Minimi_Awaking` that holds the wall archers' awakening.
inline constexpr int archer_awakening = 2;

/// The passive items, each a factor of 1 or 1.1. The equippable items follow them.
enum Item_index : int {
    item_tower_damage,
    item_archer_damage,
    item_troop_damage,
    item_troop_health,
    first_equip_item,
    item_count = 16
};

/// An equippable item: its `Item_index` less `first_equip_item`.
enum Equip_item : int { equip_glorious_cup = 3, slotted_item_count = 8, equip_item_count = 12 };

enum Material_slot : int {
    material_turtle_shell,
    material_coupon,
    material_lich_bone,
    material_crab_shell,
    material_big_turtle_shell,
    material_shin_bone,
    material_head_bone,
    material_kind_count
};

/// Two counts, then the claimed flags of the six slime rewards.
enum Slime_record : int { red_slimes_caught, king_slimes_caught, first_slime_reward };

/// The claimed flags of the achievement rewards: seven wave milestones, then the bosses.
enum Upjoock_slot : int { upjoock_turtles = 7, upjoock_crab, upjoock_lich, upjoock_bone_dragon, upjoock_count };

enum Boss_index : int { boss_crab, boss_turtles, boss_lich, boss_bone_dragon, boss_count };

/// The mode of a round. The codes 1 to 16 are the raids: see `raid_code`.
enum Raid_code : int { normal_wave = 0, last_raid_code = 16, infinity_code = 100, gold_wave_code = 150 };

inline constexpr int raid_difficulty_count = 4;

/// Difficulties count from 1.
constexpr int raid_code(int boss, int difficulty) {
    return boss * raid_difficulty_count + difficulty;
}

constexpr bool is_raid(int code) {
    return code > normal_wave && code <= last_raid_code;
}

constexpr int boss_of_raid(int code) {
    return (code - 1) / raid_difficulty_count;
}

constexpr int difficulty_of_raid(int code) {
    return (code - 1) % raid_difficulty_count + 1;
}

enum Defence_view : int { side_view = 1, front_view = 2 };

enum Town_slot : int {
    town_citizens,
    town_pigs,
    town_chicks,
    town_smiths,
    town_traders,
    town_marketers,
    town_slot_count
};

/// The last entry is no count but the `Dragon_stage`.
enum Ranch_slot : int { ranch_cows, ranch_horses, ranch_gosts, ranch_dragon, ranch_slot_count };

enum Dragon_stage : int {
    stage_no_dragon,
    stage_small,
    stage_fire_1,
    stage_fire_2,
    stage_fire_3,
    stage_electric,
    stage_ice,
    stage_poison,
    stage_rock,
    stage_shadow
};

enum Ship_class : int { ship_fishing, ship_small, ship_middle, ship_large, ship_class_count };

enum Development_project : int {
    project_mountain_entrance,
    project_ranch,
    project_mountain_village,
    project_lake,
    project_temple,
    project_coast_entrance,
    project_tavern,
    project_shipyard,
    project_departure,
    project_count,
    first_coast_project = project_coast_entrance
};

enum Pack_slot : int { pack_speed, pack_double_gold, pack_auto_skill, pack_count };

enum Month_pass_slot : int { pass_wave_pick, pass_daily_small, pass_daily_large, pass_count };

enum Alliance_skill_slot : int {
    alliance_speed,
    alliance_auto_skill,
    alliance_auto_defeats,
    alliance_wall_health,
    alliance_wall_repair,
    alliance_gold,
    alliance_material,
    alliance_islands,
    alliance_skill_count = 18
};

/// The entries of `bgm`.
enum Sound_switch : int { music_switch, effects_switch };

/// The windows of `GameManger::OpenWaring`.
enum Warning_kind : int { warning_gold = 0, warning_gems = 1, warning_material = 3 };

/// What `GameManger::CloseList` leaves open.
enum Kept_window : int { keep_none = -1, keep_upgrades, keep_placement, keep_town, keep_options, keep_market };
