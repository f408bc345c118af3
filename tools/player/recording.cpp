/*
 * Steps a player while mixing what its scene sounds like, and writes samples out as a WAV file.
 * Each step of the game fills its own equal slice of a buffer sized beforehand, so sound and game
 * keep the same time however fast the steps run.
 */
#include "player/recording.h"

#include <fstream>

#include "platform/scene/scene.h"
#include "platform/sound/audio_source.h"
#include "player/player.h"

namespace {

// Widened to 64 bits so that one shift serves every size: 0x0102 in 16 bits goes out as 02, then
// 01.
template <class Number>
void put(std::ofstream& file, Number value) {
    // Little-endian, as the format asks.
    for (std::size_t byte = 0; byte < sizeof(Number); ++byte)
        file.put(char((std::uint64_t(value) >> (8 * byte)) & 0xff));
}

std::int16_t to_pcm(float value) {
    // Without the clamp a loud mix would overflow 16 bits; 1.5 becomes 32767 and -1.5 becomes
    // -32767.
    return std::int16_t(std::lround(std::clamp(value, -1.f, 1.f) * 32767));
}

}  // namespace

float Recording::peak() const {
    return peak_of(samples);
}

void save_wav(std::span<const Sample> samples, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    constexpr std::uint16_t channels = 2, bits = 16, block = channels * bits / 8;
    const auto data_bytes = std::uint32_t(samples.size() * block);
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's head, then the samples.
    put(out, std::uint32_t(36 + data_bytes));
    out.write("WAVEfmt ", 8);
    put(out, std::uint32_t(16));
    put(out, std::uint16_t(1));  // plain PCM
    put(out, channels);
    put(out, std::uint32_t(sample_rate));
    put(out, std::uint32_t(sample_rate * block));
    put(out, block);
    put(out, bits);
    out.write("data", 4);
    put(out, data_bytes);
    for (const Sample& sample : samples) {
        put(out, std::uint16_t(to_pcm(sample.left)));
        put(out, std::uint16_t(to_pcm(sample.right)));
    }
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

Recording record_sound(Player& player, float seconds) {
    for (const Sound* sound : Sound::all()) sound->packed();
    constexpr std::size_t per_step = sample_rate / SceneTime::steps_per_second;
    const int steps = int(std::lround(seconds * SceneTime::steps_per_second));
    Recording recording;
    recording.samples.resize(std::size_t(steps) * per_step);
    Mixer mixer;
    for (int step = 0; step < steps; ++step) {
        player.step();
        for (const AudioSource& source : player.scene().active<AudioSource>()) {
            if (const Sound* shot = source.last_one_shot()) recording.one_shots.insert(shot->name());
        }
        // Comes after the step, so that the slice holds the sounds that this step started.
        mixer.listen(player.scene());
        mixer.mix(std::span(recording.samples).subspan(std::size_t(step) * per_step, per_step));
    }
    return recording;
}
