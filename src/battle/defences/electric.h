#pragma once

#include "battle/defences/magic_effects.h"

class frame;
class LineView;
class PassingEffect;

/// How lightning hurts an enemy: the smaller, the more. Only an enemy that is immune needs to carry one.
class Lighting : public Component {
public:
    static constexpr int immune = 100;

    static void Chain_lighting(EnemyUnit& enemy, float Damage);

    int notnot = 0;
};

/// A bead that awakened lightning leaves on the field. It crackles for three seconds and explodes at five.
class Ele_exp : public AwakeningEffect {
public:
    void Ele_share(float Damage) { run(ele_walls(Damage)); }

private:
    Routine ele_walls(float damage);
};

/// A thread of lightning from its object to one enemy, whom it hurts in every frame.
class ElectricArc : public DefenceWeapon {
public:
    EnemyUnit* target = nullptr;
    float Damage = 1;
    int Wake_up = 0;
    bool Black_ele = false;  ///< it makes no awakening strikes

    Required<LineView> lRend;
    std::vector<Ele_exp*> Ele_Exp;
    std::vector<PassingEffect*> Ele_down;

protected:
    /// One frame on the target, which the shock may kill.
    void shock();
    void go_dark();

private:
    void call_down_lightning();
    void CalculateMiddle();

    float Shooter_time = 0;
};

/// A link that leaps on from the enemy that the arc before it holds, and may well land on that same enemy.
class Electric_chain : public ElectricArc {
public:
    /// Shows the link, if it is hidden, at an enemy.
    void setChain(const EnemyUnit& from, int wakeup);
    /// Hides it, with all that follow.
    void Chain_close();

    Electric_chain* Child_chain = nullptr;

private:
    void on_frame() override;
};

/// The electric tower's weapon: an arc with a chain of three ever weaker links behind it.
class ElectricBolt : public ElectricArc {
public:
    void setDamage(float DMG, int wakeup) override;
    void Multi_on(int num) override { show_first(Multishot, num); }
    void Multi_off() override { hide_all(Multishot); }
    void round_end() override;
    /// From now on it prefers the oldest enemy to the newest, and makes no strikes of its own.
    void Raid_ready();

    std::array<Electric_chain*, 3> A_chaing{};
    std::vector<ElectricBolt*> Multishot;
    bool sound_set = true;

private:
    void on_frame() override;
    void on_disable() override { let_go(); }

    void let_go();

    Sole<frame> Sound;
    bool raid_ = false;
};
