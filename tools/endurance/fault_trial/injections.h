#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "endurance/fault_trial/strace_log.h"
#include "platform/scene/random.h"

// The faults that strace makes in the save's calls, each in a run of its own.

namespace fault_trial {

/// One run's fault: the `at`th call of a kind fails with `error`, once or from then on, or the game is killed there.
struct Injection {
    std::string call;
    std::string file;  ///< What the call was made on in a run without faults, to tell the reader.
    int at = 1;
    std::string error;  ///< Empty for a kill.
    bool from_then_on = false;

    bool kills() const { return error.empty(); }
    /// strace's option that makes it.
    std::string option() const;
    std::string describe() const;
};

/// Every fault that the calls of a run without faults allow, in an order that reaches each kind of call early.
std::vector<Injection> every_injection(const std::vector<Call>& clean_run, const std::filesystem::path& folder,
                                       Random& chance);

}  // namespace fault_trial
