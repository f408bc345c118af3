/*
 * Keeps one list of the living clips and synthesises each clip on first demand. A constructor
 * enters the clip's own address and the destructor takes it out. `samples` reads through `packed`,
 * so both share the one made copy.
 */
#include "platform/sound/sound.h"

#include <algorithm>
#include <cmath>

namespace {

// A static within a function is built at its first use, so clips that are globals of other source
// files can enter it in whatever order they are constructed.
std::vector<const Sound*>& catalogue() {
    static std::vector<const Sound*> sounds;
    return sounds;
}

}  // namespace

float peak_of(std::span<const Sample> samples) {
    float loudest = 0;
    for (const Sample& sample : samples) loudest = std::max({loudest, std::abs(sample.left), std::abs(sample.right)});
    return loudest;
}

Sound::Sound(std::string name, float seconds, Recipe recipe)
    : name_(std::move(name)), seconds_(seconds), recipe_(std::move(recipe)) {
    catalogue().push_back(this);
}

Sound::~Sound() {
    std::erase(catalogue(), this);
}

PackedSample PackedSample::of(Sample sample) {
    // Clamping comes first, since 1.5 times full scale would not fit in 16 bits.
    const auto side = [](float level) { return std::int16_t(std::lround(std::clamp(level, -1.f, 1.f) * full_scale)); };
    return {side(sample.left), side(sample.right)};
}

std::span<const PackedSample> Sound::packed() const {
    std::call_once(made_, [this] {
        // Made at full precision, and then packed: the unpacked clip is twice the size and is only needed here.
        std::vector<Sample> made(std::size_t(std::lround(seconds_ * sample_rate)));
        recipe_(made);
        packed_.reserve(made.size());
        for (const Sample& sample : made) packed_.push_back(PackedSample::of(sample));
        ready_ = true;
    });
    return packed_;
}

std::vector<Sample> Sound::samples() const {
    std::vector<Sample> unpacked;
    unpacked.reserve(packed().size());
    for (const PackedSample& sample : packed()) unpacked.push_back(sample.unpacked());
    return unpacked;
}

std::span<const Sound* const> Sound::all() {
    return catalogue();
}
