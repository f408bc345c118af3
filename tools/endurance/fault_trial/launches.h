#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "player/player.h"

// Launches of the game in the trial's data folder: the traced one, and the clean one after it that finds what was kept.

namespace fault_trial {

/// Launches the game in a folder. False when the launch holds at the loading scene, as it may for a save that cannot be
/// read.
bool launch_into(std::optional<Player>& player, const std::filesystem::path& folder);

/// The texts of a screen that holds the way in, on one line.
std::string screen_of(const Player& player);

/// The round of the save that a clean launch finds, and the names of the files set aside that are not damaged.
struct CleanLaunch {
    int loaded = 0;
    std::string stopped;  ///< The screen, when the launch held at the loading scene.
    std::vector<std::string> intact_set_aside;
};

CleanLaunch launch_cleanly(const std::filesystem::path& folder);

}  // namespace fault_trial
