/*
 * Runs the game in a data folder for two callers. save_and_report plays the run under trial and
 * prints a line for each event, which read_account later turns back into an Account; it ends the
 * process itself. launch_cleanly comes after such a run and returns which save was loaded. Both
 * rely on launch_into to tell whether the main scene was reached.
 */
#include "endurance/fault_trial/launches.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>

#include "core/game_manger.h"
#include "core/save_record.h"
#include "core/scene_names.h"
#include "endurance/fault_trial/traced_run.h"
#include "endurance/trials.h"
#include "platform/services/save_store.h"

namespace fs = std::filesystem;

namespace fault_trial {

namespace {

std::string told(const Player& player) {
    if (!player.sees("notice")) return "";
    std::string message = player.caption("notice/frame/body/message");
    std::ranges::replace(message, '\n', ' ');
    return ": " + message;
}

/// Writes a line at once, so that a kill loses none of what was said.
void say(const std::string& line) {
    const std::string whole = line + "\n";
    for (std::string_view left = whole; !left.empty();) {
        // write may take only part of the line or be interrupted, so the loop goes on with what is
        // left; any other error drops the rest.
        const ssize_t written = write(STDOUT_FILENO, left.data(), left.size());
        if (written < 0 && errno != EINTR) return;
        if (written > 0) left.remove_prefix(written);
    }
}

}  // namespace

bool launch_into(std::optional<Player>& player, const fs::path& folder) {
    constexpr float longest_launch = 30, glance = 0.1f;
    // The player stays in place even when the launch holds, so callers can pass it to screen_of
    // after a false.
    player.emplace(PlayerOptions{.data_folder = folder, .from_launch = true});
    // The main scene may send the player back to the loading scene at its first frame, so it must last two glances.
    float on_main = 0;
    for (float waited = 0; waited < longest_launch; waited += glance) {
        player->wait(glance);
        on_main = player->scene().name() == scene_names::main ? on_main + glance : 0;
        // One glance gives 0.1, below 0.15, and two in a row give 0.2; the half glance between
        // keeps float rounding out of the choice.
        if (on_main > 1.5f * glance) return true;
    }
    return false;
}

std::string screen_of(const Player& player) {
    std::string screen = player.describe_screen();
    std::ranges::replace(screen, '\n', ' ');
    return screen;
}

CleanLaunch launch_cleanly(const fs::path& folder) {
    CleanLaunch found;
    std::optional<Player> launched;
    if (!launch_into(launched, folder)) {
        found.stopped = screen_of(*launched);
        return found;
    }
    const Player& player = *launched;
    found.loaded = player.state().round;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(save_name + ".damaged-") && player.services().saves().peek(name, save_record_kind))
            found.intact_set_aside.push_back(name);
    }
    return found;
}

}  // namespace fault_trial

void save_and_report(const fs::path& folder) {
    using namespace fault_trial;
    spdlog::set_level(spdlog::level::off);
    try {
        std::optional<Player> launched;
        if (!launch_into(launched, folder)) {
            say("held " + screen_of(*launched));
            _exit(0);
        }
        Player& player = *launched;
        GameManger& game = player.state();
        say(fmt::format("loaded {}{}", game.round, told(player)));
        for (int round = first_run_round; round < first_run_round + saves_per_run; ++round) {
            game.round = round;
            // Said before the save begins, so a kill inside it leaves a round without a result,
            // and judge then accepts either that round or the one before.
            say(fmt::format("saving {}", round));
            const bool written = game.Local_save();
            player.step();
            say(written ? "saved" : "unsaved" + told(player));
        }
        // Nothing of the scene's teardown is under trial.
        _exit(0);
    } catch (const std::exception& refusal) {
        std::string why = refusal.what();
        // read_account works line by line, so a refusal must stay on one.
        std::ranges::replace(why, '\n', ' ');
        say("refused " + why);
    }
    _exit(0);
}
