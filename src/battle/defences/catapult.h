#pragma once

#include "battle/defences/arc_flight.h"
#include "battle/defences/defence_weapon.h"

class Animator;
class frame;
class PassingEffect;

/// A catapult's stone. It waits in the cup, flies, and lies where it fell until it is loaded again. Awakened, it draws
/// small enemies under itself just before it lands.
class Wall_rock : public DefenceWeapon {
public:
    void setDamage(float DMG, int wakeup) override;
    /// Throws the main stone, and gives its aim. With no target it stays unthrown, and gives its last aim.
    Vec3 fly(const EnemyUnit* target);
    /// Throws one of the lesser stones.
    void fly(Vec3 target);
    void load();

    Required<Object> dust;
    Required<PassingEffect> Rock_down;
    PassingEffect* pull_effect = nullptr;
    Arc_flight arc{3, Arc_flight::Heading::tumble};
    float Damage = 0;

private:
    struct Weight;

    void on_wire() override { origin = object().local_position(); }
    void on_disable() override { arc.end(); }

    void launch(Vec3 aim, float time, const Weight& weight);
    Routine flight(const Weight& weight);
    void pull(float radius);

    Sole<frame> Sound;
    Vec3 origin{};
    int Wake_up = 0;
};

/// The catapult tower. It throws its one to three stones on an event of its attack clip, and reloads four seconds
/// later. It turns only while loaded, so the stones can stay its children all through their flight.
class Wall_Veh : public DefenceWeapon {
public:
    void setDamage(float damage, int wakeup) override;
    void Fire();
    void Reload();
    /// From now on it prefers the newest enemy to the oldest.
    void raid_ready();

    std::vector<Wall_rock*> shooter;  ///< the main stone first
    bool Sound_set = true;
    EnemyUnit* Target = nullptr;

private:
    void on_wire() override;
    void on_enable() override { Reload(); }
    void on_frame() override;

    void aim();

    Sole<frame> Sound;
    Animator* animator = nullptr;
    float cooltime = 0;
    bool reload = true;
    bool raid_ = false;
};
