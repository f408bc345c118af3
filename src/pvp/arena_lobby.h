#pragma once

#include "platform/scene/component.h"
#include "pvp/set_ups.h"
#include "pvp/user_pvp.h"

class Player_vs;
class Text;

/// One row of the arena's panel. A two-sided row shows one opponent's nickname, wave and power, and `btn` is its
/// button's caption. A three-sided row shows one opponent in `Nickname` and `Wave`, and the other in `Score` and `btn`.
class PVPinfo : public Component {
public:
    Required<Text> Nickname;
    Required<Text> Wave;
    Required<Text> Score;
    Required<Text> btn;
};

/// The part of `Glogin` that finds opponents for the arena: its panel, and the records sorted into bands. They are read
/// once while the main scene runs.
struct ArenaLobby {
    struct Rivals {
        std::vector<User_pvp> all;
        std::vector<User_pvp> two_sided;    ///< two picks, drawn once
        std::vector<User_pvp> three_sided;  ///< two picks, drawn whenever that view is opened
    };

    Required<Object> pvpinfo_;  ///< the panel
    Required<Object> Message_window;
    Required<Text> Message_window_text;
    std::array<Text*, 3> My_juntu{};       ///< the player's powers: minimi, heroes, both
    std::array<Text*, 2> _text_context{};  ///< the labels over the first two groups of rows
    std::array<PVPinfo*, 2 * band_count> PVPinfos_{};
    std::array<PVPinfo*, band_count> Pvp_pvp_info{};
    Sole<Player_vs> PVP_script;

    int My_heros = 0;
    int My_minis = 0;
    int My_heros_minis = 0;
    bool pvp_infos = false;  ///< The records have been asked for...
    bool info_set = false;   ///< ...and have come.
    bool three_sided_view = false;
    std::vector<User_pvp> heros;  ///< every sound record
    std::array<Rivals, band_count> bands;
    RoutineHandle check_info;
};
