#include "endurance/fault_trial/planted_files.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include "endurance/trials.h"
#include "platform/services/files.h"

namespace fs = std::filesystem;

namespace fault_trial {

namespace {

void put_folder_in_place(const fs::path& place) {
    fs::create_directory(place);
    demand(write_file(place / "kept", "kept", Durability::cached), "a planted folder cannot be filled");
}

}  // namespace

const std::vector<Planting>& plantings() {
    const auto in_place_of = [](std::string name, auto plant) {
        return [name, plant](const fs::path& folder, const fs::path& other) {
            fs::remove(folder / name);
            plant(folder / name, other);
        };
    };
    const auto pipe = [](const fs::path& place, const fs::path&) {
        demand(mkfifo(place.c_str(), 0600) == 0, "no pipe");
    };
    const auto link_to = [](const fs::path& target) {
        return [target](const fs::path& place, const fs::path&) { fs::create_symlink(target, place); };
    };
    const auto link_to_other = [](const fs::path& place, const fs::path& other) { fs::create_symlink(other, place); };
    const auto folder = [](const fs::path& place, const fs::path&) { put_folder_in_place(place); };
    const std::string last = save_name, fresh = save_name + ".new", copy = save_name + ".1", key = "device-id";
    static const std::vector<Planting> all{
        {"a pipe in the place of the save", in_place_of(last, pipe), kept_rounds[2], last},
        {"a link from the save to an endless device", in_place_of(last, link_to("/dev/zero")), kept_rounds[2], last},
        {"a folder in the place of the save", in_place_of(last, folder), kept_rounds[2], last},
        {"a link from the save's new file to another program's file", in_place_of(fresh, link_to_other)},
        {"a pipe in the place of the save's new file", in_place_of(fresh, pipe)},
        {"a folder with a file in the place of the save's new file", in_place_of(fresh, folder)},
        {"a link from the save's first copy to another program's file", in_place_of(copy, link_to_other)},
        {"a folder in the place of the device's key", in_place_of(key, folder), last_kept_round, key, true},
        {"a pipe in the place of the device's key", in_place_of(key, pipe), last_kept_round, key, true},
    };
    return all;
}

std::string kind_of(const fs::path& file) {
    std::error_code unknown;
    const fs::file_status status = fs::symlink_status(file, unknown);
    if (fs::is_symlink(status)) return "a link to " + fs::read_symlink(file, unknown).string();
    if (fs::is_directory(status)) return "a folder";
    if (fs::is_fifo(status)) return "a pipe";
    return fs::exists(status) ? "a file" : "nothing";
}

std::optional<Finding> lift(const Planting& planting, const std::string& planted, const fs::path& folder,
                            const fs::path& kept) {
    if (planting.kept_name.empty()) return std::nullopt;
    const fs::path place = folder / planting.kept_name;
    if (kind_of(place) != planted)
        return Finding{FindingKind::planted_changed, fmt::format("{} was changed to {}", planted, kind_of(place))};
    fs::remove_all(place);
    if (planting.put_back) fs::copy(kept / planting.kept_name, place);
    return std::nullopt;
}

}  // namespace fault_trial
