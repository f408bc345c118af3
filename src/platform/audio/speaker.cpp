/*
 * Connects the mixer to an SDL audio device. The game's thread feeds it the scene in update, the
 * device's callback draws samples from it in fill, and a third thread synthesises the sounds ahead
 * of use.
 */
#include "platform/audio/speaker.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace {

constexpr int buffer_samples = 1024;

/// The short ones first, as they are all done before a single tune would be.
void synthesise_all(std::stop_token stop) {
    std::vector<const Sound*> sounds(Sound::all().begin(), Sound::all().end());
    std::ranges::sort(sounds, {}, &Sound::seconds);
    for (const Sound* sound : sounds)
        if (!stop.stop_requested()) sound->packed();
}

}  // namespace

Speaker::Speaker() {
    SDL_AudioSpec format{};
    format.freq = sample_rate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = buffer_samples;
    format.callback = fill;
    format.userdata = this;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!device_) {
        spdlog::info("No sound: {}", SDL_GetError());
        return;
    }
    synthesis_ = std::jthread(synthesise_all);
    // SDL opens a device paused, so no callback runs before this.
    set_paused(false);
}

Speaker::~Speaker() {
    // Closing ends the callbacks before the mixer they use is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::update(const Scene& scene) {
    if (!device_) return;
    // The lock holds off the callback, which reads the same mixer.
    SDL_LockAudioDevice(device_);
    mixer_.listen(scene);
    SDL_UnlockAudioDevice(device_);
}

void Speaker::set_paused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused);
}

void Speaker::fill(void* speaker, std::uint8_t* buffer, int bytes) {
    static_cast<Speaker*>(speaker)->mixer_.mix({reinterpret_cast<Sample*>(buffer), bytes / sizeof(Sample)});
}
