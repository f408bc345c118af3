#pragma once

#include <algorithm>
#include <cmath>

namespace kit {

/// How many stones, boards or spans of about one size fill a length: at least one.
inline int count_of(float length, float each) {
    return std::max(1, int(std::lround(length / each)));
}

}  // namespace kit
