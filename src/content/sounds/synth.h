#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sound/sound.h"

/// The synthesiser. A sound is a handful of layers, each one oscillator through one filter under one envelope, laid
/// on a tape and given a little room.
namespace synth {

enum class Wave {
    sine,
    triangle,
    saw,
    square,
    noise,
    crackle,  ///< sparse random ticks, `pitch` of them a second
    string,   ///< plucked: the overtones die first
    bell,     ///< struck metal
    wood,     ///< a struck bar
};

enum class Pass { low, band, high };

struct Layer {
    Wave wave = Wave::sine;
    float pitch = 440;   ///< Hz
    float to_pitch = 0;  ///< glides there over the layer's length, if set
    float at = 0;        ///< seconds
    float length = 0.2f;
    float gain = 1;
    float attack = 0.003f;
    float release = 0;  ///< if set, the level holds and fades over these last seconds; else it dies away at once
    Pass pass = Pass::low;
    float cutoff = 0;  ///< Hz; unfiltered if not set
    float to_cutoff = 0;
    float resonance = 0.7f;
    float vibrato = 0;  ///< share of the pitch
    float tremolo = 0;  ///< share of the level
    float wobble = 5;   ///< Hz, of both
    float pan = 0;      ///< -1 left to 1 right
};

/// Adds layers into a buffer. On a looped tape what runs off the end, the room's echo too, comes back in at the start,
/// so that the join cannot be heard.
class Tape {
public:
    Tape(std::span<Sample> samples, bool looped) : samples_(samples), looped_(looped) {}

    void add(const Layer& layer);

    /// Mixes in a share of reverberation and scales the whole to a peak level.
    void finish(float room, float peak);

private:
    void add_room(float share);
    void fade_end();

    std::span<Sample> samples_;
    bool looped_;
    std::uint32_t noise_ = 0x2545f491;
};

struct Finish {
    float peak = 0.4f;
    float room = 0.12f;
    bool looped = false;
};

Sound::Recipe layered(Finish finish, std::vector<Layer> layers);

/// The frequency of a MIDI note number; 69 is the A of 440 Hz.
float note_pitch(int note);

/// The layer once for each note, one every `gap` seconds.
std::vector<Layer> arpeggio(Layer layer, float gap, std::initializer_list<int> notes);

std::vector<Layer> operator+(std::vector<Layer> first, const std::vector<Layer>& second);

}  // namespace synth
