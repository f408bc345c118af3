#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// strace's log of the calls that a traced game made on the save's files.

namespace fault_trial {

/// A line of strace's log, with the paths of its descriptors shown (-y).
struct Call {
    int thread = 0;
    std::string name;
    std::string arguments;
    bool injected = false;
    bool failed = false;
};

std::vector<Call> read_log(const std::filesystem::path& log);

/// The file that a call is made on, by its name in the data folder, or "the folder".
std::string file_of(const Call& call, const std::filesystem::path& folder);

/// The first argument of a call, which names its file.
std::string_view file_argument(const Call& call);

}  // namespace fault_trial
