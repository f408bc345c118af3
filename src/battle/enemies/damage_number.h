#pragma once

#include "platform/scene/scene.h"

class Enemy_Gate;

/// A pooled number that pops up over an enemy, drifts upwards and frees itself, even if that enemy has fallen by then.
/// Its object carries a `FloatingText`.
class DamageNumber : public Component {
public:
    /// `place` and `size` are in the space of `canvas`, which it then moves with.
    void pop(Object& canvas, Vec3 place, float size, double amount);
    /// Whether it has only just popped up over that canvas, so that a further hit may still be added to it.
    bool is_fresh_on(const Object& canvas) const;
    void add(double amount);
    double amount() const { return amount_; }

private:
    void on_wire() override { home_ = object().parent(); }
    Routine drift(float zoom);

    double amount_ = 0;
    std::string written_;  ///< kept, so that a hit writes its number without allocating
    float age_ = 0;        ///< as a share of its life
    RoutineHandle drift_;
    Object* home_ = nullptr;
    Sole<Enemy_Gate> gate;  ///< where it waits between hits, so that no canvas gathers spent numbers
};
