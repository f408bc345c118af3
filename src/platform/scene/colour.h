/*
 * Does colour arithmetic channel by channel without clamping, so results can leave 0..1.
 */
#pragma once

#include <cstdint>

/// An sRGB colour with straight alpha, each channel 0..1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Colour with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour shaded(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
    // A share of 0 gives this colour and 1 gives `other`; alpha is mixed too.
    constexpr Colour mixed(Colour other, float share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    constexpr Colour operator*(Colour other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Colour&) const = default;
};

/// `rgb(0xffa040)`
constexpr Colour rgb(std::uint32_t hex) {
    // 0xffa040 splits into 255, 160 and 64, giving 1, 0.627 and 0.251. Alpha stays 1.
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255};
}
