/*
 * Runs the trial named on the command line and turns its outcome into a line of text and an exit
 * status. A trial that returns has passed, and its summary is printed; one that throws has failed,
 * which gives status 1.
 */
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "endurance/trials.h"

int main(int argc, char** argv) {
    // Comes before the parser, which requires a trial, a seed and a count and would refuse these
    // two arguments.
    if (argc == 3 && argv[1] == save_run_flag) save_and_report(argv[2]);
    const std::map<std::string, std::string (*)(const Trial&)> trials{
        {"play", play_at_random},       {"repeat", play_twice},
        {"read", read_damaged_records}, {"launch", launch_damaged_records},
        {"kill", kill_while_saving},    {"fault", fail_while_saving},
        {"buttons", walk_the_buttons},  {"once", settle_once_across_copies}};
    std::string name;
    Trial trial;
    CLI::App arguments("Runs one of Hearthwall's endurance trials; see docs/endurance.md.");
    // Names without dashes are positional, so the order of these three calls is the order on the
    // command line. The check admits only the map's keys, so `at` below finds the trial.
    arguments.add_option("trial", name, "Which trial")->required()->check(CLI::IsMember(trials));
    arguments.add_option("seed", trial.seed, "Decides everything that happens")->required();
    arguments.add_option("count", trial.count, "How many inputs, records or kills")->required();
    arguments.add_flag("--trace", trial.trace, "Print each input or record before it is tried");
    CLI11_PARSE(arguments, argc, argv);

    // The game warns of every service that is made to fail.
    spdlog::set_level(trial.trace ? spdlog::level::info : spdlog::level::off);
    const std::string title = fmt::format("{} {} {}", name, trial.seed, trial.count);
    try {
        const std::string summary = trials.at(name)(trial);
        std::cout << "passed " << title << ": " << summary << std::endl;
        return 0;
    } catch (const std::exception& fault) {
        std::cerr << "FAILED " << title << ": " << fault.what() << std::endl;
        return 1;
    }
}
