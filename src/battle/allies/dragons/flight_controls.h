#pragma once

#include "battle/allies/dragons/dragon_rules.h"

class Middle_dragon;
class Widget;
class frame;

/// What the stick and the altitude buttons share: the dragon that they move for as long as they are held.
class FlightControl : public Component {
public:
    ByElement<Object*> Dragons{};
    Object* asdasdasdPlayer = nullptr;  ///< the flown dragon
    bool MoveFlag = false;

    void Selet_Dragon(int num);

protected:
    void on_wire() override { Selet_Dragon(element_fire); }
    void let_go();

    Sole<frame> screen;
    Animator* anims = nullptr;
};

/// The on-screen stick, which moves the dragon along its own axes, and the camera that rides behind it.
class JoyStick : public FlightControl {
public:
    enum Direction : int { forward, left, right, back };

    Required<Widget> Stick;  ///< the knob
    Vec2 JoyVec{};           ///< from the middle towards the finger, with y up
    int dir = forward;

    /// Puts the camera behind the dragon, and lets drags on the world turn it.
    void set_Dragon();
    /// Puts the camera back in the side view.
    void set_Dragon_fail();
    bool carries_camera() const;

    void Drag(Vec2 finger);
    void DragEnd();
    /// One step of a turn, to the side that the sign gives.
    void dragon_rotation(float x);

private:
    void on_frame() override;
    void on_late_frame() override;
    void on_disable() override { DragEnd(); }

    void pos_confirm();
    void place_camera();
};

/// The two altitude buttons.
class joy_fly : public FlightControl {
public:
    bool flyAndDown = false;  ///< true while climbing

    void Up_dragon() { hold(true); }
    void Down_dragon() { hold(false); }
    void DragEnd() { let_go(); }

private:
    void on_frame() override;
    void on_disable() override { let_go(); }

    void hold(bool climbing);
};

/// The fire button of a flown dragon: a bolt at the press, and more while it is held. It can be locked down, which
/// frees a player with a single pointer to steer.
class BoltTrigger : public Component {
public:
    Required<Middle_dragon> dragon;
    bool locked = false;

    void press();
    void release() { held_ = false; }

private:
    void on_frame() override;
    void on_disable() override { held_ = false; }

    void fire();

    bool held_ = false;
    float wait_ = 0;
};
