#pragma once

#include <array>

#include "battle/battle_layers.h"

/// The opponents of like power in heroes, in minimi, and in both together.
enum Band : int { real_heros, real_minimi, real_hero_minimi, band_count };

/// The nine matches, in the order of the panel's rows. The last three have three sides.
enum Set_up_number : int {
    two_minimi,
    two_minimi2,
    two_hero,
    two_hero2,
    two_hero_minimi,
    two_hero_minimi2,
    two_hero3,
    two_minimi3,
    two_hero_minimi3,
    set_up_count
};

struct Set_up {
    int Pvp_kind;  ///< the entry of `PVP_num` that counts it
    bool heroes;
    bool minimi;
    int sides;
    Band band;     ///< where its opponents come from
    int pick = 0;  ///< which of the band's two picks a two-sided match is against
};

/// The two-sided minimi matches draw on the hero band, and the hero matches on the minimi band.
inline constexpr std::array<Set_up, set_up_count> set_ups{{
    {0, false, true, 2, real_heros, 0},
    {0, false, true, 2, real_heros, 1},
    {1, true, false, 2, real_minimi, 0},
    {1, true, false, 2, real_minimi, 1},
    {2, true, true, 2, real_hero_minimi, 0},
    {2, true, true, 2, real_hero_minimi, 1},
    {3, true, false, 3, real_heros},
    {4, false, true, 3, real_minimi},
    {5, true, true, 3, real_hero_minimi},
}};

/// Of each `Pvp_kind`.
inline constexpr int plays_a_day = 2;

/// The player's army comes first, then the opponents'.
inline constexpr int army_count = 3;
inline constexpr int minimi_to_a_squad = 9;

/// Which side a unit or a shot is on, in a match of two sides or of three.
enum Side_code : int {
    duel_opponent = 10,
    duel_player = 11,
    second_opponent = 20,
    first_opponent = 21,
    three_way_player = 22
};

constexpr int side_code(int army, int sides) {
    return (sides == 2 ? duel_player : three_way_player) - army;
}

constexpr int layer_of_army(int army) {
    return Battle_layer::arena_first + army;
}

/// The layers that a side attacks.
constexpr LayerMask foes_of(int side) {
    switch (side) {
        case duel_opponent: return mask_of(Battle_layer::arena_first);
        case duel_player: return mask_of(Battle_layer::arena_second);
        case second_opponent: return mask_of(Battle_layer::arena_first, Battle_layer::arena_second);
        case first_opponent: return mask_of(Battle_layer::arena_first, Battle_layer::arena_third);
        case three_way_player: return mask_of(Battle_layer::arena_second, Battle_layer::arena_third);
        default: return 0;
    }
}
