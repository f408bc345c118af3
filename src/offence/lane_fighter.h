#pragma once

#include "core/unit.h"
#include "offence/combat.h"
#include "offence/hit_points.h"

/// What the player's units and the slimes have in common. Ordered to advance, a fighter marches along its own x to the
/// far castle line and fights what it meets; ordered to hold, it goes back to where it appeared and fights what comes
/// near. It only walks up and takes its stance: the blows land on the events of its attack clip.
class LaneFighter : public Component {
public:
    enum class Behaviour { marching, attacking, going_home, defending };

    static constexpr float melee_reach = 0.3f;
    static constexpr float sight = 4;

    HitPoints health;
    Required<Object> particle_Death;

    Unit unit;
    bool advance_on = false;
    Behaviour What_behavior = Behaviour::going_home;
    Object* sel_target = nullptr;      ///< while advancing
    Object* Defence_target = nullptr;  ///< while holding
    bool Defence_attack = false;       ///< while holding: at home or engaged, and not on the way home

    /// The point that it is heading for.
    Vec3 Behaviour_what() const;
    /// Where it will be after some seconds, if it goes on as it does.
    Vec3 position_after(float time) const;

protected:
    enum class Motion { standing, walking, striking };

    struct Orders {
        bool advance;
        float line;  ///< the z to march to
        float reach;
        LayerMask foes;
    };

    void enter_play(const Unit& stats, const Orders& orders);
    /// What it is fighting now; null when that is nothing, or has gone.
    Object* opponent() const;
    void look_for_target();
    /// Stops and strikes towards a point.
    void take_stance(Vec3 point);

private:
    virtual void show_motion(Motion motion) = 0;
    virtual void wait_at_castle_line(Vec3 line) = 0;
    /// Is given a target that has left the field.
    virtual void lose(Object*& /*target*/) {}
    virtual void on_intruder() {}

    Routine Run();
    void press_on();
    void hold();
    void engage(const Object& target, Behaviour behaviour);
    void walk_towards(Vec3 point);
    void halt();
    Object* search() const;
    Vec3 level_with_me(Vec3 point) const { return with_y(point, position().y); }

    Vec3 Catles_pos{};
    Vec3 First_pos{};
    float ori_SP = 0;
    LayerMask layerMask = 0;
    RoutineHandle run;
};
