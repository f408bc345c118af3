#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// The endurance trials of docs/endurance.md. Each follows from its seed alone, and returns a line on what it did.

struct Trial {
    std::uint64_t seed = 1;
    int count = 1;
    bool trace = false;  ///< Prints each input or record before it is tried.
};

/// The game broke one of the promises that the trials hold it to.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void demand(bool promise_kept, const std::string& otherwise) {
    if (!promise_kept) throw Fault(otherwise);
}

/// `count` random inputs by two players who share a database, with relaunches, day changes and failing services.
std::string play_at_random(const Trial& trial);
/// The same, twice over: both must pass through the same states.
std::string play_twice(const Trial& trial);
/// Gives the record reader `count` damaged records.
std::string read_damaged_records(const Trial& trial);
/// Launches and plays `count` damaged records that the reader accepts.
std::string launch_damaged_records(const Trial& trial);
/// Kills a whole game `count` times while it saves.
std::string kill_while_saving(const Trial& trial);
/// Runs a game that loads and saves `count` times under strace, each time with one system call on its save's files
/// failing or killing it, and launches it cleanly after each.
std::string fail_while_saving(const Trial& trial);

/// Runs `count` times one of the ways in which a won wave, a gift or a line of chat is asked for again by another
/// copy of the save or another device, each with a cut ask or none, on SQLite and PostgreSQL in turn; each must take
/// place once, and a device that does not own the account must write nothing.
std::string settle_once_across_copies(const Trial& trial);

/// Makes the program the game that `fail_while_saving` runs under strace, in the data folder that follows it.
inline constexpr std::string_view save_run_flag = "--save-for-the-fault-trial";
/// Loads, saves a few times and says how each went on standard output; never returns.
[[noreturn]] void save_and_report(const std::filesystem::path& folder);
/// Taps every button that up to `count` launches of a save reach, and lists those that change nothing. The seed's
/// remainder by 4 chooses a new game or an early, middle or late save.
std::string walk_the_buttons(const Trial& trial);
