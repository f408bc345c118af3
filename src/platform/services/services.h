#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class Ads;
class Clock;
class Database;
class GamesService;
class Http;
class NetworkClock;
class PlacardAds;
class Purchases;
class SaveStore;
class StandInStore;
struct Device;
struct Settings;

struct ServiceOptions {
    std::filesystem::path data_folder;
    /// Makes a run repeatable: the clock starts here (UTC) and moves 1/60 s a step, every answer comes at the same
    /// step, and a new data folder always becomes the same device.
    std::optional<std::chrono::sys_seconds> fixed_start;
    /// "en" or "ko" holds over the settings and the locale.
    std::string language;
    /// Tells the devices of one test apart. Empty uses the data folder's own identifier.
    std::string device_id;
    /// Changes the settings after they are read, as an edit of the file would.
    std::function<void(Settings&)> adjust_settings;
};

/// `$XDG_DATA_HOME/hearthwall`.
std::filesystem::path default_data_folder();

/// The file that keeps the key that encoded saves of this data folder are sealed with.
std::filesystem::path device_key_file(const std::filesystem::path& data_folder);

/// Everything outside the simulation that the game talks to, for one launch. Making it opens no connection and starts
/// no thread. Throws `std::runtime_error` with one line when the data folder is taken, the settings are broken, or this
/// device's key cannot be read.
class Services {
public:
    explicit Services(const ServiceOptions& options);
    /// Gives the database writes that are under way a few seconds to finish.
    ~Services();

    /// Once a step, on the main thread: moves a fixed clock on and calls the answers that have come.
    void deliver();

    /// Whether `deliver` waits for slow work so that answers come at repeatable steps, as it does with a fixed start.
    /// A benchmark turns this off to see the steps that a player would.
    void wait_for_answers(bool wait);

    const std::filesystem::path& data_folder() const;
    const Settings& settings() const;
    Device& device();
    Clock& clock();
    SaveStore& saves();
    NetworkClock& network_clock();
    Http& http();
    Database& database();
    GamesService& games();
    Purchases& purchases();
    Ads& ads();

    /// The stand-ins behind `purchases` and `ads`, for the windows that draw them.
    StandInStore& stand_in_store();
    PlacardAds& placard_ads();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
