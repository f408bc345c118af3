#pragma once

#include "kingdom/population/walker.h"

class Animator;
class Citizen_Manager;
class EffectView;

/// A caravan. It waits in its yard until the citizens have loaded it, walks to the trading post and back, and is paid
/// on its return. One that is shown a second time leaves at once, so never hide it.
class Traider : public Walker {
public:
    static constexpr int full_load = 8;

    Waypoints farm;  ///< Five on the way out, then the place where it waits.
    std::vector<Animator*> anim;
    std::vector<Object*> items;      ///< The loads.
    std::vector<Object*> gold_crys;  ///< What it carries home.
    std::vector<EffectView*> particles;
    int traider_num = 0;
    int items_full = 0;
    bool Play = false;  ///< It is away.

    Traider() { Random_speed = 0.6f; }

    /// Returns how many loads it now holds.
    int items_add();
    /// For good: it has a horse.
    void speed() { Random_speed = 1; }
    void Go_tarider();

private:
    void on_enable() override;

    Routine travel();
    void set_travelling(bool travelling);

    Sole<Citizen_Manager> city;
    bool first = false;
};
