#pragma once

#include <filesystem>
#include <set>

#include "platform/sound/mixer.h"

class Player;

/// What a loudspeaker would have played over a stretch of the game, mixed as the window's loop mixes it.
struct Recording {
    std::vector<Sample> samples;
    /// The clips that were a source's latest one-shot at the end of some step: most of what was played, though two
    /// one-shots of a source in one step show only the second.
    std::set<std::string> one_shots;

    float peak() const;
};

/// Writes 16-bit stereo PCM.
void save_wav(std::span<const Sample> samples, const std::filesystem::path& file);

/// Plays `seconds` of real time while listening, with every clip made first so that nothing starts late.
Recording record_sound(Player& player, float seconds);
