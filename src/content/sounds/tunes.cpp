/*
 * Composes three looping tunes, two strains of sixteen bars each. A recipe opens a looped tape,
 * writes melody, chords and drums on it through a Score, and calls `finish` once everything is on
 * the tape. Instruments and strains are constants shared between the tunes, and the battle and the
 * march also share their accompaniment. The Sound lengths at the end are computed from the same
 * eighths and bar counts, which keeps the loop in time.
 */
#include "content/sounds/tunes.h"

#include "content/sounds/score.h"

namespace sounds {
namespace {

using namespace synth;
using enum Wave;

// clang-format off
const Instrument flute{
    {.wave = sine, .pitch = 1, .attack = 0.06f, .release = 0.16f, .vibrato = 0.004f, .tremolo = 0.07f},
    {.wave = triangle, .pitch = 2, .gain = 0.13f, .attack = 0.09f, .release = 0.16f, .vibrato = 0.004f},
    {.wave = noise, .length = 0.18f, .gain = 0.07f, .attack = 0.02f, .pass = Pass::band, .cutoff = 3, .resonance = 3}};
const Instrument harp{{.wave = string, .pitch = 1, .length = 1.5f, .attack = 0.004f}};
// The harp's string cut to 0.4 seconds. Neither has a release, so both ring for their own length
// whatever the note's.
const Instrument pizzicato{{.wave = string, .pitch = 1, .length = 0.4f, .attack = 0.004f}};
const Instrument chime{{.wave = wood, .pitch = 1, .length = 1.3f}};
// The plucked layer rings for its own 1.1 seconds, while the triangle, which has a release, holds
// under it for as long as the note.
const Instrument bass{
    {.wave = string, .pitch = 1, .length = 1.1f, .attack = 0.008f},
    {.wave = triangle, .pitch = 1, .gain = 0.3f, .attack = 0.03f, .release = 0.2f}};
// The cutoffs are multiples of the pitch, so the tone is equally bright on every note: at 100 Hz
// the filter closes from 700 to 150 Hz.
const Instrument short_bass{{.wave = saw, .pitch = 1, .length = 0.45f, .attack = 0.006f, .cutoff = 7, .to_cutoff = 1.5f}};
// Two saws a little apart in pitch, one on each side, give width and a slow beat: at 440 Hz they
// differ by about 1.8 Hz.
const Instrument strings{
    {.wave = saw, .pitch = 0.998f, .attack = 0.45f, .release = 0.7f, .cutoff = 3, .pan = -0.6f},
    {.wave = saw, .pitch = 1.002f, .attack = 0.45f, .release = 0.7f, .cutoff = 3, .pan = 0.6f}};
const Instrument horn{
    {.wave = saw, .pitch = 1, .attack = 0.04f, .release = 0.11f, .cutoff = 4, .to_cutoff = 2.4f, .vibrato = 0.003f},
    {.wave = saw, .pitch = 1.003f, .gain = 0.35f, .attack = 0.07f, .release = 0.11f, .cutoff = 2.2f, .pan = 0.3f}};

// Drums have no written note to multiply, so pitches and cutoffs here are in Hz.
const std::vector<Layer> war_drum{
    {.pitch = 130, .to_pitch = 48, .length = 0.35f},
    {.wave = noise, .length = 0.08f, .gain = 0.5f, .cutoff = 800}};
const std::vector<Layer> snare{
    {.wave = noise, .length = 0.16f, .pass = Pass::band, .cutoff = 2600, .pan = 0.2f},
    {.pitch = 230, .to_pitch = 170, .length = 0.08f, .gain = 0.45f}};
const std::vector<Layer> shaker{
    {.wave = noise, .length = 0.09f, .attack = 0.012f, .pass = Pass::band, .cutoff = 6500, .pan = -0.4f}};
const std::vector<Layer> cymbal{{.wave = noise, .length = 2, .pass = Pass::band, .cutoff = 7000, .to_cutoff = 4000}};

/// Sixteen bars.
struct Strain {
    std::string_view chords, melody;
};

// Six eighths to a bar, 96 in the whole melody. Only the total has to fit: `G4:7` runs over the
// bar line, and the next bar has five eighths to make up for it. The last two notes lead into the
// next strain.
constexpr Strain meadow{
    "G D Em C | G C Am D | G D Em C | Am D G G",
    "B4:3 C5 D5:2 | A4:3 B4 A4:2 | G4:2 B4:2 E5:2 | E5:3 D5 C5:2 | D5:3 B4 G4:2 | E5:2 D5 C5 G4:2 | A4:2 B4:2 C5:2 | A4:5 r "
    "B4:3 C5 D5:2 | F#5:3 E5 D5:2 | E5:2 G5:2 E5:2 | C5:3 D5 E5:2 | C5:2 B4 A4 E5:2 | D5:3 C5 A4:2 | G4:7 | r:3 B4 D5"};
// Also six eighths to a bar. The closing F#4 and A4 lead back to the B4 that opens the meadow when
// the tape loops.
constexpr Strain hills{
    "C G Am Em | C G A D | C D Bm Em | C D G D",
    "E5:3 F#5 G5:2 | D5:4 B4:2 | C5:3 D5 E5:2 | B4:4 G4:2 | E5:3 F#5 G5:2 | B5:3 A5 G5:2 | E5:2 A5:2 G5:2 | F#5:5 r "
    "G5:3 F#5 E5:2 | F#5:3 E5 D5:2 | D5:2 F#5:2 B4:2 | E5:4 G4:2 | E5:2 D5:2 C5:2 | A4:2 D5:2 F#4:2 | G4:6 | r:4 F#4 A4"};
// Eight eighths to a bar, as in `D4:3 A4 A4:4`, so it fits only a score with bars of eight.
constexpr Strain call_to_arms{
    "Dm Dm Bb C | Dm F C A | Dm Dm Bb F | Gm Bb A A",
    "D4:3 A4 A4:4 | G4 F4 E4 F4 D4:4 | F4:3 G4 Bb4:2 A4 G4 | G4:6 E4:2 "
    "D4:3 A4 A4:2 D5:2 | C5:3 Bb4 A4:2 F4:2 | G4:2 A4 G4 E4:2 C4:2 | E4:6 r:2 "
    "D4:3 A4 A4:4 | G4 F4 E4 F4 D4:4 | F4:3 G4 Bb4:2 D5:2 | C5:6 A4:2 "
    "Bb4:3 A4 G4:2 D5:2 | D5:3 C5 Bb4:2 F4:2 | A4:3 G4 A4:2 C#5:2 | E5:5 r A4 Bb4"};
constexpr Strain banners_high{
    "F C Dm Bb | F C Bb C | F C Dm Am | Bb Gm A A",
    "C5:4 A4:2 C5:2 | E5:3 D5 C5:2 G4:2 | A4:3 C5 D5:2 F5:2 | D5:6 C5 Bb4 "
    "A4:3 Bb4 C5:2 F5:2 | E5:3 D5 C5:2 E5:2 | F5:2 D5:2 Bb4:2 D5:2 | C5:5 r A4 Bb4 "
    "C5:4 A4:2 C5:2 | E5:3 F5 G5:2 E5:2 | F5:3 E5 D5:2 A4:2 | C5:6 A4:2 "
    "Bb4:3 C5 D5:2 F5:2 | D5:3 C5 Bb4:2 G4:2 | A4:4 E4:2 G4:2 | A4:5 r:3"};
// clang-format on

constexpr int strain_bars = 16;
// Seconds for one eighth. A bar lasts 1.8 seconds in the calm tune, 1.76 in the battle and 2 in
// the march.
constexpr float calm_eighth = 0.3f, battle_eighth = 0.22f, march_eighth = 0.25f;

// A figure sounds one tone at a time, so a full chord takes three passes, with figures such as
// `1-----`, `2-----` and `3-----`. `eighths` must match the bar of the score, or the figure would
// not fill it.
void chords(Score& score, float gain, int bar, const Strain& strain, int eighths) {
    for (const char tone : {'1', '2', '3'}) {
        score.accompany({strings, gain}, bar, strain.chords, tone + std::string(eighths - 1, '-'));
    }
}

void calm(std::span<Sample> samples) {
    Tape tape(samples, true);
    Score score(tape, calm_eighth, 6);
    score.melody({flute, 0.5f, 0.1f}, 0, meadow.melody);
    score.accompany({harp, 0.4f, -0.4f}, 0, meadow.chords, "023432");
    score.accompany({bass, 0.5f, 0, -1}, 0, meadow.chords, "0-----");
    chords(score, 0.05f, 0, meadow, 6);

    score.melody({flute, 0.46f, 0.1f}, strain_bars, hills.melody);
    // Doubles the flute's melody an octave higher and much more softly.
    score.melody({chime, 0.13f, 0.5f, 1}, strain_bars, hills.melody);
    score.accompany({harp, 0.38f, -0.4f}, strain_bars, hills.chords, "024354");
    score.accompany({bass, 0.5f, 0, -1}, strain_bars, hills.chords, "0---2-");
    chords(score, 0.075f, strain_bars, hills, 6);
    // One bar fewer than the strain, so the shaker is silent in the last bar before the loop
    // starts again.
    score.drum(shaker, 0.09f, strain_bars, strain_bars - 1, "..x.Xx");
    tape.finish(0.3f, 0.7f);
}

// Needs a score with eight eighths to a bar, since the figures have eight signs. `bar` is the
// first bar of the strain.
void war_band(Score& score, int bar, const Strain& strain) {
    score.accompany({short_bass, 0.55f, 0, -1}, bar, strain.chords, "0.00.020");
    score.accompany({pizzicato, 0.42f, -0.45f}, bar, strain.chords, "32423254");
    chords(score, 0.085f, bar, strain, 8);
    // A single stroke marks the start of the strain and rings for two seconds.
    score.drum(cymbal, 0.22f, bar, 1, "X");
    score.drum(war_drum, 0.7f, bar, strain_bars, "X..xX...");
    score.drum(shaker, 0.14f, bar, strain_bars, "xXxXxXxX");
    // Works in phrases of four bars, three with the plain beat and one with a fill, so the
    // strain's length must be a multiple of four. Sixteen signs to a bar make each one half an
    // eighth; the plain beat's hard strokes fall on the second and fourth quarters.
    for (int phrase = bar; phrase < bar + strain_bars; phrase += 4) {
        score.drum(snare, 0.4f, phrase, 3, "....X.....xxX...");
        score.drum(snare, 0.4f, phrase + 3, 1, "....X...X.xxXxXx");
    }
}

void battle(std::span<Sample> samples) {
    Tape tape(samples, true);
    Score score(tape, battle_eighth, 8);
    score.melody({horn, 0.55f}, 0, call_to_arms.melody);
    war_band(score, 0, call_to_arms);
    // Horn, flute and chime play the same melody in three octaves, below, at and above the written
    // pitch.
    score.melody({horn, 0.4f, -0.1f, -1}, strain_bars, banners_high.melody);
    score.melody({flute, 0.36f, 0.2f}, strain_bars, banners_high.melody);
    score.melody({chime, 0.12f, 0.5f, 1}, strain_bars, banners_high.melody);
    war_band(score, strain_bars, banners_high);
    tape.finish(0.2f, 0.6f);
}

void march(std::span<Sample> samples) {
    Tape tape(samples, true);
    // Transposes the whole score by 2, so the strains shared with the battle sound in another key
    // as well as at a slower pace.
    Score score(tape, march_eighth, 8, 2);
    score.melody({flute, 0.4f, 0.1f, 1}, 0, call_to_arms.melody);
    war_band(score, 0, call_to_arms);
    score.melody({horn, 0.5f, 0, -1}, strain_bars, banners_high.melody);
    score.melody({harp, 0.35f, 0.4f}, strain_bars, banners_high.melody);
    war_band(score, strain_bars, banners_high);
    tape.finish(0.2f, 0.6f);
}

}  // namespace

// Eighth, eighths to a bar, two strains, bars to a strain: 0.3 * 6 * 2 * 16 = 57.6 seconds. The 6
// must equal the bar given to the Score in `calm`; otherwise the tape would wrap in the wrong
// place.
const Sound calm_tune{"music/calm", calm_eighth * 6 * 2 * strain_bars, calm};
const Sound battle_tune{"music/battle", battle_eighth * 8 * 2 * strain_bars, battle};
const Sound march_tune{"music/march", march_eighth * 8 * 2 * strain_bars, march};

}  // namespace sounds
