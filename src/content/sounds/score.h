#pragma once

#include <string_view>

#include "content/sounds/synth.h"

namespace synth {

/// The layers of one note. Pitches and cutoffs are multiples of the note's pitch. A held layer (one with a release)
/// lasts as long as the note; any other rings for its own length.
using Instrument = std::vector<Layer>;

/// Writes music onto a tape, counting in eighth notes.
class Score {
public:
    Score(Tape& tape, float eighth_seconds, int eighths_per_bar, int transpose = 0)
        : tape_(tape), eighth_(eighth_seconds), bar_(eighths_per_bar), transpose_(transpose) {}

    struct Player {
        const Instrument& instrument;
        float gain = 1;
        float pan = 0;
        int octave = 0;  ///< above the written pitch
    };

    /// Notes such as "F#5:3": name, octave and eighths (one if left out). "r" is a rest; "|" is only for the reader.
    void melody(const Player& player, int first_bar, std::string_view notes);

    /// Plays a figure over each of the chords ("G Em Bb"), one to a bar. The figure has a sign for each eighth: a digit
    /// is a tone of the chord counted up from its root near middle C, "-" holds it and "." rests.
    void accompany(const Player& player, int first_bar, std::string_view chords, std::string_view figure);

    /// Repeats a bar whose signs share it evenly: "X" is a hard stroke, "x" a soft one and "." none.
    void drum(const std::vector<Layer>& drum, float gain, int first_bar, int bars, std::string_view strokes);

private:
    void play(const Player& player, int note, int eighth, int eighths);

    Tape& tape_;
    float eighth_;
    int bar_;
    int transpose_;
};

}  // namespace synth
