#pragma once

#include "platform/scene/scene.h"

class Sound;

/// A channel that plays one clip, which may loop, and any number of one-shots over it. It only keeps account of what
/// was asked for, by the scene's real time, so its state is the same with a loudspeaker or without; a `Mixer` reads it.
class AudioSource : public Listed<AudioSource> {
public:
    const Sound* clip = nullptr;
    bool loop = false;
    float volume = 1;
    /// A muted clip runs on unheard; muted one-shots are dropped.
    bool mute = false;

    /// Starts `clip` from its beginning.
    void play();
    /// Stops the clip; one-shots ring out.
    void stop() { playing_ = nullptr; }
    bool playing() const;

    void play_one_shot(const Sound& sound, float share_of_volume = 1);

    /// The latest one-shot asked for, muted or not.
    const Sound* last_one_shot() const { return last_one_shot_; }

private:
    friend class Mixer;

    struct OneShot {
        const Sound* sound;
        float volume;
    };

    void on_disable() override { stop(); }

    const Sound* playing_ = nullptr;
    double ends_at_ = 0;
    std::uint64_t voice_ = 0;  ///< the mixer's name for this run of the clip; 0 until it has heard of it
    std::array<OneShot, 12> waiting_{};
    std::size_t waiting_count_ = 0;
    const Sound* last_one_shot_ = nullptr;
};
