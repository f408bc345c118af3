#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

inline constexpr int sample_rate = 32000;

/// One moment of stereo sound, each side in -1..1.
struct Sample {
    float left = 0, right = 0;
};

/// A moment of a clip as it is kept: each side in 16 bits, as fine as a compact disc and half the room of a `Sample`.
struct PackedSample {
    std::int16_t left = 0, right = 0;

    static constexpr float full_scale = 32767;

    static PackedSample of(Sample sample);
    Sample unpacked() const { return {float(left) / full_scale, float(right) / full_scale}; }
};

/// The loudest moment of either side, as a level in 0..1 or above.
float peak_of(std::span<const Sample> samples);

/// A named clip, synthesised the first time that it is needed. Its length is declared, so the simulation can tell
/// how long it plays without ever making it. Define each as a constant of `namespace sounds`.
class Sound {
public:
    /// Fills a silent buffer of the clip's length.
    using Recipe = std::function<void(std::span<Sample>)>;

    Sound(std::string name, float seconds, Recipe recipe);
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound();

    const std::string& name() const { return name_; }
    float seconds() const { return seconds_; }

    /// The clip as the mixer reads it. Safe to call from any thread.
    std::span<const PackedSample> packed() const;
    /// A copy of the clip, each moment unpacked.
    std::vector<Sample> samples() const;

    /// Whether `packed` would answer at once.
    bool ready() const { return ready_; }

    static std::span<const Sound* const> all();

private:
    std::string name_;
    float seconds_;
    Recipe recipe_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_ = false;
    mutable std::vector<PackedSample> packed_;
};
