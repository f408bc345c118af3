#pragma once

#include "platform/render/gl.h"
#include "platform/scene/math.h"

/// The pictures that particles, lines, marks and clouds are made of.
enum class Stamp {
    dot,
    ball,
    ring,
    smoke,
    star,
    flame,
    shard,
    coin,
    bubble,
    plus,
    snowflake,
    slash,
    bolt,
    pillar,
    rune,
    disc,
    shadow,
    hoop,
    target,
    zone,
    splat,
    second_splat,
    third_splat,
    beam,
    bar,
    cloud,
    second_cloud,
    count,
};

/// One texture with every `Stamp`, painted from formulas at start-up. Red is the shade of the sprite's own colour,
/// green the share of white that a shining sprite has at its core, alpha the cover; all are premultiplied.
class SpriteAtlas {
public:
    SpriteAtlas();

    const gl::Texture& texture() const { return texture_; }

    /// The texture position of a point of a stamp, given in -1..1 with y up.
    static Vec2 place(Stamp stamp, Vec2 point);

private:
    gl::Texture texture_;
};
