#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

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
/// Taps every button that up to `count` launches of a save reach, and lists those that change nothing. The seed's
/// remainder by 4 chooses a new game or an early, middle or late save.
std::string walk_the_buttons(const Trial& trial);
