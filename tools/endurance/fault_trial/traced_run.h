#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/save_record.h"
#include "endurance/fault_trial/injections.h"
#include "endurance/fault_trial/strace_log.h"

// A game that loads and saves under strace, in a process of its own, and what it said of how each step went.

namespace fault_trial {

/// The rounds of the saves in the folder before each run: the oldest copy first, the last save at the back.
inline constexpr int kept_rounds[]{20, 21, 22, 23};
inline constexpr int last_kept_round = kept_rounds[3];
/// The saves of a run are rounds 101, 102 and 103, whatever was loaded, so that each save is known by its round.
inline constexpr int first_run_round = 101;
inline constexpr int saves_per_run = 3;

inline const std::string save_name(save_identifier);

/// The names of the save's files, which strace watches; a damaged file is set aside beside them.
std::vector<std::string> watched_names();

/// What the game under strace said, line by line, and how it ended.
struct Account {
    std::optional<int> loaded;
    std::string told_at_launch;
    std::string held;     ///< The screen, when the launch held at the loading scene.
    std::string refused;  ///< Why the game would not launch, if it would not.
    struct Save {
        int round;
        std::optional<bool> written;  ///< Empty when the game died during it.
        std::string told;
    };
    std::vector<Save> saves;
    int status = 0;
    std::string errors;  ///< What it wrote on standard error.
    std::vector<Call> calls;
    bool hung = false;
};

/// Reads the lines that `save_and_report` says.
Account read_account(const std::string& said);

/// Runs the saving game in `folder` under strace, which logs the calls on the save's files to `log` and makes the
/// injection's fault, if any.
Account run_traced(const std::filesystem::path& folder, const std::filesystem::path& log,
                   const std::optional<Injection>& injection);

}  // namespace fault_trial
