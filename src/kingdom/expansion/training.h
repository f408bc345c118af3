#pragma once

#include "battle/defences/arc_flight.h"
#include "platform/scene/component.h"

class Animator;
class EffectView;
class GameManger;
class Riders;

/// A figure that walks up to something and strikes it for ever: a trainee at a dummy, which is only for show, or a
/// miner at a rock, which now and then yields gems or gold.
class TrainingShort : public Component {
public:
    Required<Animator> animator;
    Object* sel_target = nullptr;
    float Damage_range = 1;
    Required<EffectView> exp;  ///< Plays at each blow.
    Riders* rider = nullptr;
    Object* Magic = nullptr;      ///< The shot of a mage or a gunner, hidden until the first cast.
    EffectView* splsh = nullptr;  ///< Plays where that shot ends.

    bool Pick = false;        ///< It is a miner.
    bool inapp_pick = false;  ///< Its finds are rarer.
    int Pick_num = 0;         ///< Percentage points on the chance that a find is gems.

    // Clip events.
    void set_Attack();
    void set_Magic();
    void Fire_gun() { set_Magic(); }

    void set_Pick();

private:
    void on_create() override;
    void on_enable() override;
    Routine approach();
    Routine repeat_shot();
    void make_find();

    Sole<GameManger> GAMM;
    RoutineHandle approaching_;
    int Random_pick = 0;  ///< The blows that the next find takes.
    int JEM_num = 0;      ///< The blows since the last.
    Vec3 origin_magic_pos{};
    bool Magic_play = false;
    float Magic_time = 0;
};

/// A practice arrow that flies the same arc from this object to its target, over and over.
class Trainig_Bow : public Component {
public:
    static constexpr float flight_time = 1;

    Required<Object> shooter;
    Required<Object> Target;

private:
    void on_enable() override;
    Routine repeat_flight();

    Arc_flight arc_{1};
};
