#pragma once

#include <cstdint>

#include "platform/visuals/effect.h"

/// Random numbers that follow from a seed alone, so that a particle draws the same ones in every frame.
class SeededDice {
public:
    explicit SeededDice(std::uint32_t seed) : state_(seed) { state_ = next(); }

    /// 0..1
    float share() { return float(next() >> 8) / float(1 << 24); }
    float between(Between range) { return range.low + (range.high - range.low) * share(); }
    float either_way() { return between({-1, 1}); }
    Vec3 in_cube() { return Vec3{either_way(), either_way(), either_way()}; }

private:
    std::uint32_t next() {
        std::uint32_t mixed = state_ += 0x9e3779b9u;
        mixed = (mixed ^ mixed >> 16) * 0x21f0aaadu;
        mixed = (mixed ^ mixed >> 15) * 0x735a2d97u;
        return mixed ^ mixed >> 15;
    }

    std::uint32_t state_;
};
