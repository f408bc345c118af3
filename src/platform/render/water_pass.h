#pragma once

#include <list>

#include "platform/render/lighting.h"
#include "platform/scene/reference.h"

class Scene;
class Water;

/// Draws each sheet of water as one quad. Ripples, shallows and foam are painted from a tile of noise and a map of
/// the distance to the shore.
class WaterPass {
public:
    WaterPass();

    /// Returns the number of sheets drawn.
    int draw(const Scene& scene, const Frustum& seen);

private:
    struct Shores {
        Handle<Water> water;
        std::size_t summary = 0;
        Vec4 corner_and_scale{};
        gl::Texture distances;
    };

    const Shores& shores_of(Water& water);

    gl::Program program_;
    gl::VertexArray no_inputs_;
    gl::Texture noise_;
    std::list<Shores> shores_;
};
