/*
 * Turns tunes, chords and drum patterns written as text into sound layers on a tape. Melodies and
 * chords are split into words and go note by note through play(), while drum strokes are added
 * directly. Time is counted in eighths from the start of the piece until a layer is placed.
 */
#include "content/sounds/score.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace synth {
namespace {

std::vector<std::string> words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> found;
    for (std::string word; stream >> word;) {
        if (word != "|") found.push_back(word);
    }
    return found;
}

/// Takes the note name off the front of a word and gives its semitones above C.
int take_name(std::string& word) {
    // A letter's position in the string is its semitone: C is 0, E 4, F 5 and B 11. The word must
    // start with a capital from A to G.
    int semitones = int(std::string_view("C D EF G A B").find(word[0]));
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    word.erase(0, accidental ? 2 : 1);
    return semitones + accidental;
}

int chord_tone(std::string chord, int tone) {
    constexpr int lowest_root = 52;  // the E below middle C
    // Folds every root into 52 to 63, so chords stay close together: E gives 52, C 60. take_name()
    // also strips the root, leaving "m" for the test below.
    const int root = lowest_root + (take_name(chord) + 8) % 12;
    const int triad[]{0, chord == "m" ? 3 : 4, 7};
    return root + 12 * (tone / 3) + triad[tone % 3];
}

}  // namespace

void Score::melody(const Player& player, int first_bar, std::string_view notes) {
    int eighth = first_bar * bar_;
    for (std::string word : words(notes)) {
        const auto colon = word.find(':');
        const int eighths = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
        if (word[0] != 'r') {
            const int name = take_name(word);
            // The octave digit is now in front; A4 becomes 9 + 12 * 5 = 69.
            play(player, name + 12 * (word[0] - '0' + 1), eighth, eighths);
        }
        eighth += eighths;
    }
}

void Score::accompany(const Player& player, int first_bar, std::string_view chords, std::string_view figure) {
    int bar = first_bar;
    for (const std::string& chord : words(chords)) {
        for (std::size_t i = 0; i < figure.size(); ++i) {
            if (figure[i] == '-' || figure[i] == '.') continue;
            // Dashes hold the note: in "0--2" the first lasts three eighths. A hold ends with the
            // figure.
            const std::size_t end = std::min(figure.find_first_not_of('-', i + 1), figure.size());
            play(player, chord_tone(chord, figure[i] - '0'), bar * bar_ + int(i), int(end - i));
        }
        ++bar;
    }
}

void Score::drum(const std::vector<Layer>& drum, float gain, int first_bar, int bars, std::string_view strokes) {
    for (std::size_t i = 0; i < strokes.size() * bars; ++i) {
        const char stroke = strokes[i % strokes.size()];
        if (stroke == '.') continue;
        for (Layer layer : drum) {
            // The pattern is stretched over one bar whatever its length, so 16 strokes make
            // sixteenths in a bar of eight eighths.
            layer.at += (float(first_bar) + float(i) / float(strokes.size())) * float(bar_) * eighth_;
            layer.gain *= gain * (stroke == 'X' ? 1 : 0.45f);
            tape_.add(layer);
        }
    }
}

void Score::play(const Player& player, int note, int eighth, int eighths) {
    const float pitch = note_pitch(note + transpose_ + 12 * player.octave);
    const float accent = eighth % bar_ == 0 ? 1 : eighth % 2 == 0 ? 0.88f : 0.76f;
    for (Layer layer : player.instrument) {
        layer.pitch *= pitch;
        layer.cutoff *= pitch;
        layer.to_cutoff *= pitch;
        layer.at += float(eighth) * eighth_;
        // Layers without a release keep their own length, however long the note is.
        if (layer.release > 0) layer.length = float(eighths) * eighth_ + layer.release / 2;
        layer.gain *= player.gain * accent;
        layer.pan = std::clamp(layer.pan + player.pan, -1.f, 1.f);
        tape_.add(layer);
    }
}

}  // namespace synth
