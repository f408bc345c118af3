#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

/// A launch that cannot go on. Its line is in English, for the log and the terminal; the player may read Korean.
class StartUpStop : public std::runtime_error {
public:
    StartUpStop(const std::string& english, std::string korean)
        : std::runtime_error(english), korean_(std::move(korean)) {}

    const std::string& korean() const { return korean_; }

private:
    std::string korean_;
};

/// The language, as `Device::language` has it, that a setting names, or the locale's where it names none.
int chosen_language(const std::string& setting);

/// The language of a launch, as `Device::language` has it, as far as it can be told without the launch: the one asked
/// for, else the settings' where they read, else the locale's.
int launch_language(const std::string& asked, const std::filesystem::path& data_folder);

/// The line that tells the player why the launch stopped, in their language. A Korean line is followed by the English
/// one, which a desktop that has no font with Hangul for its message boxes can still draw.
std::string stop_line(const std::exception& stop, int language);

/// Reads the environment as `getenv` does.
using Environment = std::function<const char*(const char* name)>;
/// Whether a desktop is there to show a message box: none is on a run with no display, or one whose window is drawn
/// offscreen or nowhere.
bool desktop_to_tell(const Environment& environment);
