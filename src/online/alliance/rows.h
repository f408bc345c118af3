#pragma once

#include <functional>

#include "online/alliance/records.h"
#include "platform/scene/component.h"

class Aliance;
class Button;
class Image;
class Text;

// The rows of the alliance's lists and of the rankings.

/// An alliance among all others.
class Aliance_info : public Component {
public:
    Required<Text> Name, Score, Level, Number;

    void fill(const My_Aliance& alliance, const char* level_label);
};

/// An alliance that the player may apply to.
class Search_info : public Aliance_info {
public:
    Required<Button> Submit;
    Required<Text> intro_text;
    std::string Al_name;

    void submit_aliance();
    void mark_applied();

private:
    Sole<Aliance> Al;
};

/// A row that stands for a player, and whose buttons ask the window to act on them.
class PlayerRow : public Component {
public:
    Required<Text> Name, wave, rank;
    Al_User user;

    void fill(const Al_User& player);

protected:
    Sole<Aliance> aliance;
};

class Member_info : public PlayerRow {
public:
    Required<Object> controls;  ///< Promote, demote and expel.
    Required<Text> Score, Week_score, Week_score_persent;
    Required<Image> Persent;
    /// Gives the row the look of its rank, and marks the player's own.
    std::function<void(int rank, bool own)> dress;

    void show_scores(int weekly_target);
    void set_up();
    void set_down();
    void set_out();
};

class Not_member_info : public PlayerRow {
public:
    void Accept_member();
    void Denied_member();
};

class Ranking_data : public Component {
public:
    Required<Text> Name, wave, rank;
    /// Gives the row the look of its place, or that of the player's own.
    std::function<void(int place, bool own)> dress;
};

const char* rank_name(int rank, bool korean);

/// A score's share of a whole; 0 of a whole of 0.
float share_of(int score, int whole);
