#pragma once

#include "platform/scene/scene.h"

/// A pooled number that pops up over an enemy, drifts upwards and frees itself, even if that enemy has fallen by then.
/// Its object carries a `FloatingText`.
class DamageNumber : public Component {
public:
    /// `place` and `size` are in the space of `canvas`, which it then moves with.
    void pop(Object& canvas, Vec3 place, float size, double amount);

private:
    Routine drift(float zoom);

    RoutineHandle drift_;
};
