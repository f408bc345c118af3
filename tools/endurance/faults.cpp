/*
 * Runs the saving game against failing system calls, kills and planted files, and judges what a
 * clean launch finds afterwards. An undisturbed run under strace comes first, because the
 * injections are made from the calls it logged. Each later run starts from a fresh copy of a kept
 * folder, is traced, launched cleanly and judged, and adds its findings to one tally. The trial
 * returns a summary if the tally lists no finding, and throws otherwise.
 */
#include <fmt/format.h>

#include <array>
#include <ranges>

#include "core/game_manger.h"
#include "endurance/fault_trial/injections.h"
#include "endurance/fault_trial/judge.h"
#include "endurance/fault_trial/launches.h"
#include "endurance/fault_trial/planted_files.h"
#include "endurance/fault_trial/traced_run.h"
#include "endurance/stages.h"
#include "endurance/trials.h"
#include "platform/services/crypto.h"
#include "platform/services/files.h"
#include "player/player.h"
#include "support/temporary_folder.h"

// The fault trial: a game that loads and saves runs under strace, which makes one system call on the save's files fail,
// or kills the game there. A clean launch must then find the last confirmed save or one made after it, and every file
// that was set aside as damaged must really be damaged.

namespace fs = std::filesystem;
using namespace fault_trial;

namespace {

/// A folder that holds the four saves of `kept_rounds`, and all else that a launch makes. Sealed saves are sealed with
/// a key of their own, as a real device's is, and not with the one that a repeatable launch makes where there is none.
void make_kept_saves(const fs::path& folder, bool sealed, Random& chance) {
    fs::create_directory(folder);
    // The settings and the key must be in the folder before the first launch below, so that the
    // saves are made under them.
    if (sealed) {
        demand(write_file(folder / "settings.toml", "encode_save = true\n", Durability::cached) &&
                   write_file(folder / "device-id", random_token(), Durability::cached),
               "the settings or the key cannot be written");
    }
    PlayerState state = state_at(Stage::early, chance);
    // The launch starts from a record of round 20, and the loop then saves rounds 21, 22 and 23,
    // so the order of `kept_rounds` is the order of age.
    state.round = kept_rounds[0];
    Player player({.state = write_record(state), .data_folder = folder});
    for (const int round : kept_rounds | std::views::drop(1)) {
        player.state().round = round;
        demand(player.state().Local_save(), "the kept saves cannot be made");
    }
}

/// What the trial's runs made and found, for its summary.
struct Tally {
    int injected = 0, missed = 0, held = 0, refused = 0;
    // Indexed by the kind of finding, in the same order as `finding_names`, which the summary
    // reads by the same index.
    std::array<int, std::size_t(FindingKind::count)> found{};
    std::vector<std::string> faults;

    void count(const Account& run, int injected_here, bool injecting) {
        injected += injected_here;
        // Adds 1 for a run that was to have a fault but reached none. A run with a planted file
        // has no injection, so it never counts here.
        missed += injecting && injected_here == 0;
        held += !run.held.empty();
        refused += !run.refused.empty();
    }
    void add(const std::string& title, const Finding& finding) {
        ++found[std::size_t(finding.kind)];
        faults.push_back(title + ": " + finding.what);
    }
};

void trace_run(const std::string& title, int injected, const Account& run, const CleanLaunch& found,
               const std::vector<Finding>& findings) {
    // `written` is empty for a save during which the game died, so it is compared with true: saves
    // of true, false and empty give 1 confirmed.
    fmt::print("{}: {} injected, {} saves confirmed, then {} loaded\n", title, injected,
               std::ranges::count_if(run.saves, [](const auto& save) { return save.written == true; }), found.loaded);
    if (!run.told_at_launch.empty()) fmt::print("  the player was told: {}\n", run.told_at_launch);
    // Where the popups' path is not found, `find` gives npos, and the minimum brings it back to
    // the last character, so `substr` stays in range. This needs a text that is not empty.
    if (!run.held.empty())
        fmt::print("  the launch held at: {}\n",
                   run.held.substr(std::min(run.held.find("canvas/popups/"), run.held.size() - 1), 600));
    if (!run.refused.empty()) fmt::print("  the launch was refused: {}\n", run.refused);
    for (const Finding& finding : findings) fmt::print("  {}\n", finding.what);
}

}  // namespace

std::string fail_while_saving(const Trial& trial) {
    // One generator feeds both kept folders and then the injections, so reordering these draws
    // changes what a given seed tries.
    Random chance(trial.seed);
    const TemporaryFolder scratch;
    const fs::path kept = scratch.path() / "kept", kept_sealed = scratch.path() / "kept-sealed";
    const fs::path folder = scratch.path() / "game";
    make_kept_saves(kept, false, chance);
    make_kept_saves(kept_sealed, true, chance);
    const auto lay_out = [&](const fs::path& from) {
        // Emptied first, or files that an earlier run left, such as a damaged save set aside,
        // would be judged as this run's.
        fs::remove_all(folder);
        fs::copy(from, folder, fs::copy_options::recursive);
    };

    lay_out(kept);
    const Account clean = run_traced(folder, scratch.path() / "clean.log", std::nullopt);
    demand(clean.loaded == last_kept_round && clean.saves.size() == saves_per_run,
           fmt::format("the game did not run cleanly under strace: {}", clean.errors.substr(0, 300)));
    if (trial.trace)
        for (const Call& call : clean.calls) fmt::print("{}({})\n", call.name, call.arguments);
    const std::vector<Injection> injections = every_injection(clean.calls, folder, chance);
    // A count of 50 with 320 injections runs the first 50, and a count of 500 runs all 320.
    const int runs = std::min(trial.count, int(injections.size()));

    Tally tally;
    const fs::path other = scratch.path() / "other";
    const std::string others_bytes = "another program's file";
    // Makes one run and judges it. The callers give either an injection or a planting, and a null
    // planting means the plain kept saves.
    const auto run_once = [&](const std::string& title, const std::optional<Injection>& injection,
                              const Planting* planting) {
        const fs::path& from = planting && planting->sealed ? kept_sealed : kept;
        lay_out(from);
        demand(write_file(other, others_bytes, Durability::cached), "another program's file cannot be made");
        if (planting) planting->plant(folder, other);
        // Noted before the game runs, since `lift` needs to know what was there at the start.
        const std::string planted = planting ? kind_of(folder / planting->kept_name) : "";
        const Account run = run_traced(folder, scratch.path() / "run.log", injection);
        const bool kills = injection && injection->kills();
        const int injected = injected_faults(run, kills);
        tally.count(run, injected, injection.has_value());

        std::vector<Finding> findings;
        // Read before the clean launch, so that a change found here came from the traced run.
        if (read_file(other) != others_bytes)
            findings.push_back({FindingKind::planted_changed, "another program's file was changed"});
        if (planting)
            if (std::optional<Finding> changed = lift(*planting, planted, folder, from)) findings.push_back(*changed);
        const CleanLaunch found = launch_cleanly(folder);
        // A planting names the newest round that the launch is judged by; without one it is the
        // last kept round, 23.
        for (Finding& finding : judge(kills, planting ? planting->newest : last_kept_round, run, found, folder))
            findings.push_back(std::move(finding));
        if (trial.trace) trace_run(title, injected, run, found, findings);
        for (const Finding& finding : findings) tally.add(title, finding);
    };
    // The planted files are all tried whatever the count, which limits only the injections.
    for (const Planting& planting : plantings()) run_once(planting.what, std::nullopt, &planting);
    for (const Injection& injection : injections | std::views::take(runs))
        run_once(injection.describe(), injection, nullptr);

    std::string summary = fmt::format(
        "{} runs of {} faults, {} faults injected ({} runs reached none), {} planted files; {} launches held at the "
        "loading scene, {} refused",
        runs, injections.size(), tally.injected, tally.missed, plantings().size(), tally.held, tally.refused);
    for (std::size_t kind = 0; kind < tally.found.size(); ++kind)
        summary += fmt::format(", {} {}", tally.found[kind], finding_names[kind]);
    if (tally.faults.empty()) return summary;
    std::string listed;
    // Lists at most 40 findings, while the message still gives their full number.
    for (const std::string& fault : tally.faults | std::views::take(40)) listed += "\n  " + fault;
    throw Fault(fmt::format("{}; {} faults:{}", summary, tally.faults.size(), listed));
}
