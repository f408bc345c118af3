#pragma once

#include <span>

#include "platform/animation/model.h"

/// What a model is playing: a clip at a point of its length, and the one it is fading from.
struct Playback {
    const Clip* clip = nullptr;
    float at = 0;  ///< 0..1
    const Clip* fading_clip = nullptr;
    float fading_at = 0;
    float fading_weight = 0;
};

/// Writes, for each bone, the matrix that takes its rest vertices to the pose, in model space.
void pose_bones(const ModelData& model, const Playback& playback, std::span<Mat4> matrices);
