/*
 * Builds the sound effects from lists of layers and finds clips by id. Small helpers return such
 * lists, `+` lays them over one another, and `layered` turns the result into the recipe that a
 * Sound carries beside its name and its length in seconds. Two tables put the sounds and the tunes
 * in the order of the enum values, and `clip` reads them by index. Except on the looped clip, a
 * layer is cut off where its clip ends, so start times, layer lengths and the seconds given to the
 * Sound have to be changed together.
 */
#include "content/sounds/sounds.h"

#include <array>

#include "content/sounds/synth.h"
#include "content/sounds/tunes.h"

namespace sounds {
namespace {

using namespace synth;
using enum Wave;
using Layers = std::vector<Layer>;

// clang-format off

// Pieces that several sounds share.

Layers thump(float pitch, float length, float gain = 1, float at = 0) {
    // The sine drops to about a third of its pitch by equal ratios in equal times: a thump of 100
    // Hz passes 59 Hz halfway and ends at 35 Hz.
    return {{.pitch = pitch, .to_pitch = pitch * 0.35f, .at = at, .length = length, .gain = gain}};
}

// The low-pass closes as the noise dies, so the burst starts bright and ends dull: a cutoff of
// 2400 Hz comes down to 200 Hz.
Layers blast(float cutoff, float length, float gain = 1, float at = 0) {
    return {{.wave = noise, .at = at, .length = length, .gain = gain, .cutoff = cutoff, .to_cutoff = cutoff / 12}};
}

// For a crackle the pitch is a rate, so the ticks thin out from 260 to 30 a second. The band stays
// where it is, as no `to_cutoff` is set. The default start of 0.04 seconds puts the debris just
// behind the blow.
Layers rubble(float cutoff, float length, float gain = 1, float at = 0.04f) {
    return {{.wave = crackle, .pitch = 260, .to_pitch = 30, .at = at, .length = length, .gain = gain,
             .pass = Pass::band, .cutoff = cutoff, .resonance = 2.5f}};
}

// The level swells over the first 30% of the length and then dies away, while the band sweeps
// between the two cutoffs. A whoosh of 0.5 seconds is at its loudest near 0.15.
Layers whoosh(float from, float to, float length, float gain = 1, float at = 0) {
    return {{.wave = noise, .at = at, .length = length, .gain = gain, .attack = length * 0.3f, .pass = Pass::band,
             .cutoff = from, .to_cutoff = to, .resonance = 2}};
}

// The length is fixed at 0.11 seconds, so a caller that strings knocks together only chooses their
// start times.
Layers knock(float pitch, float gain = 1, float at = 0) {
    return {{.wave = wood, .pitch = pitch, .to_pitch = pitch * 0.9f, .at = at, .length = 0.11f, .gain = gain, .attack = 0.001f}};
}

// The second bell is not in a whole ratio to the first, which makes the ring metallic: 520 Hz is
// joined by about 764 Hz. It stops after 60% of the length, and the 0.04 seconds of noise are the
// impact itself.
Layers clang(float pitch, float length, float gain = 1) {
    return {{.wave = bell, .pitch = pitch, .length = length, .gain = gain, .attack = 0.001f},
            {.wave = bell, .pitch = pitch * 1.47f, .length = length * 0.6f, .gain = gain * 0.6f, .attack = 0.001f},
            {.wave = noise, .length = 0.04f, .gain = gain, .attack = 0.001f, .pass = Pass::band, .cutoff = 4000}};
}

// The tremolo swings the level between 0.6 and 1.4 times its value 38 times a second, fast enough
// to be heard as a rattle and not as a pulse.
Layers twang(float pitch, float length, float gain = 1) {
    return {{.wave = string, .pitch = pitch, .to_pitch = pitch * 0.8f, .length = length, .gain = gain, .tremolo = 0.4f, .wobble = 38}};
}

// A rough saw carries the voice and a band of noise the breath. `vowel` is the cutoff in Hz, which
// falls to half: 620 ends at 310. The two wobble rates differ, so the layers do not pulse in step.
// The release takes the second half of the length.
Layers growl(float pitch, float vowel, float length) {
    return {{.wave = saw, .pitch = pitch, .to_pitch = pitch * 0.72f, .length = length, .attack = 0.08f, .release = length / 2,
             .cutoff = vowel, .to_cutoff = vowel / 2, .resonance = 3, .vibrato = 0.05f, .tremolo = 0.4f, .wobble = 31},
            {.wave = noise, .length = length, .gain = 0.7f, .attack = 0.1f, .release = length / 2, .pass = Pass::band,
             .cutoff = vowel * 1.6f, .to_cutoff = vowel, .resonance = 2, .tremolo = 0.5f, .wobble = 23}};
}

// The notes are MIDI numbers struck `gap` seconds apart, and each rings for 0.55 seconds. With a
// gap of 0.08 and a start of 0.42, three notes start at 0.42, 0.50 and 0.58, and the last ends at
// 1.13.
Layers chimes(float gap, std::initializer_list<int> notes, float gain = 1, float at = 0) {
    return arpeggio({.wave = bell, .at = at, .length = 0.55f, .gain = gain}, gap, notes);
}

// A gap of 0 starts the notes together as a chord; a larger one plays them in turn. The fade takes
// the second half of each note.
Layers brass(float at, float length, float gap, std::initializer_list<int> notes, float gain = 1) {
    return arpeggio({.wave = saw, .at = at, .length = length, .gain = gain, .attack = 0.025f, .release = length / 2,
                     .cutoff = 2200, .to_cutoff = 900, .vibrato = 0.003f}, gap, notes);
}

Layers squeak(float from, float to, float length) {
    return {{.wave = triangle, .pitch = from, .to_pitch = to, .length = length, .attack = 0.008f, .vibrato = 0.05f, .wobble = 28}};
}

// The cutoffs are derived from the pitch, so one number moves the whole blow: 165 Hz gives a blast
// from 2145 Hz and rubble around 1485 Hz.
Sound::Recipe wall_hit(float pitch) {
    return layered({.peak = 0.36f}, thump(pitch, 0.24f) + blast(pitch * 13, 0.2f, 1.2f) + rubble(pitch * 9, 0.36f, 0.7f));
}

// Only the clang follows the pitch. The ground impact is the same for every variant.
Sound::Recipe sword_fall(float pitch) {
    return layered({.peak = 0.55f, .room = 0.2f},
                   clang(pitch, 0.7f, 0.4f) + thump(115, 0.55f) + blast(2400, 0.6f) + rubble(1100, 0.8f, 0.6f));
}

// Weapons.

const Sound arrow{"arrow", 0.25f, layered({.peak = 0.13f}, twang(330, 0.09f, 0.5f) + whoosh(3800, 1500, 0.18f))};
const Sound ballista{"ballista", 0.5f, layered({.peak = 0.3f}, knock(210) + twang(118, 0.36f) + whoosh(2400, 700, 0.3f, 0.6f))};
// The second knock and the thump share the start of 0.11 seconds, so they are heard as one heavier
// blow after the release.
const Sound catapult{"catapult", 0.8f, layered({.peak = 0.34f},
    knock(150) + knock(105, 1, 0.11f) + thump(110, 0.25f, 0.7f, 0.11f) + whoosh(280, 1000, 0.55f, 1.3f, 0.05f))};
const Sound cannon{"cannon", 0.8f, layered({.peak = 0.4f, .room = 0.18f}, thump(135, 0.42f) + blast(2000, 0.55f, 1.5f))};
const Sound gun{"gun", 0.35f, layered({.peak = 0.26f}, thump(260, 0.1f, 0.7f) + blast(6500, 0.2f))};
const Sound melee_1{"melee_1", 0.3f, layered({.peak = 0.18f}, clang(1240, 0.2f, 0.6f) + thump(240, 0.08f))};
const Sound melee_2{"melee_2", 0.3f, layered({.peak = 0.18f}, clang(930, 0.16f, 0.5f) + knock(310) + whoosh(3000, 1400, 0.1f, 0.5f))};
const Sound wall_hit_1{"wall_hit_1", 0.5f, wall_hit(165)};
const Sound wall_hit_2{"wall_hit_2", 0.5f, wall_hit(115)};
const Sound wall_hit_3{"wall_hit_3", 0.5f, wall_hit(140)};
const Sound sword_fall_1{"sword_fall_1", 1.1f, sword_fall(520)};
const Sound sword_fall_2{"sword_fall_2", 1.1f, sword_fall(440)};
const Sound sword_fall_3{"sword_fall_3", 1.1f, sword_fall(620)};

// Magic.

const Sound magic_shot{"magic_shot", 0.45f, layered({.peak = 0.17f, .room = 0.25f},
    squeak(620, 1500, 0.22f) + whoosh(2000, 5000, 0.25f, 0.4f))};
const Sound tower_fire{"tower_fire", 0.55f, layered({.peak = 0.26f},
    thump(210, 0.2f, 0.6f) + whoosh(1300, 350, 0.42f, 1.6f) + rubble(3000, 0.35f, 0.25f))};
const Sound tower_magic{"tower_magic", 0.55f, layered({.peak = 0.2f, .room = 0.25f},
    squeak(1050, 390, 0.25f) + chimes(0.04f, {86, 91}, 0.2f) + whoosh(3200, 1100, 0.3f, 0.5f))};
// Both layers climb one octave, 196 to 392 Hz and 784 to 1568 Hz, so they begin and end two
// octaves apart.
const Sound beam_lock{"beam_lock", 0.6f, layered({.peak = 0.18f, .room = 0.2f}, {
    {.wave = saw, .pitch = 196, .to_pitch = 392, .length = 0.5f, .attack = 0.06f, .cutoff = 600, .to_cutoff = 3600, .resonance = 3},
    {.pitch = 784, .to_pitch = 1568, .length = 0.45f, .gain = 0.4f, .attack = 0.1f, .tremolo = 0.6f, .wobble = 24}})};
// Each layer overlaps its own start by the length of its fades, so the level is even all the way round.
const Sound electric_loop{"electric_loop", 2, layered({.peak = 0.16f, .looped = true}, {
    {.wave = saw, .pitch = 98, .length = 2.2f, .gain = 0.5f, .attack = 0.2f, .release = 0.2f, .cutoff = 1100, .tremolo = 0.35f, .wobble = 11},
    {.wave = crackle, .pitch = 170, .length = 2.2f, .gain = 0.6f, .attack = 0.2f, .release = 0.2f, .pass = Pass::band,
     .cutoff = 3200, .resonance = 1.5f, .tremolo = 0.7f, .wobble = 7}})};
// The rubble is given a start of 0 in place of its default delay, so it cracks together with the
// blast. The long rumble needs its gain of 3 because a low-pass this deep leaves little of the
// noise.
const Sound thunder{"thunder", 1.8f, layered({.peak = 0.5f, .room = 0.3f},
    blast(8000, 0.25f) + rubble(2600, 0.3f, 0.9f, 0) + thump(90, 0.7f, 0.6f) +
    Layers{{.wave = noise, .length = 1.7f, .gain = 3, .attack = 0.1f, .cutoff = 420, .to_cutoff = 90, .tremolo = 0.5f, .wobble = 9}})};
// One band falls from 1500 to 500 Hz while the other rises from 350 to 1100 Hz. They cross a
// little after one second, near 720 Hz.
const Sound tornado{"tornado", 1.9f, layered({.peak = 0.35f, .room = 0.25f}, whoosh(1500, 500, 1.7f, 0.6f) + Layers{
    {.wave = noise, .length = 1.8f, .attack = 0.3f, .release = 1, .pass = Pass::band, .cutoff = 350, .to_cutoff = 1100,
     .resonance = 6, .tremolo = 0.5f, .wobble = 6}})};
// The noise holds its level until 0.5 seconds, which is its length of 1.3 less the release of 0.8,
// and then fades.
const Sound breath{"breath", 1.4f, layered({.peak = 0.36f}, rubble(2400, 1.2f, 0.4f) + Layers{
    {.wave = noise, .length = 1.3f, .attack = 0.12f, .release = 0.8f, .cutoff = 1700, .to_cutoff = 500, .tremolo = 0.25f, .wobble = 17}})};
const Sound meteor_cast{"meteor_cast", 1.2f, layered({.peak = 0.36f, .room = 0.3f},
    whoosh(250, 2200, 0.9f) + chimes(0.08f, {62, 65, 69, 74, 77}, 0.35f))};
const Sound meteor_fall{"meteor_fall", 1.3f, layered({.peak = 0.3f}, whoosh(2400, 300, 1.25f, 1.5f) + Layers{
    {.pitch = 1300, .to_pitch = 330, .length = 1.2f, .gain = 0.15f, .attack = 0.2f, .release = 0.6f}})};
const Sound meteor_blast{"meteor_blast", 1.4f, layered({.peak = 0.5f, .room = 0.25f},
    thump(100, 0.8f) + blast(2600, 1.2f, 1.7f) + rubble(900, 1.1f, 0.6f))};
// Seven notes 0.07 apart put the last strike at 0.42, ringing until 0.97. The rest of the clip is
// left to the room's echo.
const Sound magic_skill{"magic_skill", 1.4f, layered({.peak = 0.34f, .room = 0.4f},
    chimes(0.07f, {74, 77, 81, 84, 86, 89, 93}) + whoosh(900, 5000, 0.9f, 0.7f))};
const Sound shield_blast{"shield_blast", 0.9f, layered({.peak = 0.45f, .room = 0.22f},
    clang(233, 0.7f, 0.8f) + thump(140, 0.35f) + whoosh(1800, 300, 0.5f))};
const Sound shield_skill{"shield_skill", 1.3f, layered({.peak = 0.34f, .room = 0.35f},
    arpeggio({.wave = triangle, .length = 1, .attack = 0.15f, .tremolo = 0.3f, .wobble = 9}, 0.06f, {55, 62, 67, 71}) + chimes(0.1f, {79, 86}, 0.5f, 0.15f))};
const Sound rider_buff{"rider_buff", 0.8f, layered({.peak = 0.22f, .room = 0.2f},
    brass(0, 0.12f, 0.1f, {62, 69}) + brass(0.2f, 0.4f, 0, {74}) + whoosh(700, 3000, 0.5f, 0.5f))};

// Voices and endings.

const Sound roar{"roar", 1.1f, layered({.peak = 0.42f, .room = 0.25f}, growl(175, 950, 0.85f) + thump(120, 0.3f))};
const Sound monster_roar{"monster_roar", 1.8f, layered({.peak = 0.55f, .room = 0.3f}, growl(82, 620, 1.5f) + growl(119, 800, 1.2f))};
const Sound death{"death", 0.3f, layered({.peak = 0.2f}, squeak(520, 150, 0.17f) + blast(2200, 0.13f, 0.6f))};
const Sound ally_death{"ally_death", 0.45f, layered({.peak = 0.22f}, squeak(760, 300, 0.33f) + thump(170, 0.12f, 0.6f, 0.16f))};
// The three late knocks get quieter, 0.6, 0.5 and 0.3, like pieces that come to rest one after
// another.
const Sound wreck{"wreck", 0.9f, layered({.peak = 0.42f},
    thump(125, 0.35f) + blast(2800, 0.4f) + rubble(750, 0.7f) + knock(260, 0.6f, 0.08f) + knock(190, 0.5f, 0.2f) + knock(330, 0.3f, 0.33f))};
const Sound building_falls{"building_falls", 1.6f, layered({.peak = 0.5f, .room = 0.2f},
    thump(105, 0.6f) + blast(1900, 1.2f, 1.4f) + rubble(800, 1.4f) + thump(130, 0.3f, 0.6f, 0.3f))};
// A second thump at 0.45 and a second blast at 0.9 make the collapse come in stages. The longest
// layer, the rubble, ends at 2.34 seconds, inside the clip's 2.6.
const Sound castle_falls{"castle_falls", 2.6f, layered({.peak = 0.6f, .room = 0.3f},
    thump(85, 0.9f) + blast(1500, 2.2f, 1.8f) + rubble(600, 2.3f) + thump(110, 0.5f, 0.8f, 0.45f) + blast(1800, 1, 1, 0.9f))};
// Three notes 0.14 apart fill the time up to 0.42, where the chord and the chimes enter together.
// A change of the gap has to move both of those starts.
const Sound victory{"victory", 2, layered({.peak = 0.45f, .room = 0.25f},
    brass(0, 0.15f, 0.14f, {62, 67, 71}) + brass(0.42f, 1.2f, 0, {55, 67, 71, 74}, 0.6f) + chimes(0.08f, {86, 91, 95}, 0.4f, 0.42f))};
// The same plan as the victory, slower and falling: three notes 0.3 apart, then a low chord and a
// thump at 0.9.
const Sound defeat{"defeat", 2.2f, layered({.peak = 0.38f, .room = 0.25f},
    brass(0, 0.32f, 0.3f, {69, 65, 64}) + brass(0.9f, 1.1f, 0, {50, 57, 62}, 0.6f) + thump(90, 0.6f, 1, 0.9f))};

// Menus and work.

const Sound window_open{"window_open", 0.25f, layered({.peak = 0.26f}, knock(587) + knock(784, 0.9f, 0.055f))};
// The pair of knocks steps down here, 659 to 494 Hz, where opening steps up.
const Sound window_close{"window_close", 0.25f, layered({.peak = 0.24f}, knock(659) + knock(494, 0.9f, 0.055f))};
const Sound button{"button", 0.18f, layered({.peak = 0.24f}, knock(698))};
const Sound buy{"buy", 0.5f, layered({.peak = 0.22f}, knock(392, 0.8f) + chimes(0.045f, {88, 91}, 0.7f))};
const Sound upgrade{"upgrade", 1, layered({.peak = 0.32f, .room = 0.25f}, chimes(0.065f, {79, 83, 86, 91}) + whoosh(2500, 7000, 0.45f, 0.25f))};
const Sound coin{"coin", 0.6f, layered({.peak = 0.18f}, chimes(0.05f, {95, 98, 93, 100}))};
const Sound pickaxe{"pickaxe", 0.35f, layered({.peak = 0.14f}, clang(1850, 0.18f) + rubble(2200, 0.2f, 0.5f, 0.01f))};
const Sound build{"build", 1.1f, layered({.peak = 0.35f},
    knock(280) + knock(300, 1, 0.15f) + knock(270, 1, 0.3f) + chimes(0.08f, {79, 86}, 0.5f, 0.42f))};
// The second note starts at 0.09, just before the first ends at 0.1, so no gap is heard between
// them.
const Sound unit_ready{"unit_ready", 0.55f, layered({.peak = 0.2f, .room = 0.2f}, brass(0, 0.1f, 0, {67}) + brass(0.09f, 0.25f, 0, {74}))};

// The position in this table is the value of `Sound_clip`: entry 15 has to be `electric_loop`. The
// compiler checks neither the order nor a missing entry, which would become a null pointer at the
// end; it rejects only a surplus. The table takes just the addresses of the tunes, so it does not
// depend on which file's objects are constructed first.
const std::array<const Sound*, sound_clip_count> hub_clips{
    &calm_tune,    &battle_tune,  &arrow,        &wall_hit_1,   &wall_hit_2,
    &wall_hit_3,   &melee_1,      &melee_2,      &magic_shot,   &shield_blast,
    &roar,         &meteor_cast,  &tower_fire,   &tower_magic,  &beam_lock,
    &electric_loop, &ballista,    &catapult,     &death,        &wreck,
    &window_open,  &window_close, &buy,          &upgrade,      &victory,
    &sword_fall_1, &sword_fall_2, &sword_fall_3, &magic_skill,  &shield_skill,
    &defeat,       &cannon,       &gun,          &thunder,      &tornado,
    &rider_buff,   &breath,       &meteor_fall,  &meteor_blast, &monster_roar,
    &coin};

// Follows the values of `OffenceClip` in the same way. Many sounds are shared with the hub under
// other numbers: `magic_shot` is 1 here and 8 there, and `enemy_death` plays `death`.
const std::array<const Sound*, offence_clip_count> offence_clips{
    &march_tune, &magic_shot,     &arrow,        &melee_1, &melee_2,
    &gun,        &building_falls, &castle_falls, &death,   &ally_death,
    &pickaxe,    &build,          &button,       &unit_ready};
// clang-format on

}  // namespace

// The id must be one of the enumerators, since its number is the index. The reference is to an
// object that lives until the program ends.
const Sound& clip(Sound_clip id) {
    return *hub_clips[std::size_t(id)];
}

// The type of the id selects the table, so numbers from the two enums must not be mixed by
// casting.
const Sound& clip(OffenceClip id) {
    return *offence_clips[std::size_t(id)];
}

}  // namespace sounds
