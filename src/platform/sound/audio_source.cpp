/*
 * Records what to play against the scene's real time, and queues one-shots until `Mixer::listen`
 * empties the queue.
 */
#include "platform/sound/audio_source.h"

#include "platform/sound/sound.h"

void AudioSource::play() {
    playing_ = clip;
    ends_at_ = scene().time.real + (clip ? clip->seconds() : 0);
    // Zero makes the mixer open a new voice, while the old one fades out.
    voice_ = 0;
}

bool AudioSource::playing() const {
    return playing_ && (loop || scene().time.real < ends_at_);
}

void AudioSource::play_one_shot(const Sound& sound, float share_of_volume) {
    last_one_shot_ = &sound;
    if (mute || waiting_count_ == waiting_.size()) return;
    const auto waiting = std::span(waiting_).first(waiting_count_);
    // A sound that is already waiting is not queued twice.
    if (std::ranges::find(waiting, &sound, &OneShot::sound) != waiting.end()) return;
    waiting_[waiting_count_++] = {&sound, volume * share_of_volume};
}
