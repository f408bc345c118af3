#pragma once

#include "content/kit/kit.h"

// The stonework that the wall and the keep share. All of it stands, and faces +z.
namespace kit {

/// How a castle of one grade is built: from rough stone and timber up to marble and gold.
struct Masonry {
    explicit Masonry(int grade);

    int grade;
    Colour wall, footing, coping, band, roof;

    /// Stones that stand a little proud of a face, here and there.
    Shape proud_stones(float width, float height, int seed) const;
    /// A row of battlements along x; at grade 1, of stakes.
    Shape parapet(float length) const;
    /// A stretch of wall along x, with its front at z 0.
    Shape curtain(float length, float height, float depth) const;
    /// A round tower with an open top, whose floor is at `height`.
    Shape drum(float radius, float height) const;
    /// A round tower under a pointed roof.
    Shape spire(float radius, float height) const;
    /// A square storey with battlements.
    Shape storey(float side, float height) const;

    Shape gate(float width, float height) const;
    Shape lit_window(float width) const;
    /// Hangs from the origin.
    Shape hanging_banner(float width, float length) const;
    Shape flag(float height) const;
    Shape crest(float size) const;
};

}  // namespace kit
