#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "endurance/fault_trial/judge.h"

// Hostile things left in the data folder before a run: pipes, links and folders where the game's files belong.

namespace fault_trial {

/// A hostile thing left in the data folder before a launch, and how the folder is made whole again before the clean
/// launch. `newest` is the round of the newest save that it leaves intact.
struct Planting {
    std::string what;
    std::function<void(const std::filesystem::path& folder, const std::filesystem::path& other)> plant;
    int newest = last_kept_round;
    /// What the game must leave as it is, if anything; it is lifted before the clean launch.
    std::string kept_name;
    /// Whether the file that it took the place of comes back then, as the device's key must.
    bool put_back = false;
    /// Whether the saves are sealed with the device's key (`encode_save = true`).
    bool sealed = false;
};

const std::vector<Planting>& plantings();

/// The file that a shared database is made from, in the folder of saves that the runs begin from.
inline constexpr std::string_view database_name = "online.db";

/// The kind of a file, without following a link, and what a small file holds.
std::string kind_of(const std::filesystem::path& file);

/// Whether the planted thing is as it was planted (`planted`, by `kind_of`). If so, it is lifted, and what it took the
/// place of is put back from `kept` if need be; what the game put in its place is the game's own, and stays for the
/// clean launch.
std::optional<Finding> lift(const Planting& planting, const std::string& planted, const std::filesystem::path& folder,
                            const std::filesystem::path& kept);

}  // namespace fault_trial
