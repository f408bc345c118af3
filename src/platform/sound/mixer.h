#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/scene/random.h"
#include "platform/sound/sound.h"

class AudioSource;
class Scene;

/// Turns a scene's audio sources into samples. A crowd stays clear because each clip has only a few voices, and a
/// limiter keeps the sum below full scale. It never waits for a sound to be made: until then a clip starts late and a
/// one-shot is skipped.
class Mixer {
public:
    static constexpr int voices_per_clip = 4;
    static constexpr float ceiling = 0.95f;

    /// Takes in what the sources have been asked to do since the last call.
    void listen(const Scene& scene);

    /// Overwrites `out` with the next stretch of sound.
    void mix(std::span<Sample> out);

    int voices_of(const Sound& sound) const;

private:
    struct Voice {
        const Sound* sound;
        float volume;
        float level = 0;         ///< follows `volume` smoothly, so that a change does not click
        std::uint64_t name = 0;  ///< 0 for a one-shot
        double speed = 1;
        double head = 0;
        bool loop = false;
        bool ending = false;
        bool over = false;
    };

    void follow_clip(AudioSource& source);
    void start_one_shot(const Sound& sound, float volume);
    static void add(Voice& voice, std::span<Sample> out);
    void limit(std::span<Sample> out);

    std::vector<Voice> voices_;
    std::uint64_t last_name_ = 0;
    float limiter_gain_ = 1;
    Random random_;
};
