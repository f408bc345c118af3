#pragma once

#include <cstdint>
#include <iterator>

/// A small seedable generator whose draws are the same with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// Excludes `top`; an empty range gives `bottom`.
    int range(int bottom, int top);
    /// Includes both ends, in either order.
    float range(float one_end, float other_end);
    /// True with the given probability, 0..1.
    bool chance(float probability) { return float(next() >> 40) < probability * float(1 << 24); }
    bool one_in(int count) { return range(0, count) == 0; }

    /// One entry of a list that is not empty.
    decltype(auto) pick(auto&& list) { return std::begin(list)[range(0, int(std::size(list)))]; }

    std::uint64_t next();
    std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_;
};
