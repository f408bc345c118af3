#pragma once

#include "battle/allies/dragons/dragon_rules.h"

class Button;
class Citizen_Manager;
class Dragon_bolt;
class GameManger;
class frame;

/// One of the six evolved dragons: its bolts, its bite and its special skill. It fires by itself from its post until
/// `Select_Dragon` hands it to the player.
class Middle_dragon : public Component {
public:
    float Times = 0;               ///< seconds gathered towards the next automatic bolt
    Required<Button> Lathers;      ///< the special skill's button while it is flown
    Required<Button> Lathers_Min;  ///< and while it fights by itself
    Required<Object> Lather;       ///< carries a `DragonSkill`
    Required<Object> Dir_p;        ///< the aim point, on the ground ahead
    Required<Animator> anims;
    Required<Object> Breath;
    std::array<Dragon_bolt*, 6> Boltss{};
    Required<Object> bolt_pos;
    Object* Target = nullptr;
    LayerMask layerMask = masks::all_enemies;
    float DMG = 0;  ///< 0 until the first round starts
    float bolt_DMG = 0;

    void init_dragon();
    void Roundend();
    void Auto_set();

    void Bolt_anim();
    void Bolt_end();
    bool can_bite() const;
    void Bite();
    void Bite_cancel();
    /// The gust of breath that goes with a bite.
    void Btreah();
    void Lather_On();

    static float GetAngle(Vec3 vStart, Vec3 vEnd) { return yaw_towards(vStart, vEnd); }

private:
    void on_wire() override;

    Routine AUTO_ON();
    void Bolts();
    void choose_target();
    void enable_skill(bool enabled);

    Sole<GameManger> GAMM;
    Sole<Citizen_Manager> city_manager;
    Sole<frame> Sound;
    RoutineHandle auto_fire_;
};
