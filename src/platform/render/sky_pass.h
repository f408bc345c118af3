#pragma once

#include "platform/render/lighting.h"
#include "platform/render/sprite_batch.h"

/// Fills what nothing else covers with the sky's gradient.
class SkyPass {
public:
    SkyPass();

    void draw(const Viewpoint& view, const Atmosphere& air) const;

private:
    gl::Program program_;
    gl::VertexArray no_inputs_;
};

/// Adds clouds that drift round the horizon, behind everything else.
void add_clouds(SpriteBatch& batch, const Atmosphere& air, float time);
