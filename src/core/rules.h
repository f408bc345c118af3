#pragma once

#include <array>
#include <cstddef>

#include "core/kinds.h"

template <std::size_t size, class T>
constexpr std::array<T, size> filled(T value) {
    std::array<T, size> values{};
    values.fill(value);
    return values;
}

template <class T>
using ByCastleTower = std::array<T, castle_tower_count>;
template <class T>
using ByTowerKind = std::array<T, tower_kind_count>;
template <class T>
using ByMinimi = std::array<T, minimi_kind_count>;

/// The rule tables. A stat or a gold price is base + rate × level; a gem price is base + rate × grade.
struct Rules {
    static constexpr auto towerGoldbase = filled<castle_tower_count>(0);
    static constexpr auto towerGoldrate = filled<castle_tower_count>(10);
    static constexpr auto unitGoldbase = filled<minimi_kind_count>(0);
    static constexpr auto unitGoldrate = filled<minimi_kind_count>(10);
    static constexpr auto heroGoldbase = filled<minimi_kind_count>(0);
    static constexpr auto heroGoldrate = filled<minimi_kind_count>(10);

    static constexpr auto towerGembase = filled<castle_tower_count>(0);
    static constexpr auto towerGemrate = filled<castle_tower_count>(50);
    static constexpr auto unitGembase = filled<minimi_kind_count>(50);
    static constexpr auto unitGemrate = filled<minimi_kind_count>(75);
    static constexpr auto heroGembase = filled<minimi_kind_count>(0);
    static constexpr auto heroGemrate = filled<minimi_kind_count>(100);
    static constexpr auto weaponGembase = filled<minimi_kind_count + 1>(50);
    static constexpr auto weaponGemrate = filled<minimi_kind_count + 1>(100);

    static constexpr ByCastleTower<int> towerbase{1, 5, 5, 5, 5, 5, 1, 5, 20, 10, 1, 1, 1, 1};
    static constexpr ByCastleTower<float> towerrate{1.2f, 2, 4, 3, 2.25f, 5, 0.1f, 1, 10, 10, 0.5f, 1.5f, 1.5f, 1.5f};
    /// The round from which each is offered.
    static constexpr ByCastleTower<int> towerLock{0, 0, 5, 15, 25, 40, 60, 70, 80, 100, 120, 130, 140, 150};

    static constexpr ByMinimi<int> unitHPbase{75, 90, 40, 60, 65, 40};
    static constexpr ByMinimi<int> unitHPrate{4, 7, 2, 3, 3, 2};
    static constexpr ByMinimi<float> unitDMGbase{4.5f, 3, 6, 9, 4, 3};
    static constexpr ByMinimi<float> unitDMGrate{4.2f, 1, 5, 3, 3.5f, 3.5f};
    static constexpr ByMinimi<int> heroHPbase{150, 180, 80, 0, 130, 80};
    static constexpr ByMinimi<int> heroHPrate{8, 15, 4, 0, 6, 3};
    static constexpr ByMinimi<float> heroDMGbase{7, 5, 9, 0, 6, 5.5f};
    static constexpr ByMinimi<float> heroDMGrate{7, 1.5f, 7, 0, 6.5f, 4};
    /// The damage factor of each weapon grade.
    static constexpr std::array<float, 4> weapon_inc{0, 1.05f, 1.15f, 1.3f};

    /// The castle's health as the menus show it; the wall in battle has a rule of its own.
    static constexpr int castleHPbase = 100;
    static constexpr int castleHPrate = 5;
    /// How far above its base the pivot of most tower models lies.
    static constexpr float mana = 0.5f;

    static constexpr std::array MarketGem{10, 50, 100};
    static constexpr std::array MineGem{100, 200, 400, 600, 1000};
    static constexpr std::array slimeLock{100, 500, 1000, 2000, 3333, 10};
    static constexpr std::array slimeReword{20, 40, 80, 120, 150, 250};
    /// How many damage numbers, and how many critical ones, each option shows at once.
    static constexpr std::array damge_text{0, 30, 75, 120, 150};
    static constexpr std::array cri_damge_text{0, 4, 10, 16, 20};

    /// Where each group starts in the text table.
    static constexpr int towerInfo = 1000;
    static constexpr int unitHInfo = 100;
    static constexpr int HeroHInfo = 200;
    static constexpr int weaponHInfo = 300;

    /// Rewards are withheld once the gems have reached this.
    static constexpr int m_g_d = 5000;
    /// Counts stop well short of the largest int, so that adding to one cannot overflow.
    static constexpr int largest_count = 2'000'000'000;
    static constexpr int top_castle_grade = 5;
    static constexpr int top_grade = 3;
    static constexpr int top_skill_level = 3;
    static constexpr int top_training_level = 20;
    static constexpr int top_wakeup_level = 6;
    static constexpr int top_archer_awakening = 5;
    static constexpr int top_weapon_awakening = 10;
    static constexpr int top_cup_level = 3;
    /// The factor of an opened passive item, and of a tower's lab bonus.
    static constexpr float bonus_factor = 1.1f;

    static constexpr int gold_waves_a_day = 3;
    /// What `BossKill` holds for a boss that was beaten today.
    static constexpr int boss_beaten_today = 4;
    static constexpr int last_tutorial_round = 4;
    static constexpr int starting_citizens = 5;
    static constexpr float island_start_z = 63;
    static constexpr std::array<int, town_slot_count> town_caps{100, 3, 5, 2, 2, 5};
    static constexpr std::array<int, ranch_slot_count> ranch_caps{3, 3, 4, stage_shadow};
    static constexpr std::array<int, ship_class_count> ship_caps{4, 3, 2, 1};

    static constexpr float unit_dambas(int minimi_kind) { return unitDMGbase[minimi_kind]; }
    static constexpr float unit_damupg(int minimi_kind) { return unitDMGrate[minimi_kind]; }
};
