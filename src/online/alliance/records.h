#pragma once

#include <array>
#include <string>

#include "core/kinds.h"

// The plain records of an alliance, as the database and the save record hold them.

/// `Al_User::Rank`. Marquises and Dukes are the managers.
enum Alliance_rank : int { rank_applicant, rank_baron, rank_viscount, rank_count, rank_marquis, rank_duke };

/// One member's row, or an application.
struct Al_User {
    std::string user_name;
    std::string user_mail;  ///< The player key.
    int Rank = 0;           ///< An `Alliance_rank`.
    int Wave = 0;
    int Score = 0;
    int Week_Score = 0;

    bool operator==(const Al_User&) const = default;
};

struct Al_Notice {
    // In characters.
    static constexpr int longest_title = 40;
    static constexpr int longest_content = 140;
    static constexpr int longest_intro = 40;

    std::string Title;
    std::string Content;
    std::string Name;  ///< Of whoever wrote it.
    std::string Intro;

    bool operator==(const Al_Notice&) const = default;
};

struct Aliance_chat {
    static constexpr int longest_message = 200;

    std::string user_name;
    std::string Message;

    std::string line() const { return user_name + " : " + Message; }
};

/// An alliance. The defaults are those of one just founded; `My` and `notice` mean something in the local copy only.
struct My_Aliance {
    static constexpr int no_reset_day = 7;
    static constexpr int most_members = 20;
    static constexpr int exp_per_level = 10000;

    int Members_num = 1;
    std::string Name;
    int Rating_Score = 0;
    int Level = 1;
    Al_User My;
    Al_Notice notice;
    bool Setting_Auto = false;
    std::array<int, alliance_skill_count> Skill{};
    std::array<int, 13> Item_and_gem{};
    int Boss = 0;
    int exp = 0;
    int Point_num = 0;
    int Area = 0;
    int Build = 0;
    int AWeek_score = 1000;           ///< The weekly target of each member.
    int Week_setting = no_reset_day;  ///< The weekday of the weekly reset, Sunday 0.
    int week_ok = 0;

    bool operator==(const My_Aliance&) const = default;
};
