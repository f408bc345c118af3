#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/widgets/easel.h"

/// The canvas as triangles in screen pixels. Round corners, smooth edges and soft shadows are all geometry with vertex
/// colours, so that trivial shaders draw everything: a software rasteriser pays by the pixel.
struct CanvasMesh {
    struct Corner {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> colour;  ///< with the alpha multiplied in
    };

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;

    void clear();

    /// `white` is a point of the texture that is opaque white.
    void add_box(const RoundedBox& box, Vec2 white);

    /// Turned by `angle` degrees clockwise about `pivot`.
    void add_quad(const Rect& rect, const Rect& uv, Colour colour, float angle = 0, Vec2 pivot = {});

    /// Cuts the triangles from `first_index` on down to a share of a turn about a point, clockwise from the top.
    void keep_sweep(std::size_t first_index, Vec2 centre, float sweep);

private:
    /// Returns the index of its first corner. It runs clockwise from the left end of the top left curve.
    std::uint32_t add_contour(const RoundedBox& box, Vec2 white, int steps, float inset, float opacity);
    void join(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
};
