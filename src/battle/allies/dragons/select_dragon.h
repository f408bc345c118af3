#pragma once

#include "battle/allies/dragons/dragon_rules.h"

class Citizen_Manager;
class JoyStick;
class Middle_dragon;
class frame;
class joy_fly;

/// Which of the six evolved dragons the controls act on, and whether it fights by itself or is flown.
class Select_Dragon : public Component {
public:
    ByElement<Middle_dragon*> Dragons_{};
    ByElement<Object*> Latehr{};       ///< the special skill's control while the dragon is flown
    ByElement<Object*> Lather_main{};  ///< and while it fights by itself
    ByElement<Object*> Attack{};
    Required<JoyStick> joy;
    Required<class joy_fly> joy_fly;
    bool Auto = false;  ///< where the switch goes next, so true while the dragon is flown
    int index = element_fire;

    /// Selects the dragon of a restored `Dragon_stage`.
    void inits(int nums);
    void select_dragong(int num);
    void select_dragon() { select_dragong(element_fire); }
    /// The switch between the two modes.
    void Auto_set();
    /// Sends the dragon back to its post, and the camera to the side view.
    void Sel_change();

private:
    void on_frame() override;

    void take_reins();
    void drop_reins();
    void show_controls();

    Sole<frame> frames;
    Sole<Citizen_Manager> citys;
};
