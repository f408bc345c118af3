#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct PixelSize {
    int width = 0;
    int height = 0;

    float aspect() const { return float(width) / float(height); }
    bool operator==(const PixelSize&) const = default;
};

/// Opaque pixels in memory, the top row first.
struct PixelBuffer {
    struct Pixel {
        std::uint8_t r, g, b;
        bool operator==(const Pixel&) const = default;
    };

    PixelSize size;
    std::vector<Pixel> pixels;

    Pixel at(int x, int y) const { return pixels[y * size.width + x]; }

    /// Throws when the file cannot be written.
    void save_png(const std::filesystem::path& file) const;
};
