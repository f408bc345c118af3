/*
 * Pairs each raid difficulty's Korean and English names with its button tone, in a table counted
 * from 0 while the difficulties themselves count from 1.
 */
#pragma once

#include "content/theme/look.h"

struct Difficulty {
    const char* korean;
    const char* english;
    theme::Tone tone;
};

/// A raid's, the easiest first.
inline constexpr Difficulty difficulties[]{{"쉬움", "Easy", theme::Tone::green},
                                           {"보통", "Normal", theme::Tone::blue},
                                           {"어려움", "Difficult", theme::Tone::purple},
                                           {"매우 어려움", "Very difficult", theme::Tone::red}};
