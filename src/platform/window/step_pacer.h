#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/scene/scheduler.h"

/// Turns the real time between drawn frames into a whole number of fixed steps. A machine too slow to keep up even by
/// drawing seldom lets the game run slower, and never owes more than one frame's worth.
class StepPacer {
public:
    static constexpr int most_steps_a_frame = 6;

    int steps_for(std::chrono::duration<double> elapsed) {
        owed_ = std::min(owed_ + elapsed.count() * SceneTime::steps_per_second, double(most_steps_a_frame));
        // Rounding, where cutting off would make a display of nearly 60 Hz stutter between no step and two.
        const double steps = std::max(std::round(owed_), 0.0);
        owed_ -= steps;
        return int(steps);
    }

private:
    double owed_ = 0;
};
