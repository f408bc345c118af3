/*
 * Renders lists of layers into stereo samples. The recipe made by `layered` lays a Tape over the
 * buffer, adds the layers one by one and then calls `finish`. For each layer an oscillator runs
 * through an optional filter, is scaled by the envelope and is summed into the buffer at its
 * place. Since layers are added to what is there, the buffer has to start silent, and `finish` has
 * to come last because echo, fade and scaling apply to the whole mix.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/math.h"

namespace synth {
namespace {

constexpr float tick = 1.f / sample_rate;
constexpr int control_period = 16;  // samples between updates of pitch, filter and envelope

/// A parabolic sine of a phase in turns, good to a thousandth.
float sine(float turns) {
    // Needs a phase of zero or more, as the cast cuts toward zero. An eighth of a turn gives x =
    // -0.75, then y = 0.75, and the correction below brings it to 0.708 against a true 0.707.
    const float x = 2 * (turns - float(int(turns))) - 1;
    const float y = 4 * x * (std::abs(x) - 1);
    return y + 0.225f * y * (std::abs(y) - 1);
}

// Moves by equal ratios, so a pitch covers equal intervals in equal times: 100 to 400 passes 200
// halfway. A target of 0 means no glide.
float glide(float from, float to, float progress) {
    return to > 0 ? from * std::pow(to / from, progress) : from;
}

// With a release the level holds until the last seconds. Without one it falls at once, to about
// 0.11 halfway through the decay, and the factor `1 - fallen` brings it to exactly zero at the
// end. In that case the attack must be shorter than the length, as their difference is a divisor.
float envelope(const Layer& layer, float time) {
    const float rise = smooth(time / layer.attack);
    if (layer.release > 0) return rise * smooth((layer.length - time) / layer.release);
    const float fallen = clamp01((time - layer.attack) / (layer.length - layer.attack));
    return rise * std::exp(-3 * fallen) * (1 - fallen);
}

struct Partial {
    float ratio, gain, decay;  // decay: e-foldings a second
};
// The first partial has no decay of its own and fades only with the envelope. A table may hold at
// most five entries, the size of the oscillator's arrays.
constexpr Partial string_partials[]{{1, 1, 0}, {2, 0.45f, 3}, {3, 0.22f, 6}, {4, 0.12f, 10}, {5, 0.06f, 16}};
constexpr Partial bell_partials[]{{1, 1, 0}, {2.01f, 0.35f, 3}, {2.76f, 0.4f, 7}, {4.07f, 0.2f, 12}, {5.4f, 0.15f, 20}};
constexpr Partial wood_partials[]{{1, 1, 0}, {2.57f, 0.35f, 40}, {3.98f, 0.3f, 30}};

// Waves computed directly from the phase get an empty span, so the loops over partials do nothing
// for them.
std::span<const Partial> partials_of(Wave wave) {
    if (wave == Wave::string) return string_partials;
    if (wave == Wave::bell) return bell_partials;
    if (wave == Wave::wood) return wood_partials;
    return {};
}

// The noise state is borrowed from the tape, so successive noise layers continue one sequence and
// do not repeat each other. `tune` must run before `next`, because the saw divides by the step.
class Oscillator {
public:
    Oscillator(Wave wave, std::uint32_t& noise) : wave_(wave), partials_(partials_of(wave)), noise_(noise) {}

    void tune(float pitch, float time) {
        step_ = pitch * tick;
        for (std::size_t i = 0; i < partials_.size(); ++i) {
            // A partial near half the sample rate would fold back as a false tone, so it is muted
            // from 0.45 of the rate upward.
            const bool audible = step_ * partials_[i].ratio < 0.45f;
            levels_[i] = audible ? partials_[i].gain * std::exp(-partials_[i].decay * time) : 0;
        }
    }

    float next() {
        phase_ = wrapped(phase_ + step_);
        switch (wave_) {
            case Wave::sine: return sine(phase_);
            case Wave::triangle: return 4 * std::abs(phase_ - 0.5f) - 1;
            case Wave::saw: return saw(phase_);
            // Two saws half a turn apart cancel their slopes and leave two flat levels: at phase
            // 0.25 it is -0.5 - 0.5 = -1, at 0.75 it is +1.
            case Wave::square: return saw(phase_) - saw(wrapped(phase_ + 0.5f));
            case Wave::noise: return random();
            // The chance of a tick in one sample is the step, pitch over sample rate, which
            // averages `pitch` ticks a second. A second draw gives its height.
            case Wave::crackle: return std::abs(random()) < step_ ? 6 * random() : 0;
            default: return overtones();
        }
    }

private:
    static float wrapped(float phase) { return phase - float(int(phase)); }

    /// The drop is rounded over two samples, which keeps high notes from aliasing.
    float saw(float phase) const {
        const float after = std::max(0.f, 1 - phase / step_), before = std::max(0.f, 1 - (1 - phase) / step_);
        return 2 * phase - 1 + after * after - before * before;
    }

    float random() {
        // Relies on unsigned wrap-around. The low eight bits, the least random in such a
        // generator, are dropped, and the other 24 fit a float exactly.
        noise_ = noise_ * 1664525 + 1013904223;
        return float(noise_ >> 8) / (1 << 23) - 1;
    }

    float overtones() {
        float sum = 0;
        for (std::size_t i = 0; i < partials_.size(); ++i) {
            // Every partial keeps its own phase. Deriving it from the wrapped base phase would
            // click at each turn when the ratio is not whole.
            phases_[i] = wrapped(phases_[i] + step_ * partials_[i].ratio);
            sum += levels_[i] * sine(phases_[i]);
        }
        return sum * 0.7f;
    }

    Wave wave_;
    std::span<const Partial> partials_;
    std::uint32_t& noise_;
    float phase_ = 0, step_ = 0;
    std::array<float, 5> phases_{}, levels_{};
};

/// A two-pole state-variable filter, stable while its cutoff sweeps.
class Filter {
public:
    void tune(float cutoff, float resonance) {
        // The cap keeps the tangent away from its pole at half the sample rate. `tune` leaves the
        // band and low state alone, so a sweep does not click.
        slope_ = std::tan(pi * std::min(cutoff * tick, 0.45f));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    float run(float input, Pass pass) {
        const float band = scale_ * (band_ + slope_ * (input - low_));
        const float low = low_ + slope_ * band;
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        return pass == Pass::low ? low : pass == Pass::band ? band : input - damping_ * band - low;
    }

private:
    float slope_ = 0, damping_ = 1, scale_ = 1, band_ = 0, low_ = 0;
};

/// Four delay lines that feed one another, each a little duller at every turn.
class Room {
public:
    Sample echo(Sample dry) {
        std::array<float, 4> out;
        for (int i = 0; i < 4; ++i) out[i] = dulled_[i] += 0.45f * (lines_[i][clock_ % lines_[i].size()] - dulled_[i]);
        // Subtracting half the sum mixes the four lines without changing their total energy. Only
        // the feedback factor and the dulling make the echo die, so the factor must stay below 1.
        const float common = (out[0] + out[1] + out[2] + out[3]) / 2;
        for (int i = 0; i < 4; ++i) {
            // The tiny offset keeps a dying echo out of the slow subnormal numbers.
            const float input = (i % 2 ? dry.right : dry.left) + 1e-12f;
            lines_[i][clock_ % lines_[i].size()] = input + feedback * (out[(i + 1) % 4] - common);
        }
        ++clock_;
        return {out[0] - out[3], out[1] + out[2]};
    }

private:
    static constexpr float feedback = 0.78f;
    using Line = std::vector<float>;
    // The lengths share no common factor, which keeps the repeats of the lines from falling
    // together.
    std::array<Line, 4> lines_{Line(953), Line(1277), Line(1601), Line(2053)};
    std::array<float, 4> dulled_{};
    std::size_t clock_ = 0;
};

}  // namespace

void Tape::add(const Layer& layer) {
    Oscillator oscillator(layer.wave, noise_);
    Filter filter;
    // The squares of both gains add up to 2 at every pan, so a sound keeps its power as it moves.
    // Pan -0.6 gives 1.26 and 0.63.
    const float left = std::sqrt(1 - layer.pan), right = std::sqrt(1 + layer.pan);
    std::size_t head = std::size_t(layer.at * sample_rate);
    float level = 0;
    for (int done = 0; float(done) * tick < layer.length; done += control_period) {
        // Taken at the end of the block, the value that the level ramps to over the next 16
        // samples. Stepping there at once would be heard as a buzz.
        const float time = float(done + control_period) * tick, progress = time / layer.length;
        const float swing = sine(time * layer.wobble);
        oscillator.tune(glide(layer.pitch, layer.to_pitch, progress) * (1 + layer.vibrato * swing), time);
        if (layer.cutoff > 0) filter.tune(glide(layer.cutoff, layer.to_cutoff, progress), layer.resonance);
        const float ramp = (layer.gain * envelope(layer, time) * (1 + layer.tremolo * swing) - level) / control_period;
        for (int i = 0; i < control_period; ++i, ++head) {
            if (head >= samples_.size() && !looped_) return;
            if (head >= samples_.size()) head %= samples_.size();
            const float raw = oscillator.next();
            const float value = (level += ramp) * (layer.cutoff > 0 ? filter.run(raw, layer.pass) : raw);
            samples_[head].left += value * left;
            samples_[head].right += value * right;
        }
    }
}

void Tape::finish(float room, float peak) {
    add_room(room);
    if (!looped_) fade_end();
    // The floor avoids a division by zero on a silent tape.
    const float loudest = std::max(peak_of(samples_), 1e-6f);
    for (Sample& sample : samples_) sample = {sample.left * peak / loudest, sample.right * peak / loudest};
}

void Tape::add_room(float share) {
    constexpr std::size_t longest_echo = 2 * sample_rate;
    Room room;
    if (looped_) {
        // Feeds the dry end of the loop through the room without storing the result, so the start
        // already carries the echo of the end. This must precede the loop below, which overwrites
        // the samples.
        for (const Sample& sample : samples_.last(std::min(longest_echo, samples_.size()))) room.echo(sample);
    }
    for (Sample& sample : samples_) {
        const Sample echo = room.echo(sample);
        sample = {sample.left + share * echo.left, sample.right + share * echo.right};
    }
}

void Tape::fade_end() {
    // The fade covers the last quarter or one second, whichever is shorter, and reaches zero on
    // the last sample. Below four samples the count is 0 and nothing is divided.
    const std::size_t count = std::min<std::size_t>(samples_.size() / 4, sample_rate);
    for (std::size_t i = 0; i < count; ++i) {
        Sample& sample = samples_[samples_.size() - 1 - i];
        const float level = float(i) / float(count);
        sample = {sample.left * level, sample.right * level};
    }
}

Sound::Recipe layered(Finish finish, std::vector<Layer> layers) {
    // The recipe owns its layers, so it can run after the caller's list is gone.
    return [finish, layers = std::move(layers)](std::span<Sample> samples) {
        Tape tape(samples, finish.looped);
        for (const Layer& layer : layers) tape.add(layer);
        tape.finish(finish.room, finish.peak);
    };
}

float note_pitch(int note) {
    return 440 * std::exp2(float(note - 69) / 12);
}

std::vector<Layer> arpeggio(Layer layer, float gap, std::initializer_list<int> notes) {
    std::vector<Layer> layers;
    for (const int note : notes) {
        // Replaces the pitch but not `to_pitch`, so a glide set on the layer would end at the same
        // pitch for every note.
        layer.pitch = note_pitch(note);
        layers.push_back(layer);
        layer.at += gap;
    }
    return layers;
}

std::vector<Layer> operator+(std::vector<Layer> first, const std::vector<Layer>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace synth
