#pragma once

#include "platform/scene/math.h"

/// A timed throw: `start + velocity × t`, less `fall × t²` of height.
struct Parabola {
    Vec3 start{};
    Vec3 velocity{};
    float fall = 0;
    float duration = 0;

    /// The throw that arrives at `end` after `duration`.
    static Parabola between(Vec3 start, Vec3 end, float duration, float fall) {
        return {start, (end - start + axis_y * (fall * duration * duration)) / duration, fall, duration};
    }

    Vec3 at(float time) const { return start + velocity * time - axis_y * (fall * time * time); }
};
