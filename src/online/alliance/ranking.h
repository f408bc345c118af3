#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/kinds.h"
#include "platform/scene/reference.h"

class Object;
class Ranking_data;
class Text;
template <class Row>
struct RowList;

/// A player's row on a board.
struct My_Srank {
    std::string key;  ///< The node's own name; it is not stored.
    std::string id;
    int wave = 0;  ///< The round, the infinity score, or a boss's clear time in seconds.
};

struct RankedBoss {
    Boss_index boss;
    char letter;
    const char* title;
};

/// In the order of the window's buttons, which is not that of `Boss_index`.
inline constexpr std::array<RankedBoss, boss_count> ranked_bosses{{
    {boss_turtles, 't', "Turtle"},
    {boss_crab, 'c', "Krasas"},
    {boss_lich, 'r', "Lich"},
    {boss_bone_dragon, 'b', "dragon"},
}};

/// "2m5s".
std::string clear_time_text(int seconds);

/// The entries of `Ranking_panel`.
enum Ranking_list : int {
    wave_list,
    first_boss_list,
    infinity_list = first_boss_list + int(boss_count),
    ranking_list_count
};

/// The ranking window, as the builder hands it to `Glogin`.
struct RankingWidgets {
    Required<Text> boss_what;
    Required<Object> nando_;  ///< The difficulty buttons.
    std::array<Required<RowList<Ranking_data>>, ranking_list_count> Ranking_panel;
    /// Lights the button of a list.
    std::function<void(Ranking_list)> mark_list;
};
