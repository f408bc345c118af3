#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "core/rules.h"
#include "online/alliance/records.h"
#include "platform/text/dates.h"

/// A gift that the player has claimed, written down before the database is asked, so that it is paid once whatever
/// becomes of the answer: a kill, a lost reply or a relaunch. `claim` marks the gift in the database as this claim's.
struct OwedGift {
    std::string player;
    std::string gift;
    std::string claim;

    bool operator==(const OwedGift&) const = default;
};

/// Alliance points that the database has not yet confirmed. `award` tells the alliance whether it already has them.
struct OwedPoints {
    std::string player;
    std::string alliance;
    int points = 0;
    std::string award;
    bool asked = false;  ///< The database may have them, so no more points may join them.
    int seen = 0;        ///< `AwardsSeen::count` when they were won,
    std::string record;  ///< and `AwardsSeen::record`.
    /// Won while this game knew no record of the player's awards there, as in the moment after joining: they take the
    /// count and the record that it reads next, before they are asked for. Only the game that won them knows this; a
    /// save holds them as won knowing nothing, since a copy of it could not tell one record from the next.
    bool wait_for_record = false;

    bool operator==(const OwedPoints&) const = default;
};

/// How many of a player's awards an alliance had counted when it last answered this game, so that it can tell an
/// award won since from one so old that it no longer knows whether it counted it.
struct AwardsSeen {
    std::string player;
    std::string alliance;
    int count = 0;
    std::string record;  ///< Which record of the player's awards the count is of: it begins anew at each joining.

    bool operator==(const AwardsSeen&) const = default;
};

/// Everything that the save record holds, and the figures that follow from it. The defaults are a new game.
/// core/save_record.h reads and writes it; whatever came through that reader is safe to index with.
struct PlayerState {
    int round = 1;
    double gold = 300;
    int gem = 0;
    std::array<int, 24> item_material{};  ///< By `Material_slot`.

    // Levels, bought with gold.
    ByCastleTower<int> tower_damage_up = filled<castle_tower_count>(1);
    ByMinimi<int> unit_damage_up = filled<minimi_kind_count>(1);
    ByMinimi<int> hero_damage_up = filled<minimi_kind_count>(1);

    // Grades, bought with gems. A squad of grade 0 has not been hired.
    ByCastleTower<int> tower_util_up = filled<castle_tower_count>(1);
    ByMinimi<int> unit_population_up{1, 0, 0, 1, 0, 0};
    ByMinimi<int> hero_util_up = filled<minimi_kind_count>(1);
    std::array<int, minimi_kind_count + 1> weapon_up = filled<minimi_kind_count + 1>(1);

    // What stands on the field: a kind, or `empty_slot`.
    std::array<int, tower_slot_count> towerinfo = filled<tower_slot_count>(empty_slot);
    std::array<int, 2> farminfo{empty_slot, empty_slot};
    int bonus_farminfo = empty_slot;

    // Research, training and awakening.
    std::array<float, 14> Tower_plus = filled<14>(1.f);  ///< By `Tower_kind`; the last entry is not used.
    ByTowerKind<int> Tower_skill{};
    ByTowerKind<int> Tower_skill_Active{};
    ByCastleTower<int> Tower_Wakeup{};
    ByMinimi<float> minimi_plus = filled<minimi_kind_count>(1.f);
    ByMinimi<int> minimi_skill{};    ///< Bought in the temple.
    ByMinimi<int> minimi_skill2{};   ///< Earned by training.
    ByMinimi<bool> TrainingB{};      ///< A training is running...
    ByMinimi<DateTime> TrainingT{};  ///< ...since then, on the device's clock.
    std::array<int, 6> Minimi_Awaking{};
    std::array<int, 6> Awake_Weapon{};  ///< By `Weapon_kind`.

    // Items.
    std::array<float, item_count> iteminfo = filled<item_count>(1.f);
    std::array<int, 24> Newiteminfo{};  ///< The level of each `Equip_item`; 0 is not owned.
    std::array<int, 2> select_item{empty_slot, empty_slot};

    // The kingdom. The ledger, the frame and the islands all work on these very arrays.
    std::array<int, town_slot_count> Town_int{Rules::starting_citizens};
    std::array<int, ranch_slot_count> Mock_num{};
    std::array<int, ship_class_count> ship_num{};
    std::array<int, 5> pick_up{};  ///< 1 for each mine place bought.
    std::array<int, 5> Forest_devel{};
    std::array<int, 4> Sea_devel{};
    std::array<int, 3> Island_{};
    std::array<int, 8> Island_tower{};
    std::array<int, 8> Island_tower_up{};

    // The battle's records.
    float Move_island_z = Rules::island_start_z;  ///< How near the enemy island has come.
    int win_stack = 0;
    int Defeat_stack = 0;
    std::array<int, 36> Boss_Time{};  ///< The best seconds of each `Raid_code` - 1; 0 before the first clear.
    double infinity_value = 0;
    int Offence_round = 1;
    int Pvp_reward = 0;

    // Rewards that are given once.
    std::array<int, 8> Achievements{};  ///< By `Slime_record`.
    std::array<bool, upjoock_count> Upjoock{};
    std::array<int, 3> present_code{};
    int Cuppont = 0;
    std::array<int, 7> day_item{};  ///< 1 for each attendance day paid.

    // Today.
    int DayCheck = 0;  ///< The day that these counters belong to, counted from 1970; 0 before the first.
    std::array<int, 9> BossKill{};
    int Gold_time = 0;
    std::array<int, 6> PVP_num{};

    // Purchases.
    std::array<bool, pack_count> Pakage_inapp{};
    std::array<int, pass_count> month_pakage{};  ///< Days left.

    // Options and the tutorial.
    std::array<bool, 2> bgm{true, true};
    std::array<int, 5> TExt_Damage{0, 0, 1, 0, 0};  ///< 1 at the chosen damage-number option.
    bool TutoSkip = false;                          ///< The tutorial was skipped or finished.
    int Tutoindex = 0;

    // The account. Times are "yyyy-MM-dd-HH-mm", or empty.
    std::string save_email;  ///< The player key; empty while offline.
    std::string save_nick;
    std::string Hororos;     ///< The device that owns the account.
    std::string LogOutTime;  ///< The last save.
    std::string LoadTime;    ///< The last upload.
    std::string Aliance_me;
    std::optional<My_Aliance> my_aliance;
    int Aliance_score = 0;
    /// Oldest first. The database is asked again at each launch until it answers.
    std::vector<OwedGift> owed_gifts;
    std::vector<OwedPoints> owed_points;
    AwardsSeen awards_seen;

    // Carried along unchanged.
    std::array<int, 2> Farm_up{};
    std::array<int, 2> Food{};
    std::array<int, 2> Devep_docu{};
    std::array<int, 8> stone_statue{};
    bool ADSkip = false;
    bool Pick_mode = false;
    float Gem_Current = 0;
    int temp_bosang = 0;
    int init_infinity = 0;

    bool operator==(const PlayerState&) const = default;

    /// The level of an alliance skill; 0 outside an alliance, and while its record has not been loaded.
    int alliance_skill(Alliance_skill_slot slot) const;
    /// While this holds, the menus act only at the tutorial's steps.
    bool in_tutorial() const { return !TutoSkip && round <= Rules::last_tutorial_round; }
    bool developed(int project) const;
    bool has_tower(int tower_kind) const;
    /// The middle slots carry a second copy of their tower once the castle is grand enough.
    bool has_second_copy(int tower_slot) const;
    /// The `Minimi_kind` on a `Unit_slot`, or `empty_slot`.
    int troop_on(int unit_slot) const;
    /// The glorious cup is owned and equipped, which opens the bonus slot.
    bool cup_equipped() const;
    /// How many minimi take the field from a `Unit_slot`.
    int squad_size(int unit_slot) const;

    // The figures that a round starts with. Troops' health is before the health item, which the units apply.
    float tower_damage(int tower_kind) const;
    float cannon_damage() const;
    float squad_damage(int minimi_kind) const;  ///< Also of the wall archers.
    float squad_health(int minimi_kind) const;
    float hero_damage(int minimi_kind) const;
    float hero_health(int minimi_kind) const;
    /// What the alliance makes of the wall's health.
    float wall_health_factor() const;
};
