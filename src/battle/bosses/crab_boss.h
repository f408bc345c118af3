#pragma once

#include "battle/bosses/shell_crab.h"

class CameraShaker;
class crab_tornado;
class Model;
class TowerBeam;

/// The crab, which comes on when its escort is dead. It stands still behind its lasers, slams every ten seconds and
/// sends tornadoes. Below half health it uses both claws, and on the hard difficulties waves and a rage besides.
class CrabBoss : public Shell_crab {
public:
    CrabBoss() : Shell_crab(Boss_kind::crab) {}

    void Start_Raid(int difficulty, int round) { start_raid(difficulty, round); }
    void Crap_infinity(int infinity) { start_infinity(infinity); }
    void End_Crap() { leave(); }

    // A warning has run out. The right wave covers high x.
    void Shell_wave_Right() { wind_up_wave("wave1"); }
    void Shell_wave_left() { wind_up_wave("wavw2"); }

    // Clip events.
    void Twohand_Attack();
    void Wave1();
    void Wave2();

    std::vector<Object*> Two_hand;
    Required<Object> left_wave;  ///< the look of `Wave1`
    Required<Object> Right_wave;
    std::vector<crab_tornado*> Crab_Toarnado;
    std::vector<TowerBeam*> Tower_;
    Required<const Model> origin_Material;
    Required<const Model> Buserke_Material;

private:
    struct Stretch {
        float low_x, high_x;
        bool holds(Vec3 point) const { return point.x >= low_x && point.x <= high_x; }
    };
    static constexpr Stretch low_half{2.5f, 12}, high_half{12, 21};

    void on_wire() override;
    void enter() override;
    void clear_field() override;

    Routine crab_Boss_Raid();
    void arm_parts();
    void fight_calmly();
    void fight_hard();
    void go_berserk();
    void fire_tornadoes();
    void announce_wave();
    void wind_up_wave(std::string_view motion);
    void flood(Stretch stretch, Object& look);
    void douse_towers(Stretch stretch);
    /// Calls for one motion, and no other.
    void act(std::string_view motion);
    bool hard() const;

    Sole<CameraShaker> camera_shsh;
};
