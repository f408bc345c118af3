#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "content/enemies/enemy_models.h"

/// Who fills the gate's pools, and how strong they are before a wave scales them.
namespace roster {

// A kind's `size` is its object's scale.

struct SlimeKind {
    const Model* model = &models::slime;
    Slime_colour colour = Slime_colour::red;  ///< `none` makes it a ghost
    float size = 1;
};

struct WalkerKind {
    enum class Attack { blow, sweep, arrow, magic };

    const Model* model = nullptr;
    Attack attack = Attack::blow;
    float size = 1;
    Colour dye{};
};

struct EngineKind {
    enum class Role { catapult, ram, ballista, carrier };

    const Model* model = nullptr;
    Role role = Role::ram;
    float height = 1.4f;
    int passengers = 0;
    bool burning = false;
};

/// One pool. Its `count` covers the largest wave that draws on it.
struct Pool {
    const char* name;
    std::variant<SlimeKind, WalkerKind, EngineKind> kind;
    int count;
};

Pool small_pool(int kind);
extern const std::array<Pool, 7> middle_pools;
extern const std::array<Pool, 3> large_pools;
extern const std::array<Pool, 6> siege_pools;
extern const std::array<Pool, 2> tower_pools;

/// The wave sets the speed.
struct Stats {
    enum Weapon : std::uint8_t { melee = 1, magic = 3, bow = 4 };

    float health;
    float damage;
    float range;
    std::uint8_t size_class;
    Weapon weapon = melee;
};

inline constexpr std::array<Stats, 9> small_stats{{
    {100, 2, 0.9f, 1},            // slimes and ghosts
    {280, 4, 1, 1},               // guard
    {80, 2, 0.9f, 1},             // goblin
    {120, 3, 1, 1},               // fighter
    {100, 3, 1.4f, 1},            // spearman
    {70, 2, 8, 1, Stats::bow},    // archer
    {70, 4, 7, 1, Stats::magic},  // mage
    {60, 2, 9, 1, Stats::bow},    // skeleton archer
    {110, 3, 1, 1},               // skeleton warrior, and the crab's escort
}};

inline constexpr std::array<Stats, 4> middle_stats{{
    {350, 7, 1.3f, 2},              // brute slimes, and stumps
    {450, 9, 1.4f, 2},              // warlord
    {300, 10, 8, 2, Stats::magic},  // shaman
    {500, 10, 1.5f, 2},             // bone knight
}};

inline constexpr std::array<Stats, 3> large_stats{{{200, 6, 2, 3}, {900, 12, 2.2f, 3}, {1000, 14, 2.2f, 3}}};

/// An engine's range is measured to the middle of the wall, and a carrier's must be 4 or more.
inline constexpr std::array<Stats, 6> siege_stats{
    {{110, 6, 13, 2}, {190, 8, 3, 2}, {100, 8, 10, 2}, {300, 0, 4.5f, 2}, {220, 10, 15, 2}, {350, 12, 3, 2}}};

inline constexpr Stats carried_slime_stats{4000, 10, 0.9f, 1};
inline constexpr Stats flung_slime_stats{100, 2, 0.9f, 1};
inline constexpr Stats flyer_stats{100, 10, 3.5f, 2};

}  // namespace roster
