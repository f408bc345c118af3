/*
 * Turns the command line into options and then does one of two jobs: it writes a gallery and
 * stops, or it starts a game and plays the script from standard input, with the script's output on
 * standard output. Failures along the way are thrown, and main() turns them into a message on
 * standard error and an exit code of 1.
 */
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "gallery/gallery.h"
#include "platform/window/screenshot.h"
#include "player/script.h"

namespace {

// Accepts sides from 16 to 8192. Each number is read from at most five characters, so it cannot
// overflow an int before the range is tested.
Vec2 parse_size(const std::string& text) {
    constexpr int largest = 8192;
    int width = 0, height = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d", &width, &height) != 2 || std::min(width, height) < 16 ||
        std::max(width, height) > largest)
        throw PlayerError(text + " is not a size like 1280x720");
    return {width, height};
}

std::string read_file(const std::string& name) {
    std::ifstream file(name);
    if (!file) throw PlayerError("cannot read " + name);
    // Stream buffer iterators copy the characters as they are; formatted reading would drop the
    // whitespace.
    return {std::istreambuf_iterator<char>(file), {}};
}

int drive(int argc, char** argv) {
    PlayerOptions options;
    std::string size = "1280x720", state_file, gallery, only;

    CLI::App arguments("Plays Hearthwall by a script on standard input; see docs/scripted_player.md.");
    arguments.add_option("--data", options.data_folder, "The data folder (default: a new temporary one)");
    arguments.add_option("--seed", options.seed, "The random seed");
    arguments.add_option("--clock", options.clock, "The time of the launch, in UTC")->capture_default_str();
    arguments.add_option("--lang", options.language, "The language")->check(CLI::IsMember({"en", "ko"}));
    arguments.add_option("--size", size, "The screen's size")->capture_default_str();
    arguments.add_option("--state", state_file, "A JSON file of save-record fields, laid over a new game");
    arguments.add_flag("--from-launch", options.from_launch, "Begin before the main scene has loaded");
    bool no_korean = false;
    arguments.add_flag("--no-korean", no_korean, "In an English game, fail a line that leaves Korean on the screen");
    arguments.add_option("--gallery", gallery, "Write contact sheets of the content here, in place of a script");
    arguments.add_option("--only", only, "With --gallery: only the names that begin with this");
    try {
        arguments.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // A call for help is no failure: exit() prints the text and gives the code to return.
        // Other parsing errors pass on to main().
        return arguments.exit(help);
    }

    // This returns before the size is parsed, the state file read or a player made, so those
    // options have no effect on a gallery.
    if (!gallery.empty()) {
        write_gallery(gallery, only);
        return 0;
    }
    options.size = parse_size(size);
    if (!state_file.empty()) options.state = read_file(state_file);
    Player player(options);
    Screenshots screenshots;
    // Throws with all the Korean texts in one message, so that a single run names each of them.
    const auto english_only = [&player] {
        const std::vector<std::string> korean = player.korean_texts();
        if (!korean.empty()) throw PlayerError(fmt::format("in Korean: {}", fmt::join(korean, ", ")));
    };
    // The language check is handed over only when --no-korean is given and the language is
    // explicitly "en"; otherwise an empty function stands for no check.
    play_script(
        player, std::cin, std::cout,
        [&](Scene& scene, const std::string& file) { screenshots.take(scene).save_png(file); },
        no_korean && options.language == "en" ? english_only : std::function<void()>{});
    player.game().quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // What the script prints is on the standard output, apart from the game's log.
    spdlog::set_default_logger(spdlog::stderr_color_mt("hearthwall"));
    try {
        return drive(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "hearthwall-drive: " << error.what() << '\n';
        return 1;
    }
}
