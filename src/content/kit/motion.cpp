/*
 * Builds keyframe tracks for one bone at a time, with key times given as shares of the clip. The
 * repeating motions hand a pose function to one shared sampler, while the single movements list
 * their keys outright. The tracks are plain values, so they can then be mirrored for a pair of
 * bones and joined into the list that a clip takes.
 */
#include "content/kit/motion.h"

namespace kit {
namespace {

constexpr int keys_per_cycle = 12;
constexpr float instant = 0.001f;

/// Samples a looping motion; `pose` is given the angle within its cycle, in radians.
template <class Pose>
Track looped(std::string bone, int cycles, float phase, Pose pose) {
    Track track{.bone = std::move(bone), .linear = true};
    // `cycles` must be at least 1, as zero steps would divide 0 by 0 below. Because it is whole,
    // the last key repeats the pose of the first whatever the phase, and the loop closes without a
    // jump.
    const int steps = keys_per_cycle * cycles;
    for (int step = 0; step <= steps; ++step) {
        Key& key = track.keys.emplace_back(pose(2 * pi * (float(step) / keys_per_cycle - phase)));
        key.at = float(step) / steps;
    }
    return track;
}

}  // namespace

Track hold(std::string bone, Vec3 turn, Vec3 move, Vec3 scale) {
    return {std::move(bone), {{0, turn, move, scale}}};
}

Track swing(std::string bone, Vec3 turn, int cycles, float phase) {
    return looped(std::move(bone), cycles, phase, [&](float angle) { return Key{.turn = turn * std::sin(angle)}; });
}

Track drift(std::string bone, Vec3 move, int cycles, float phase) {
    return looped(std::move(bone), cycles, phase, [&](float angle) { return Key{.move = move * std::sin(angle)}; });
}

Track bob(std::string bone, float height, int cycles, float phase) {
    return looped(std::move(bone), cycles, phase,
                  [&](float angle) { return Key{.move = axis_y * height * (1 - std::cos(angle)) / 2.f}; });
}

Track hop(std::string bone, float height, int cycles, float phase) {
    return looped(std::move(bone), cycles, phase,
                  [&](float angle) { return Key{.move = axis_y * height * std::abs(std::sin(angle / 2))}; });
}

Track squash(std::string bone, float amount, int cycles, float phase) {
    return looped(std::move(bone), cycles, phase, [&](float angle) {
        // Width squared times height stays 1, which keeps the volume. An amount of 0.19 starts at
        // height 0.81 and width 1.11; from 1 upwards the height would reach zero or less and the
        // root would fail.
        const float height = 1 - amount * std::cos(angle), width = 1 / std::sqrt(height);
        return Key{.scale = {width, height, width}};
    });
}

Track pulse(std::string bone, float amount, int cycles, float phase) {
    return looped(std::move(bone), cycles, phase,
                  [&](float angle) { return Key{.scale = Vec3{1 + amount * std::sin(angle)}}; });
}

Track spin(std::string bone, Vec3 axis, float turns) {
    return {std::move(bone), {{0}, {1, axis * 360.f * turns}}, true};
}

Track strike(std::string bone, const Blow& blow, float at) {
    return {std::move(bone),
            {{0},
             {at * 0.72f, blow.wind_up, blow.wind_up_move},
             {at, blow.hit, blow.hit_move},
             {blend(at, 1.f, 0.3f), blow.hit * 0.9f, blow.hit_move * 0.9f},
             {1}}};
}

Track recoil(std::string bone, Vec3 turn, Vec3 move, float at) {
    return {std::move(bone), {{at}, {blend(at, 1.f, 0.12f), turn, move}, {blend(at, 1.f, 0.8f)}}};
}

Track settle(std::string bone, Key pose, float from) {
    return {std::move(bone), {{from}, pose}};
}

Track shown(std::string bone, float from, float to) {
    const auto hidden = [](float at) { return Key{.at = at, .scale = Vec3{instant}}; };
    // From 0.4 to 0.6 the keys lie at 0.399, 0.4, 0.6 and 0.601, so the bone pops in and out
    // instead of growing.
    return {std::move(bone), {hidden(from - instant), {from}, {to}, hidden(to + instant)}};
}

Tracks both(const Track& track) {
    Track right = track, left = track;
    right.bone += "_r";
    left.bone += "_l";
    for (Key& key : left.keys) {
        // Mirroring across x = 0 keeps the pitch and reverses yaw and roll: {10, 20, 30} becomes
        // {10, -20, -30}. Scale needs no change.
        key.turn *= Vec3{1, -1, -1};
        key.move.x = -key.move.x;
    }
    return {right, left};
}

Tracks operator+(Tracks first, const Tracks& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace kit
