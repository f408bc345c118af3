/*
 * Builds the game's services from the start-up options and hands out references to them. The
 * device key comes first: it seals the saves and yields the new account name, so a key that cannot
 * be read or stored ends the start with an exception. One object holds all the parts in the order
 * they need each other. Each delivery moves the clock and then every answering service by one
 * step, and the destructor gives pending database and games work a last chance to finish.
 */
#include "platform/services/services.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/services/ads.h"
#include "platform/services/clock.h"
#include "platform/services/crypto.h"
#include "platform/services/database.h"
#include "platform/services/database/connection.h"
#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/games_service.h"
#include "platform/services/http.h"
#include "platform/services/network_clock.h"
#include "platform/services/purchases.h"
#include "platform/services/save_store.h"
#include "platform/services/settings.h"
#include "platform/services/start_up_stop.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t account_name_length = 10;
constexpr std::chrono::seconds wait_on_quit{3};
constexpr size_t largest_key = 4096;  // bytes

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The key of an encoded save is made only where there is none: another in place of one that cannot be read now would
/// make every save sealed with it unreadable for good. An empty file is no key, and no sign of none either.
std::string device_id(const ServiceOptions& options) {
    if (!options.device_id.empty()) return options.device_id;
    const fs::path file = device_key_file(options.data_folder);
    const FileRead kept = read_whole_file(file, largest_key);
    if (kept.bytes && !kept.bytes->empty()) return *kept.bytes;
    // An empty file lands here too, since it was found and read; only a missing one goes on to a
    // new key.
    if (kept.problem.fault != ReadFault::missing) {
        throw StartUpStop(
            fmt::format("this device's key {} cannot be read ({}); it was left as it is", file.string(),
                        kept.bytes ? "it is empty" : kept.problem.why()),
            fmt::format("이 기기의 키 {}을(를) 읽을 수 없습니다({}). 파일은 그대로 두었습니다.", file.string(),
                        kept.bytes ? "파일이 비어 있습니다" : kept.problem.why_in_korean()));
    }
    // A fixed start uses the same new key each time, so that what is derived from it repeats
    // between runs.
    const std::string id = options.fixed_start ? "repeatable device" : random_token();
    if (!replace_file(file, id, options.fixed_start ? Durability::cached : Durability::synced)) {
        // A key that lasts for this launch alone would seal saves that no later launch can open.
        throw StartUpStop(
            fmt::format("this device's key {} cannot be stored ({})", file.string(), std::strerror(errno)),
            fmt::format("이 기기의 키 {}을(를) 저장할 수 없습니다({}).", file.string(), std::strerror(errno)));
    }
    return id;
}

Settings settings_for(const ServiceOptions& options, const Device& device) {
    const std::string new_account = digest("account", device.unique_id).substr(0, account_name_length);
    Settings settings = load_settings(options.data_folder / "settings.toml", new_account + "@hearthwall.invalid");
    // Later lines win: the caller's adjustment overrides what was loaded, and the language option
    // overrides both.
    if (options.adjust_settings) options.adjust_settings(settings);
    if (!options.language.empty()) settings.language = options.language;
    return settings;
}

DatabaseAddress database_address(const Settings& settings, const fs::path& folder) {
    DatabaseAddress address{.location = settings.database,
                            .key_file = settings.database_key_file,
                            .key_password = settings.database_key_password,
                            .pooled = settings.database_pooled};
    // Anything but PostgreSQL is a file path. Joining puts a relative one in the data folder and
    // leaves an absolute one as it is.
    if (!address.is_postgresql()) address.location = folder / settings.database;
    return address;
}

}  // namespace

fs::path device_key_file(const fs::path& data_folder) {
    return data_folder / "device-id";
}

fs::path default_data_folder() {
    // An unset or relative value is passed over: "data" gives .local/share/hearthwall under HOME,
    // while "/srv/data" gives /srv/data/hearthwall.
    const fs::path data_home = environment("XDG_DATA_HOME");
    return (data_home.is_absolute() ? data_home : fs::path(environment("HOME")) / ".local/share") / "hearthwall";
}

// Members are built in the order they are declared, whatever the constructor's list says. The
// folder is locked before the device key is read or made, the settings need that key, and the
// services need the settings and the clock. Moving a member may have it use another that does not
// exist yet.
struct Services::Parts {
    explicit Parts(const ServiceOptions& options)
        : folder(options.data_folder),
          device{.unique_id = device_id(options)},
          settings(settings_for(options, device)),
          clock(options.fixed_start) {
        device.owner_mark = digest("owner", device.unique_id);
        device.language = chosen_language(settings.language);
    }

    fs::path folder;
    FolderLock lock{folder};
    Device device;
    Settings settings;
    Clock clock;
    bool wait_for_answers = clock.is_fixed();
    SaveStore saves{folder, settings.encode_save, device.unique_id};
    NetworkClock network_clock{settings.time_server, clock};
    Http http;
    Database database{database_address(settings, folder), clock};
    GamesService games{settings.account, folder / "games.db"};
    StandInStore store;
    PlacardAds ads;
    // Only the services listed here have their answers delivered, in this order within a step.
    std::array<Service*, 6> answering{&network_clock, &http, &games, &database, &store, &ads};
};

Services::Services(const ServiceOptions& options) : parts(std::make_unique<Parts>(options)) {}

// Waits up to 3 seconds for each in turn, so about 6 at the longest. Only the work is waited for:
// answers still queued are dropped.
Services::~Services() {
    parts->database.finish(wait_on_quit);
    parts->games.finish(wait_on_quit);
}

// The clock moves first, so that answers called in this step see its new time.
void Services::deliver() {
    parts->clock.step();
    for (Service* service : parts->answering) service->deliver(parts->wait_for_answers);
}

void Services::wait_for_answers(bool wait) {
    parts->wait_for_answers = wait;
}

const fs::path& Services::data_folder() const {
    return parts->folder;
}

const Settings& Services::settings() const {
    return parts->settings;
}

Device& Services::device() {
    return parts->device;
}

Clock& Services::clock() {
    return parts->clock;
}

SaveStore& Services::saves() {
    return parts->saves;
}

NetworkClock& Services::network_clock() {
    return parts->network_clock;
}

Http& Services::http() {
    return parts->http;
}

Database& Services::database() {
    return parts->database;
}

GamesService& Services::games() {
    return parts->games;
}

// The same object as `stand_in_store` gives, seen only through the game's side of it.
Purchases& Services::purchases() {
    return parts->store;
}

Ads& Services::ads() {
    return parts->ads;
}

StandInStore& Services::stand_in_store() {
    return parts->store;
}

PlacardAds& Services::placard_ads() {
    return parts->ads;
}
