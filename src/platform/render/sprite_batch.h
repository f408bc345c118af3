#pragma once

#include <vector>

#include "platform/render/sprite_atlas.h"
#include "platform/scene/colour.h"
#include "platform/visuals/viewpoint.h"

/// How a stamp is coloured.
struct SpritePaint {
    Colour colour;
    bool shines = false;
};

/// The frame's textured quads, in drawing order: particles, lines, marks, bars and clouds.
class SpriteBatch {
public:
    struct Corner {
        Vec3 position;
        Vec3 place_and_core;
        std::array<std::uint8_t, 4> colour;  ///< premultiplied; the alpha is how much of the background is hidden
    };

    /// A point on a ribbon's middle line.
    struct RibbonPoint {
        Vec3 position;
        float width;
        float opacity = 1;
    };

    void begin(const Viewpoint& view);

    /// `right` and `up` reach from the centre to the edges. The quad is brought `lift` nearer to the eye without
    /// changing on the screen, so that it does not sink into what it sits on.
    void quad(Stamp stamp, Vec3 centre, Vec3 right, Vec3 up, const SpritePaint& paint, float lift = 0);

    /// A band that faces the eye, with the stamp's middle column drawn out along it.
    void ribbon(Stamp stamp, std::span<const RibbonPoint> points, const SpritePaint& paint);

    const Viewpoint& view() const { return view_; }
    Vec3 right() const { return right_; }
    Vec3 up() const { return up_; }
    bool sees(const BoundingSphere& sphere) const { return frustum_.touches(sphere); }

    /// Four to a quad, in the order of a triangle strip.
    std::span<const Corner> corners() const { return corners_; }

private:
    void corner(Vec3 position, Vec2 place, const SpritePaint& paint);

    Viewpoint view_;
    Frustum frustum_;
    Vec3 right_{};
    Vec3 up_{};
    std::vector<Corner> corners_;
};

/// Draws a `SpriteBatch` in one call.
class SpritePass {
public:
    SpritePass();

    void draw(const SpriteBatch& batch);

private:
    void grow_indices(std::size_t quads);

    SpriteAtlas atlas_;
    gl::Program program_;
    gl::VertexArray layout_;
    gl::Buffer corners_;
    gl::Buffer indices_;
    std::size_t indexed_quads_ = 0;
};
