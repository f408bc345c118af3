#include "platform/sound/sound.h"

#include <algorithm>
#include <cmath>

namespace {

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

std::span<const Sample> Sound::samples() const {
    std::call_once(made_, [this] {
        samples_.resize(std::lround(seconds_ * sample_rate));
        recipe_(samples_);
        ready_ = true;
    });
    return samples_;
}

std::span<const Sound* const> Sound::all() {
    return catalogue();
}
