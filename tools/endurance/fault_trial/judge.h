#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "endurance/fault_trial/launches.h"
#include "endurance/fault_trial/traced_run.h"

// What a player would notice of a run with a fault: a lost save, an intact one set aside, a save confirmed too early, a
// failure that nobody was told of, a planted file changed, a crash or a hang.

namespace fault_trial {

enum class FindingKind {
    save_lost,
    intact_set_aside,
    confirmed_too_early,
    not_told,
    planted_changed,
    crash_or_hang,
    clean_launch_held,
    count
};

/// How the summary names each kind, by the enum's order.
inline constexpr std::string_view finding_names[]{
    "saves lost",
    "intact files set aside",
    "saves confirmed that a power cut could undo",
    "failures that the player was not told of",
    "planted files changed",
    "crashes or hangs",
    "clean launches held",
};
static_assert(std::size(finding_names) == std::size_t(FindingKind::count));

struct Finding {
    FindingKind kind;
    std::string what;
};

/// The findings of one run and the clean launch after it. `newest` is the round of the newest save left intact before
/// the run; `may_be_killed` says that the run's fault was a kill.
std::vector<Finding> judge(bool may_be_killed, int newest, const Account& run, const CleanLaunch& found,
                           const std::filesystem::path& folder);

/// The faults that strace made in a run, a kill among them.
int injected_faults(const Account& run, bool may_be_killed);

}  // namespace fault_trial
