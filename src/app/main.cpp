#include <malloc.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <random>
#include <thread>

#include "platform/animation/preload.h"
#include "platform/audio/speaker.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/services/start_up_stop.h"
#include "platform/widgets/font.h"
#include "platform/window/game_window.h"
#include "platform/window/message_box.h"
#include "platform/window/step_pacer.h"
#include "scenes/game.h"

namespace {

using namespace std::chrono_literals;

struct LaunchOptions {
    GameOptions game{.seed = std::random_device{}()};
    std::pair<int, int> size{1280, 720};
    bool full_screen = false;
};

volatile std::sig_atomic_t told_to_quit = 0;

/// How long the game may take to end once it is told to; the last save and the services' last answers take far less.
/// A service that is stuck in a system call, as on a pipe that another program left where a file belongs, must not keep
/// the game from ending.
constexpr unsigned seconds_to_end = 10;

void tell_to_quit(int) {
    told_to_quit = 1;
    alarm(seconds_to_end);
}

void end_at_once(int) {
    static constexpr char line[] = "hearthwall: the game did not end in time, so it was ended at once\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
    _exit(1);
}

constexpr int large_block = 256 * 1024;  // bytes

/// None when only the help was asked for.
std::optional<LaunchOptions> read_options(int count, char** arguments) {
    LaunchOptions options;
    std::string data_folder;
    CLI::App app{"Hearthwall: hold the wall, and build the kingdom behind it."};
    app.add_option("--data", data_folder, "The folder for saves and settings");
    app.add_option("--lang", options.game.services.language, "The language")->check(CLI::IsMember({"en", "ko"}));
    app.add_option("--size", options.size, "The window's size, as 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(360, 8192));
    app.add_flag("--full-screen", options.full_screen, "Fill the screen");
    app.add_option("--seed", options.game.seed, "The seed of the random numbers");
    try {
        app.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    }
    options.game.services.data_folder =
        data_folder.empty() ? default_data_folder() : std::filesystem::path(data_folder);
    return options;
}

void run_frames(Game& game, GameWindow& window) {
    Speaker speaker;
    StepPacer pacer;
    bool paused = false;
    const auto playing = [&] { return !told_to_quit && !window.closed() && !game.scene.quit_requested(); };

    for (auto last = std::chrono::steady_clock::now(); playing();) {
        window.poll(game.scene.input);
        if (window.minimised() != paused) {
            paused = !paused;
            game.scene.pause(paused);
            speaker.set_paused(paused);
        }
        const auto now = std::chrono::steady_clock::now();
        const int steps = pacer.steps_for(now - std::exchange(last, now));
        if (paused || steps == 0) {
            std::this_thread::sleep_for(paused ? 50ms : 1ms);
            continue;
        }
        for (int step = 0; step < steps && playing(); ++step) game.step();
        speaker.update(game.scene);
        window.show(game.scene);
    }
}

void play(const LaunchOptions& options) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, tell_to_quit);
    std::signal(SIGALRM, end_at_once);
    Font::get();
    Game game(options.game);
    GameWindow window({options.size.first, options.size.second},
                      options.full_screen || game.services.settings().full_screen);
    game.services.device().browser = GameWindow::open_in_browser;
    window.poll(game.scene.input);
    game.scene.preload = build_models_ahead;
    game.launch();
    run_frames(game, window);
    alarm(seconds_to_end);
    game.quit();
}

}  // namespace

int main(int count, char** arguments) {
    // Large blocks are mapped on their own and given back to the system as soon as they are freed. Left to itself the
    // allocator raises this bar each time such a block is freed, and then keeps the scratch of the loading (models
    // being built and welded, sounds being made) in its heaps for the rest of the game.
    mallopt(M_MMAP_THRESHOLD, large_block);
    // The log goes where the line of a stopped launch goes.
    spdlog::set_default_logger(spdlog::stderr_color_mt("hearthwall"));
    std::optional<LaunchOptions> options;
    try {
        options = read_options(count, arguments);
        if (options) play(*options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "hearthwall: {}\n", error.what());
        // Started from a desktop's launcher, the line above goes nowhere that the player looks. A mistyped option is
        // told on the terminal it was typed in.
        if (options && desktop_to_tell(std::getenv)) {
            // Nothing is left to save: a signal while the box is open ends the game at once.
            for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
            const ServiceOptions& launch = options->game.services;
            show_message_box("Hearthwall", stop_line(error, launch_language(launch.language, launch.data_folder)));
        }
        return 1;
    }
}
