#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "core/game_manger.h"
#include "core/save_record.h"
#include "endurance/stages.h"
#include "endurance/trials.h"
#include "player/player.h"
#include "support/temporary_folder.h"

namespace {

/// What the doomed game tells its killer, in memory that they share. Each save is numbered by its round.
struct Report {
    std::atomic<int> loaded = 0;
    std::atomic<int> saved = 0;
    std::atomic<bool> complained = false;  ///< It told the player of a damaged save.
};

[[noreturn]] void save_until_killed(const PlayerOptions& options, Report& report) noexcept {
    Player player(options);
    GameManger& game = player.state();
    report.complained = player.sees("notice");
    report.loaded = report.saved = game.round;
    while (true) {
        ++game.round;
        if (!game.Local_save()) _exit(1);
        report.saved = game.round;
    }
}

/// Launches a game in a process of its own, and kills it `delay` after its first save.
void launch_and_kill(const PlayerOptions& options, Report& report, std::chrono::microseconds delay) {
    report.loaded = 0;
    const pid_t game = fork();
    demand(game >= 0, "no process can be started");
    if (game == 0) save_until_killed(options, report);
    while (report.loaded == 0 || report.saved == report.loaded) {
        demand(waitpid(game, nullptr, WNOHANG) == 0, "the game ended before it had saved");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(delay);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
}

}  // namespace

std::string kill_while_saving(const Trial& trial) {
    constexpr int longest_delay = 20'000;
    Random chance(trial.seed);
    const TemporaryFolder folder;
    const PlayerState first = state_at(Stage::early, chance);
    // This first launch also builds what every later one shares.
    Player({.state = write_record(first), .data_folder = folder.path()}).game().quit();

    void* shared = mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    demand(shared != MAP_FAILED, "no memory can be shared");
    Report& report = *new (shared) Report{.saved = first.round};
    int cut_short = 0;
    // One launch more than there are kills to judge.
    for (int launch = 0; launch <= trial.count; ++launch) {
        const int confirmed = report.saved;
        launch_and_kill({.data_folder = folder.path()}, report,
                        std::chrono::microseconds(chance.range(0, longest_delay)));
        demand(report.loaded == confirmed || report.loaded == confirmed + 1,
               fmt::format("save {} was confirmed, but {} was loaded", confirmed, report.loaded.load()));
        demand(!report.complained, "a kill damaged the save");
        cut_short += report.loaded != confirmed;
    }
    return fmt::format("{} kills, {} of them between a save's arrival and its confirmation", trial.count, cut_short);
}
