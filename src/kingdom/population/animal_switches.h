#pragma once

#include "platform/scene/component.h"

class Animator;

/// What an animal is doing. Its model has a clip of each name that it uses.
enum class Anim { Idle, Walk, Run, Sit, Eat, Swim };

/// Changes an animal's clip. It goes from any gait to another, but comes to a stand before and after anything else.
class AnimalSwitch {
public:
    Anim currentAnim = Anim::Idle;

    void Idle() { enter(Anim::Idle); }
    void Walk() { enter(Anim::Walk); }
    void Run() { enter(Anim::Run); }
    void Sit() { enter(Anim::Sit); }
    void Eat() { enter(Anim::Eat); }
    void enter(Anim state);

protected:
    /// Takes the object's animator, which starts from rest.
    void take_animator(const Object& animal);

    Animator* anim = nullptr;
};

/// A horse that stands in the paddock.
class HorseScript : public Component, public AnimalSwitch {
private:
    void on_enable() override { take_animator(object()); }
};

/// A caravan's horse, which knows no gait but the run.
class just_run_horse : public Component, private AnimalSwitch {
public:
    using AnimalSwitch::currentAnim;
    using AnimalSwitch::Idle;

    void Walk() { Run(); }

private:
    void on_wire() override { take_animator(object()); }
};
