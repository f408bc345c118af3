#pragma once

#include <array>

#include "core/kinds.h"
#include "platform/scene/component.h"

class GameManger;
class Glogin;
class Text;
class frame;

/// The weapon-awakening window. It offers each weapon's next awakening and reports how it went; the roll, and the
/// payment with it, belong to `Glogin::Weap_confirm`.
class Weapon_Awake : public Component {
public:
    std::array<Text*, weapon_kind_count> Weapon{};  ///< the counters
    Required<Object> Pop_up;
    Required<Text> Pop_up_t;
    Required<Object> pop_button;
    int index = weapon_sword;  ///< the weapon in the pop-up
    int step = 0;              ///< the cost tier of the last attempt

    /// Refreshes the counters and shows the window.
    void Setting();
    void setup(int num);
    void Awake_up();
    /// Takes an `Awakening_result`.
    void Comming(int error);

private:
    void on_wire() override;
    void on_enable() override { Setting(); }
    void on_disable() override { Pop_up->hide(); }

    void write_counters();
    /// Says so, for a weapon that can go no further.
    bool is_finished();

    Sole<GameManger> GAMM;
    Sole<Glogin> gloin;
    Sole<frame> Sound;
};
