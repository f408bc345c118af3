#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/rules.h"
#include "platform/services/database/field_read.h"

class Snapshot;
struct PlayerState;

/// An army of the arena: the few fields of a save record that a match needs. Whatever came through `read_opponent` is
/// safe to index the rule tables with.
struct User_pvp {
    static constexpr const char* nameless = "Player";

    int Sgem = 0;
    std::string SSave_ID;
    std::string SSave_nick = nameless;
    int Sround = 0;
    ByMinimi<int> Sunit_damage_up{};
    ByMinimi<int> Sunit_population_up{};
    ByMinimi<int> Shero_damage_up{};
    ByMinimi<int> Shero_util_up{};
    ByMinimi<int> Sweapon_up{};
    ByMinimi<int> SWeapon_Awake{};  ///< by `Weapon_kind`

    /// A made-up opponent has levels of its own, but whatever grades and awakenings this player has by now.
    const PlayerState* shadow_of = nullptr;

    /// With the grades that it borrows as they now are.
    User_pvp up_to_date() const;

    /// The nickname as a row shows it: the default one in the player's language.
    std::string shown_nick(bool korean) const { return korean && SSave_nick == nameless ? "플레이어" : SSave_nick; }
};

/// The player's own army.
User_pvp army_of(const PlayerState& player);

/// The rows that the read of the saves visits each way from wherever it starts. A save as the game writes it is one
/// row, so the read takes at most some 6,000 saves, in well under a second whatever the number of players.
inline constexpr std::size_t most_rows_of_opponents = 6000;

/// The fields of the cloud saves that `read_opponents` reads, and no save longer than a record may be. The read starts
/// at the first bucket at or after `start` and goes round, and visits at most `most_rows_of_opponents` rows each way.
FieldRead opponent_fields(std::string start = "");

/// Nothing for a record that is damaged, incomplete or out of range.
std::optional<User_pvp> read_opponent(const Snapshot& record);
/// Every sound record in the buckets of "Userss". The log says once, by its place, of each record that it passes over
/// and of each name of another kind, which reads as the default one.
std::vector<User_pvp> read_opponents(const Snapshot& buckets);

/// Cuts off the fraction, and stops at the largest int.
int saturated(double value);

/// The power by which armies are matched.
int Heros_cal(const User_pvp& army);
int Mini_cal(const User_pvp& army);

/// What a hero or a minimi of a `Minimi_kind` enters the arena with.
float Cal_HP(const User_pvp& army, bool hero, int kind);
float Cal_DM(const User_pvp& army, bool hero, int kind);
