#pragma once

#include <vector>

#include "kingdom/population/walker.h"

class Animator;
class Model;
class ModelView;
class MoutienDevel_Manage;
class frame;

/// A figure in a development scene. From the moment that it is shown it goes from waypoint to waypoint and works a
/// while at each. Waypoints are the children of a group; one that is a piece of a building holds that piece as its
/// first child, which in turn holds the dust of its raising.
class DevelopmentWorker : public Walker {
public:
    Required<Animator> anim;
    const Model *axe = nullptr, *pic = nullptr, *Hammer = nullptr;
    bool fly = false;  ///< It climbs to the waypoints' heights.

protected:
    enum class Job { chop, dig, build, wait };
    static constexpr float work_time = 2;

    /// Walks to a waypoint and works there for just over `duration`.
    Routine work_at(Object& waypoint, Job job, float duration = work_time);
    /// Shows a piece.
    static void raise(Object& waypoint);
    /// The same for a waypoint that was there already, such as one on a scaffold.
    static void raise_upper(Object& waypoint);
    /// Hammers a piece into place, with its sound.
    Routine build(Object& waypoint, bool upper = false);
    void hold(const Model* tool);
    /// Hides the worker; the last of a project ends the scene.
    void go_home(bool is_last);

private:
    virtual Routine script() = 0;
    void on_enable() override;
    void take_up(Job job);

    Sole<MoutienDevel_Manage> projects;
    Sole<frame> screen;
};

/// Fells eight trees, then lays six pieces of road back over their stumps.
class Forest_Devel : public DevelopmentWorker {
public:
    Required<Object> Tree, Road;

private:
    Routine script() override;
};

/// Clears trees and rocks in any order, then builds one or two rows of pieces.
class Forest2_develope : public DevelopmentWorker {
public:
    Required<Object> Tree, Walk_2;
    Object* Walk_3 = nullptr;
    std::vector<Object*> Citizen;  ///< A pair moves in after `Walk_3`.
    bool heros = false;            ///< Its first piece is an upper one, and it stops climbing after the second.
    bool last = false;

private:
    Routine script() override;
    Routine clear_the_ground();
    bool is_clear() const;
};

/// Fells and builds by turns, along thirteen waypoints.
class Frest4_develp : public DevelopmentWorker {
public:
    Required<Object> Tree;
    std::vector<Object*> setfalse;  ///< Three stumps go with the first building, and three with the last but one.

private:
    Routine script() override;
    Routine fell(int first, int count);
    Routine put_up(int waypoint, bool upper = false);
};

/// Builds one row of pieces.
class sea1_devel : public DevelopmentWorker {
public:
    Required<Object> Walk_2;
    std::vector<Object*> work;  ///< Shown at the end, with `heros`.
    bool heros = false;         ///< It climbs, and its third and fourth pieces are upper ones.
    bool last = false;

private:
    Routine script() override;
};

/// Plants three bombs, takes cover from each, and hands over to the builders.
class Sea_boom : public DevelopmentWorker {
public:
    Required<Object> place;  ///< Its children by turns hold a hidden bomb and give cover.
    Required<Object> Rock;
    const Model* boom = nullptr;
    std::vector<Object*> worker;
    bool be_fly = false;

private:
    Routine script() override;
};
