#pragma once

#include "platform/scene/component.h"
#include "pvp/set_ups.h"
#include "pvp/user_pvp.h"

class Enemy_Gate;
class GameManger;
class Player_script;
class frame;

/// Runs a match: it turns the battlefield into the arena, fields the armies, counts the fallen, and at the end gives
/// the main scene back and pays. The units fight by themselves.
class Player_vs : public Component {
public:
    /// The units of one side, by `field_troops`: a hero and nine minimi of each.
    struct Army {
        std::vector<Player_script*> Heros;
        std::vector<Player_script*> Minimi;

        int standing() const;
    };

    Required<Object> PVP_GUI;   ///< the panel
    Required<Object> PVP_Area;  ///< the arena, with its units and their shots
    Required<Object> shots;     ///< whatever flies or lies apart from its unit
    /// What makes way for a match: the field's furniture and the evolved dragons. Each is put back as it was.
    std::vector<Object*> Area;

    std::array<Army, army_count> armies;
    /// Fills `armies`. It is called at the first match, so that the main scene loads without their 150 units.
    std::function<void()> raise_armies;

    User_pvp Pvp1;
    User_pvp Pvp2;
    int what_setting = 0;  ///< the `Set_up_number` of the running match, or of the last
    /// The units still standing. With two sides the first counts the opponent's and the second the player's; with three
    /// the first counts the player's and the second both opponents'.
    int pvp_1num = 0;
    int pvp_2num = 0;

    bool running() const { return running_; }
    bool can_begin() const;
    const Set_up& set_up() const { return set_ups[what_setting]; }

    void Setting_pvp1(const User_pvp& thi) { Pvp1 = thi.up_to_date(); }
    void Setting_pvp2(const User_pvp& thi) { Pvp2 = thi.up_to_date(); }
    /// Counts a play and starts it, unless a round or another match is running.
    void setting_num(int num);
    /// A unit of this `Side_code` has fallen. The first ending that is decided stands.
    void Death(int lays);
    void Win();
    void Defeat();

private:
    struct Reward;

    void take_the_screen();
    void field(int army, const User_pvp& levels);
    void end(Object& banner, const Reward& reward);
    void give_the_screen_back();

    Sole<GameManger> GAMM;
    Sole<Enemy_Gate> Enemys;
    Sole<frame> Camera_s;
    std::vector<Object*> hidden_;
    CallHandle ending_;
    CallHandle banner_down_;
    bool running_ = false;
};
