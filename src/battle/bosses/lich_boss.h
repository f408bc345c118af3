#pragma once

#include "battle/bosses/summoner.h"

class Black_Ele;
class LowPolyHear;
class Mateo_shot;

/// The lich. It stays behind a ward until its warriors and then its giants have fallen, and casts dark lightning, black
/// fire and meteors ever more often.
class LichBoss : public Summoner {
public:
    LichBoss() : Summoner(Boss_kind::lich) {}

    void Start_Rich(int difficulty, int round) { start_raid(difficulty, round); }
    void Lich_infinity(int infinity) { start_infinity(infinity); }
    void End_rich() { leave(); }

    // Clip events: lightning, fire and meteors.
    void Rich_Attack1();
    void Rich_Attack2();
    void Rich_Attack3();

    std::vector<CharEnemy*> Rich_buha;  ///< the giants
    std::vector<Black_Ele*> Rich_ele;
    std::vector<Mateo_shot*> Rich_Mateo;  ///< each falls from where it was built
    std::vector<LowPolyHear*> Tower_;

private:
    void on_wire() override;
    void enter() override;
    void clear_field() override;

    Routine Rich_Raid();
    Routine command_warriors();
    Routine command_giants();
    void cast(int spell);

    std::vector<Vec3> Mateo_pos;
};
