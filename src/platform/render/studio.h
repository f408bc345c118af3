#pragma once

#include "platform/render/model_pass.h"
#include "platform/render/render_target.h"

/// A small stage of its own, lit like the world, on which a few models are drawn apart from any scene.
class Studio {
public:
    explicit Studio(PixelSize size);

    /// A three-quarter view from the front in which the points just fit. `pitch` looks down on them.
    Viewpoint frame(std::span<const Vec3> points, float pitch = 16) const;

    /// Leaves the stage bound, and set for blended things to be drawn over the models.
    void draw(std::span<const ModelDraw> models, const Viewpoint& view, Colour background);

    const RenderTarget& stage() const { return stage_; }

private:
    ModelPass models_{true};
    FrameLighting lighting_;
    ShadowMap shadows_{512};
    RenderTarget stage_;
};

/// The corners of a model's triangles in a pose.
std::vector<Vec3> posed_corners(const ModelData& model, const Playback& playback);

/// The beginning of a model's first clip, if it has one.
Playback rest_playback(const ModelData& model);
