#pragma once

#include "platform/scene/scene.h"

class Enemy_Build;
class Offence_Manager;

/// The computer opponent. It has no purse: it raises towers by the clock, and each frame draws one thing to try, which
/// is to put out a slime, to order an advance or to call one back.
class Enemy_Manager : public Component {
public:
    Required<Enemy_Build> Slime_Catles;
    Required<Object> red1_Slime, red2_Slime;  ///< the pools of the common and of the rare look
    std::vector<Enemy_Build*> Tower_pos;

    int Round = 1;  ///< its strength
    int Red_count = 0;
    bool On_advance = false;

    void init_Enemy_M();
    void advance(bool AD);
    void Slime_minus() { Red_count = std::max(0, Red_count - 1); }

    /// The most slimes that it keeps in the field.
    int Max_Counr() const { return Round * 5 + 20; }

private:
    enum class Plan { put_out_slime, rest, advance, call_back, rest_too, count };

    Routine Tower_creat();
    Routine AI();
    void What();
    void put_out_slime();
    bool try_advance();

    Sole<Offence_Manager> offence;
    Plan What_havior = Plan::put_out_slime;
    float Red1_cool = 0;          ///< since the last slime
    float Slime_Attack_Time = 0;  ///< since the start
    int Attack_Time = 30;         ///< when the next advance may come
};
