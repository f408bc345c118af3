#pragma once

#include <array>
#include <vector>

#include "kingdom/expansion/vessels.h"
#include "kingdom/population/walker.h"

class Animator;
class EffectView;
class Model;

/// A figure that only brings the kingdom to life, and changes nothing. Its model faces -z.
class AmbientFigure : public Walker {
public:
    Required<Animator> animator;

protected:
    void turn_to(Vec3 point) override;
};

/// A stroller on a loop of four waypoints with side trips.
class minimi_around : public AmbientFigure {
public:
    /// The loop is 1, 3, 5, 0. The side trips are 2 from 1, 4 from 3, and 6 and 7 from 5.
    std::array<Vec3, 8> pos{};

private:
    void on_create() override;
    void on_frame() override;
    int next_waypoint() const;
};

/// A lumberjack, who chops at a tree and carries a log to the pile.
class Minimi_tree : public AmbientFigure {
public:
    enum Place : int { at_tree, at_pile };

    std::array<Vec3, 2> pos{};  ///< By `Place`.
    const Model* axe = nullptr;
    Required<Object> tree;  ///< The log in its arms.
    Required<EffectView> exp;

    /// The clip event of a chop.
    void set_Attack();

private:
    void on_create() override;
    void on_frame() override;
    void set_off_for(Place place);
    void set_chopping(bool chopping);
};

/// A tame slime, which wanders between the pastimes of its farm.
class Keep_Slime : public AmbientFigure {
public:
    Waypoints water, sleep, hobac, tree;

    /// The spots of a pastime, 0 to 3.
    const Waypoints& action(int Behaviours) const;

private:
    void on_enable() override;
    void on_frame() override;
    Vec3 draw_spot() const;
};

/// A fish that drifts about its own stretch of water.
class Fish_move : public Component {
public:
    Waters around;
    std::vector<float> Middle;  ///< When it holds two values of x, the fish dives between them.

private:
    void on_create() override { pos_y = position().y; }
    void on_enable() override { choose_destination(); }
    void on_frame() override;
    void choose_destination();

    float Time_t = 0;
    float Speed = 0;
    float pos_y = 0;
    Vec3 sel_target_pos{};
};
