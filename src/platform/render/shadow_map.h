#pragma once

#include "platform/render/lighting.h"

/// What the sun sees, as depth. Scenery is kept in a layer of its own, drawn again only when it or the sun's view
/// changes, and each frame's moving things are drawn over a copy of that.
class ShadowMap {
public:
    explicit ShadowMap(int side);

    /// Covers the ground that the view is about: a small, sharp patch from low down and a wide one from high up.
    SunView fit(const Viewpoint& view, Vec3 towards_sun) const;

    /// Covers just the given sphere.
    SunView around(const BoundingSphere& sphere, Vec3 towards_sun) const;

    void begin_scenery() const;
    void begin_moving() const;
    void bind_for_reading() const;

private:
    struct Layer {
        explicit Layer(int side);
        gl::Texture depth;
        gl::Framebuffer framebuffer;
    };

    int side_;
    Layer scenery_;
    Layer whole_;
};
