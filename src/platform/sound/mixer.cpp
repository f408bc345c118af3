/*
 * Turns what the audio sources ask for into samples. `listen` matches the voices to the active
 * sources, and `mix` adds each voice to the buffer, drops those that are over and limits the sum.
 * A voice whose name is not 0 follows a source's clip; one named 0 is a one-shot that runs on by
 * itself.
 */
#include "platform/sound/mixer.h"

#include "platform/sound/audio_source.h"

namespace {

// A level takes 0.03 s to go from 0 to 1, so a clip fades in and an ending voice fades out without
// a click.
constexpr float level_step = 1 / (0.03f * sample_rate);
constexpr float limiter_recovery = 1 / (0.4f * sample_rate);
constexpr double least_gap = 0.04 * sample_rate;  // between two starts of one clip
constexpr float detune = 0.06f;

}  // namespace

void Mixer::listen(const Scene& scene) {
    // Clip voices are all marked as ending first, and `follow_clip` clears the mark where the
    // source still plays, so the voice of a stopped or vanished source fades out.
    for (Voice& voice : voices_) voice.ending |= voice.name != 0;
    for (AudioSource& source : scene.active<AudioSource>()) {
        follow_clip(source);
        for (const auto& shot : std::span(source.waiting_).first(source.waiting_count_))
            start_one_shot(*shot.sound, shot.volume);
        source.waiting_count_ = 0;
    }
}

void Mixer::follow_clip(AudioSource& source) {
    if (!source.playing() || !source.playing_->ready()) return;
    if (source.voice_ == 0) {
        source.voice_ = ++last_name_;
        voices_.push_back({.sound = source.playing_, .volume = 0, .name = source.voice_});
    }
    const auto voice = std::ranges::find(voices_, source.voice_, &Voice::name);
    // A voice that has run out is gone from the list, and is not started again until `play` resets
    // the source's name.
    if (voice == voices_.end()) return;
    voice->volume = source.mute ? 0 : source.volume;
    voice->loop = source.loop;
    voice->ending = false;
}

void Mixer::start_one_shot(const Sound& sound, float volume) {
    if (!sound.ready()) return;
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        if (voice.sound != &sound || voice.name != 0 || voice.ending) continue;
        if (voice.head < least_gap) return;
        if (!oldest) oldest = &voice;
    }
    // New voices go to the back, so the first match is the oldest. It no longer counts once it is
    // ending, which makes room while it fades.
    if (oldest && voices_of(sound) >= voices_per_clip) oldest->ending = true;
    // Copies that overlap are put a little out of tune, so that they sound like many and not like one machine.
    const double speed = oldest ? 1 + random_.range(-detune, detune) : 1;
    voices_.push_back({.sound = &sound, .volume = volume, .level = volume, .speed = speed});
}

int Mixer::voices_of(const Sound& sound) const {
    return int(
        std::ranges::count_if(voices_, [&](const Voice& voice) { return voice.sound == &sound && !voice.ending; }));
}

void Mixer::mix(std::span<Sample> out) {
    std::ranges::fill(out, Sample{});
    for (Voice& voice : voices_) add(voice, out);
    std::erase_if(voices_, [](const Voice& voice) { return voice.over; });
    limit(out);
}

void Mixer::add(Voice& voice, std::span<Sample> out) {
    const std::span<const PackedSample> samples = voice.sound->packed();
    const double length = double(samples.size());
    for (Sample& sample : out) {
        voice.level = move_towards(voice.level, voice.ending ? 0 : voice.volume, level_step);
        if (voice.loop && voice.head >= length) voice.head -= length;
        // An empty clip is over here, before `samples` is indexed.
        voice.over = voice.head >= length || (voice.ending && voice.level == 0);
        if (voice.over) return;
        const auto index = std::size_t(voice.head);
        const float between = float(voice.head - double(index));
        const Sample from = samples[index].unpacked(), to = samples[(index + 1) % samples.size()].unpacked();
        sample.left += voice.level * blend(from.left, to.left, between);
        sample.right += voice.level * blend(from.right, to.right, between);
        voice.head += voice.speed;
    }
}

void Mixer::limit(std::span<Sample> out) {
    for (Sample& sample : out) {
        const float peak = std::max({std::abs(sample.left), std::abs(sample.right), ceiling});
        // From a gain of 1, a peak of twice the ceiling cuts it to 0.5 at once, and the way back
        // takes 0.2 s. As `peak` is at least `ceiling`, the gain never passes 1.
        limiter_gain_ = std::min(limiter_gain_ + limiter_recovery, ceiling / peak);
        sample = {sample.left * limiter_gain_, sample.right * limiter_gain_};
    }
}
