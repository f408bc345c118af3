#pragma once

#include "battle/allies/dragons/dragon_rules.h"

class Citizen_Manager;
class GameManger;
class Text;
class frame;

/// The small dragon. It has one breath a round, which scorches the whole field.
class dragon_attack : public Component {
public:
    std::array<Object*, 5> particle{};
    LayerMask layerMask = masks::all_enemies;
    Required<Text> Breat_charging;
    Required<Object> Breath;  ///< the breath's button
    int Breath_count = 0;

    void init_dragon();
    void delete_breat();
    void Breath_on();

private:
    void on_wire() override;
    void on_enable() override;
    void on_disable() override;

    void set_charges(int count);
    void Time_set();
    void Attack_k();

    Sole<GameManger> GAMM;
    Sole<Citizen_Manager> city_manager;
    Sole<frame> Sound;
    Animator* animations = nullptr;
};
