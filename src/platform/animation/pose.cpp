/*
 * Turns a playback into one matrix per bone: it samples the clip's tracks, mixes in the clip being
 * faded out, turns the result about the pivot and applies the parent's matrix.
 */
#include "platform/animation/pose.h"

namespace {

struct BonePose {
    Quat turn{1, 0, 0, 0};
    Vec3 move{};
    Vec3 scale{1};
};

BonePose sample(const Track& track, float at) {
    // Needs sorted keys and at least one. Before the first key or after the last, that key's pose
    // holds. Between keys at 0.2 and 0.6, a point of 0.3 gives a share of 0.25.
    const auto next = std::ranges::upper_bound(track.keys, at, {}, &Key::at);
    const Key& from = next == track.keys.begin() ? *next : *(next - 1);
    const Key& to = next == track.keys.end() ? from : *next;
    const float share = to.at > from.at ? (at - from.at) / (to.at - from.at) : 0;
    const float eased = track.linear ? share : smooth(share);
    return {euler(blend(from.turn, to.turn, eased)), blend(from.move, to.move, eased),
            blend(from.scale, to.scale, eased)};
}

/// Tracks of one bone add up, so that a motion can be written in layers.
BonePose sample(const Clip* clip, const Bone& bone, float at) {
    BonePose sum;
    if (!clip) return sum;
    for (const Track& track : clip->tracks) {
        if (track.bone != bone.name || track.keys.empty()) continue;
        const BonePose layer = sample(track, at);
        // Turns multiply, so the order of the tracks matters.
        sum = {sum.turn * layer.turn, sum.move + layer.move, sum.scale * layer.scale};
    }
    return sum;
}

Mat4 about_pivot(const BonePose& pose, Vec3 pivot) {
    Mat4 matrix = glm::mat4_cast(pose.turn);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
    // The offset cancels what the turn and scale do to the pivot, so the pivot itself shifts by
    // the move alone.
    matrix[3] = Vec4(pivot + pose.move - Vec3(matrix * Vec4(pivot, 0)), 1);
    return matrix;
}

}  // namespace

void pose_bones(const ModelData& model, const Playback& playback, std::span<Mat4> matrices) {
    for (std::size_t index = 0; index < model.bones.size(); ++index) {
        const Bone& bone = model.bones[index];
        BonePose pose = sample(playback.clip, bone, playback.at);
        if (const float weight = playback.fading_weight; weight > 0) {
            const BonePose old = sample(playback.fading_clip, bone, playback.fading_at);
            pose = {blend(pose.turn, old.turn, weight), blend(pose.move, old.move, weight),
                    blend(pose.scale, old.scale, weight)};
        }
        const Mat4 local = about_pivot(pose, bone.pivot);
        // Reads the parent's finished matrix, which is why parents must precede their children in
        // the list.
        matrices[index] = bone.parent < 0 ? local : matrices[bone.parent] * local;
    }
}
