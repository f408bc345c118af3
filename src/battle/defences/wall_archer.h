#pragma once

#include "battle/defences/arc_flight.h"
#include "battle/defences/defence_weapon.h"

class frame;
class GameManger;
class Model;

/// A wall archer's arrow. It leads its target along its lane, and can hurt nobody else.
class Wall_arrow : public DefenceWeapon {
public:
    Wall_arrow() : DefenceWeapon(masks::all_enemies) {}

    void setDamage(float DMG, int wakeup) override;
    void fly(Vec3 start, EnemyUnit& target, bool fire);

    Required<Object> GM_fire;
    Arc_flight arc;
    float origin_damage = 0;
    bool fire_arrow = false;

private:
    void on_disable() override { arc.end(); }

    Routine flight(EnemyUnit& Target);
};

/// One of the archers on the wall. A ballista among the towers spurs him to shoot faster, with three arrows in the air.
class Wall_archer : public DefenceWeapon {
public:
    Wall_archer() : DefenceWeapon(masks::all_enemies) {}

    void bow_start(bool horo);
    void bow_stop();
    void wear(const Model& model);

    std::vector<Wall_arrow*> shooter;
    Required<Object> bow;

private:
    Routine shoot(float coolTime_set, std::size_t max);
    bool loose(std::span<Wall_arrow* const> arrows);
    bool lights_arrow(bool kept_target) const;

    Sole<GameManger> GAMM;
    Sole<frame> Sound;
    EnemyUnit* Target = nullptr;
    RoutineHandle shooting_;
};

/// Starts the wall's archers one after another when a wave begins, and stops them when it ends.
class Archer_time : public Component {
public:
    /// `horo`: a ballista tower stands.
    void round_start(bool horo);
    void round_stop();

    std::vector<Wall_archer*> archers;

private:
    Routine open_fire(bool horo);

    RoutineHandle set_fire;
};

/// The middle of a bow string, which slides out while the bow is drawn and back when it is loosed.
class BowString : public Component {
public:
    void Stretch() { speed_ = stretchSpeed; }
    void Release() { speed_ = -releaseSpeed; }

    float stretchSpeed = 0.5f;
    float releaseSpeed = 0.5f;
    float factor = 0;

private:
    void on_first_frame() override { firstPosition = object().local_position(); }
    void on_frame() override;

    Vec3 firstPosition{};
    float speed_ = 0;
};
