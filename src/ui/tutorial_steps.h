#pragma once

#include <array>
#include <string_view>

#include "ui/tutorial_manger.h"

/// Where the speech would rather stand at a step. It moves aside when that would hide what the step needs.
enum class SpeechPlace { middle, over_battle, top_edge, bottom_edge };

/// What the guide shows at one step of the tutorial.
struct TutorialLesson {
    Tutorial_step step;
    const char* korean;
    const char* english;
    /// The hand points at the first of these controls that is shown. Each is the names of some of its ancestors and
    /// its own, joined by "/".
    std::array<std::string_view, 4> targets{};
    /// Where the target is to be dragged, if it is.
    std::string_view drop{};
    SpeechPlace speech = SpeechPlace::middle;
    bool has_next_button = false;
};

/// The lesson of a step, or for a number that is not used, of the next that is. Null after the last.
const TutorialLesson* lesson_from(int step);
