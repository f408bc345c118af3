#pragma once

#include "platform/scene/component.h"

class Animator;
class EffectView;
class frame;

/// A tree or a rock in a worker's way. Only the first blow counts.
class Forest_tree : public Component {
public:
    Required<Object> tree;  ///< What is seen of it.
    Required<EffectView> particle;
    Animator* anim = nullptr;  ///< A tree's; it has the clip "Fall".
    Object* Target = nullptr;
    bool is_rock = false;
    bool killme = false;  ///< A worker has chosen it.

    /// Fells it as a tree.
    void set_Damage();
    /// Bursts it as a rock.
    void set_Rock();
    /// The crash of a felled tree, as it hits the ground.
    void set_Sound();
    void kill_you() { killme = true; }
    void set_target(Object& target) { Target = &target; }
    void false_tree() { tree->hide(); }

private:
    void on_wire() override;

    bool take_first_blow(float time_to_vanish);

    Sole<frame> screen;
    bool first = false;
};

/// The thud and the dust with which a piece of road is laid.
class Road_sound : public Component {
public:
    Required<Object> particle;

    void Sound();

private:
    Sole<frame> screen;
};

/// A new building, which takes the place of whatever grew there.
class Clearing : public Component {
public:
    std::vector<Object*> growth;

private:
    void on_enable() override;
};
