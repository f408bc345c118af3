#pragma once

#include "platform/scene/component.h"

class AllyUnit;
class black_chain;
class LineView;

/// One link of the lich's dark lightning: a jagged line from its object to an ally, who is hurt in every frame. Each
/// link stands the next one on its own victim, with less damage.
class DarkBolt : public Component {
public:
    float RandomWidthOffset() const { return random().range(0.5f, 1.f); }

    Required<LineView> lRend;
    AllyUnit* target = nullptr;

protected:
    void begin(float damage, Routine beam);
    /// Gives whether it found one.
    bool choose_target(float radius);
    void pass_on();
    /// Draws the line, and hurts the target.
    void strike();

    black_chain* Child_chain = nullptr;

private:
    void CalculateMiddle();
    Vec3 GetMiddleWithRandomness(Vec3 point1, Vec3 point2) const;

    RoutineHandle beam_;
    float Damage = 0;
};

/// A hop of the chain. It must not be the child of anything that moves.
class black_chain : public DarkBolt {
public:
    /// A hop given itself is the last.
    void setChild(black_chain& child) { Child_chain = &child == this ? nullptr : &child; }
    void setChain(float DMG);
    /// Hides this hop and those after it.
    void Chain_close();

private:
    Routine Beam();
};

/// The first link, which stands at the lich. It finds one victim after another until it is closed.
class Black_Ele : public DarkBolt {
public:
    /// The caller shows it first.
    void Start_Beam(float DMG) { begin(DMG, Beam()); }
    void close_chaing();

    std::vector<black_chain*> A_chaing;

private:
    void on_wire() override;
    Routine Beam();
};
