/*
 * Draws numbers by mixing a 64-bit counter, so the state alone fixes every later draw.
 */
#include "platform/scene/random.h"

#include <algorithm>

std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

int Random::range(int bottom, int top) {
    if (top <= bottom) return bottom;
    // Widened first: from -2000000000 to 2000000000 the count is 4000000000, too large for an int.
    const auto count = std::uint64_t(std::int64_t(top) - bottom);
    return int(bottom + std::int64_t(next() % count));
}

float Random::range(float one_end, float other_end) {
    // The draw keeps 24 bits, so the largest share is exactly 1.
    constexpr double largest = (1 << 24) - 1;
    const double share = double(next() >> 40) / largest;
    const auto value = float(one_end + (double(other_end) - one_end) * share);
    return std::clamp(value, std::min(one_end, other_end), std::max(one_end, other_end));
}
