#include "endurance/fault_trial/judge.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>

namespace fs = std::filesystem;

namespace fault_trial {

namespace {

/// Whether a save lasts only if this call works: the writes and the sync of the new file, its rename over the last
/// save, and the sync of the folder that holds the rename.
bool makes_a_save_last(const Call& call, const fs::path& folder) {
    const std::string_view file = file_argument(call);
    const std::string new_file = (folder / (save_name + ".new")).string();
    const bool on_new_file = file.ends_with("<" + new_file + ">") || file == "\"" + new_file + "\"";
    const auto is = [&](std::initializer_list<std::string_view> names) {
        return std::ranges::find(names, call.name) != names.end();
    };
    return (on_new_file &&
            is({"write", "pwrite64", "writev", "fsync", "fdatasync", "rename", "renameat", "renameat2"})) ||
           (file.ends_with("<" + folder.string() + ">") && is({"fsync", "fdatasync"}));
}

/// The save whose lasting a failed call cost, as a number from 1, unless the same call was made again and worked before
/// the next save began. Each save begins by making its new file.
std::optional<int> save_cut_short(const std::vector<Call>& calls, const fs::path& folder) {
    const std::string new_file = "\"" + (folder / (save_name + ".new")).string() + "\"";
    int save = 0;
    std::optional<int> cut_short;
    const Call* failed = nullptr;
    for (const Call& call : calls) {
        if (call.name.starts_with("open") && call.arguments.find(new_file) != std::string::npos) {
            if (failed) break;
            ++save;
        } else if (failed && !call.failed && call.name == failed->name &&
                   file_argument(call) == file_argument(*failed)) {
            failed = nullptr;
            cut_short.reset();
        } else if (!failed && call.injected && call.failed && makes_a_save_last(call, folder)) {
            failed = &call;
            cut_short = save;
        }
    }
    return cut_short;
}

bool killed(const Account& run) {
    return WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
}

/// How the game ended: within the time, by itself and well, unless the fault was a kill.
void judge_the_end(bool may_be_killed, const Account& run, std::vector<Finding>& found) {
    if (run.hung) {
        found.push_back({FindingKind::crash_or_hang, "the game did not end within two minutes"});
    } else if (!(may_be_killed && killed(run)) && !(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)) {
        found.push_back({FindingKind::crash_or_hang,
                         fmt::format("the game ended with status {:#x}: {}", run.status, run.errors.substr(0, 300))});
    }
    // The game's own refusals are its lines; the library's are faults, such as running out of memory.
    if (run.refused.starts_with("std::"))
        found.push_back({FindingKind::crash_or_hang, "the game ended on " + run.refused});
}

}  // namespace

std::vector<Finding> judge(bool may_be_killed, int newest, const Account& run, const CleanLaunch& found,
                           const fs::path& folder) {
    std::vector<Finding> findings;
    const auto finding = [&](FindingKind kind, std::string what) { findings.push_back({kind, std::move(what)}); };
    judge_the_end(may_be_killed, run, findings);

    // A launch that holds must say why, in a window over the loading screen.
    if (!run.held.empty() && run.held.find("canvas/popups/") == std::string::npos)
        finding(FindingKind::not_told, "the launch held at the loading scene without a word");
    // A run that began from an older save has no saves of its own to keep: the kept one must survive it.
    const bool went_on = !run.loaded || *run.loaded == newest;
    if (run.loaded && !went_on && run.told_at_launch.empty())
        finding(FindingKind::not_told,
                fmt::format("round {} was loaded in place of {} without a word", *run.loaded, newest));
    int confirmed = newest;
    std::vector<int> allowed{confirmed};
    for (const Account::Save& save : run.saves) {
        if (!went_on) break;
        if (save.written == true)
            allowed = {confirmed = save.round};
        else
            allowed.push_back(save.round);
        if (save.written == false && save.told.empty())
            finding(FindingKind::not_told, fmt::format("save {} failed without a word", save.round));
    }
    if (!found.stopped.empty()) {
        finding(FindingKind::clean_launch_held,
                "the clean launch held at the loading scene: " + found.stopped.substr(0, 300));
    } else if (std::ranges::find(allowed, found.loaded) == allowed.end()) {
        finding(FindingKind::save_lost,
                fmt::format("save {} was lost: the next launch loaded {}", confirmed, found.loaded));
    }
    for (const std::string& name : found.intact_set_aside)
        finding(FindingKind::intact_set_aside, name + " was set aside, but it is intact");
    const std::optional<int> cut_short = save_cut_short(run.calls, folder);
    if (cut_short && *cut_short >= 1 && *cut_short <= int(run.saves.size()) &&
        run.saves[*cut_short - 1].written == true)
        finding(FindingKind::confirmed_too_early, fmt::format("save {} was confirmed, though a power cut could still "
                                                              "undo it",
                                                              run.saves[*cut_short - 1].round));
    return findings;
}

int injected_faults(const Account& run, bool may_be_killed) {
    return int(std::ranges::count_if(run.calls, &Call::injected)) + (may_be_killed && !run.hung && killed(run));
}

}  // namespace fault_trial
