/*
 * Builds the list of things planted in the data folder before a run, and checks and lifts them
 * afterwards. Each planting holds a function put together from small closures: in_place_of clears
 * a name, then a maker puts a pipe, folder, socket, link or some bytes there. Those for a shared
 * database first remake that database and point the settings at it. Afterwards lift compares
 * kind_of's description of the place with the one taken when the thing was planted.
 */
#include "endurance/fault_trial/planted_files.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>

#include "endurance/trials.h"
#include "platform/services/files.h"

namespace fs = std::filesystem;

namespace fault_trial {

namespace {

// The file inside matters: rmdir and remove refuse a folder that is not empty, so a plain removal
// cannot clear it away.
void put_folder_in_place(const fs::path& place) {
    fs::create_directory(place);
    demand(write_file(place / "kept", "kept", Durability::cached), "a planted folder cannot be filled");
}

/// A socket that nobody listens to any more, as a program that ended may leave.
void put_socket_in_place(const fs::path& place) {
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // The path must be shorter than sun_path, not equal to it, so that a zero from the initializer
    // is left to end it.
    demand(listening >= 0 && place.native().size() < sizeof address.sun_path, "no socket");
    place.native().copy(address.sun_path, place.native().size());
    // bind makes the socket's file, which outlives the descriptor. The result is kept so that the
    // descriptor is closed before the check.
    const bool bound = bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(listening);
    demand(bound, "no socket");
}

/// Where the games of the runs share a database, as other players on the machine may, beside the data folder.
fs::path shared_folder(const fs::path& folder) {
    // The folder must come without a trailing slash: parent_path of "/t/data" is "/t", but of
    // "/t/data/" it is "/t/data", and shared_name would then lead elsewhere.
    return folder.parent_path() / "shared";
}
// Relative to the data folder, so it serves both when joined to that folder and as the target of a
// link that lies in it.
const std::string shared_name = "../shared/shared.db";

/// Makes the game use a SQLite file outside its folder, made afresh from the run's own database, named as it is or
/// through a link in the folder, as a player may name a file on a shared disk.
void share_the_database(const fs::path& folder, bool through_link) {
    const fs::path shared = shared_folder(folder);
    // Clears what an earlier planting left, neighbours of the database included. For the same
    // reason this function must run before a neighbour is planted, or it would remove it.
    fs::remove_all(shared);
    fs::create_directory(shared);
    fs::copy_file(folder / database_name, folder / shared_name);
    fs::path named = fs::weakly_canonical(folder / shared_name);
    if (through_link) {
        // absolute leaves the link's own name in the path; weakly_canonical would follow the link
        // and name the shared file itself. remove takes away only an old link, not its target.
        named = fs::absolute(folder / "shared-link.db");
        fs::remove(named);
        fs::create_symlink(shared_name, named);
    }
    const fs::path settings = folder / "settings.toml";
    std::string text = read_file(settings).value_or("");
    // A settings file that cannot be read counts as empty text and fails the check below.
    const std::size_t online = text.find("[online]\n");
    demand(online != text.npos, "the settings have no [online] table");
    // "[online]\n" is 9 characters long, so the new line lands right under the header and belongs
    // to that table. TOML allows a key once in a table, so the table must not name a database
    // already.
    text.insert(online + 9, fmt::format("database = \"{}\"\n", named.string()));
    demand(write_file(settings, text, Durability::cached), "the settings cannot be written");
}

/// A pipe, a folder, a socket and a link to an endless device in each place beside a SQLite file, the game's own or a
/// shared one: SQLite opens its journal, log and index there.
void add_database_neighbours(std::vector<Planting>& all, const auto& in_place_of, const auto& pipe, const auto& folder,
                             const auto& socket, const auto& link_to_zero) {
    // Two databases, three endings and four kinds of thing give 24 plantings. In each, the name is
    // both where the thing is put and what lift checks, relative to the data folder even for
    // "../shared/shared.db-wal".
    for (const bool shared : {false, true}) {
        const std::string file = shared ? shared_name : std::string(database_name);
        for (const char* ending : {"-journal", "-wal", "-shm"}) {
            const std::string name = file + ending;
            // The closures outlive this function inside the plantings, so they capture by value.
            // The database is shared before the thing is put, because sharing empties the shared
            // folder.
            const auto plant = [shared, in_place_of, name](auto thing) {
                return [shared, name, put = in_place_of(name, thing)](const fs::path& at, const fs::path& other) {
                    if (shared) share_the_database(at, false);
                    put(at, other);
                };
            };
            const std::string beside = shared ? "a shared database" : "the database";
            all.push_back({fmt::format("a pipe at {} beside {}", ending, beside), plant(pipe), last_kept_round, name});
            all.push_back(
                {fmt::format("a folder at {} beside {}", ending, beside), plant(folder), last_kept_round, name});
            all.push_back(
                {fmt::format("a socket at {} beside {}", ending, beside), plant(socket), last_kept_round, name});
            all.push_back({fmt::format("a link to an endless device at {} beside {}", ending, beside),
                           plant(link_to_zero), last_kept_round, name});
        }
    }
    // SQLite keeps the journal of a file named through a link beside the file that the link leads to.
    for (const char* ending : {"-journal", "-wal", "-shm"}) {
        // The settings name shared-link.db here, yet the pipe goes to a name such as shared.db-wal
        // in the shared folder.
        const std::string name = shared_name + ending;
        all.push_back({fmt::format("a pipe at {} beside a shared database named through a link", ending),
                       [name, put = in_place_of(name, pipe)](const fs::path& at, const fs::path& other) {
                           share_the_database(at, true);
                           put(at, other);
                       },
                       last_kept_round, name});
    }
}

}  // namespace

const std::vector<Planting>& plantings() {
    const auto in_place_of = [](std::string name, auto plant) {
        return [name, plant](const fs::path& folder, const fs::path& other) {
            // mkfifo, bind and the making of a link all fail on a name that is taken. remove
            // accepts a name that is missing and takes a link rather than its target, but it
            // throws on a folder that is not empty.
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
    // The only maker that uses the second path; the others take it so that in_place_of can call
    // them all alike.
    const auto link_to_other = [](const fs::path& place, const fs::path& other) { fs::create_symlink(other, place); };
    const auto folder = [](const fs::path& place, const fs::path&) { put_folder_in_place(place); };
    const auto socket = [](const fs::path& place, const fs::path&) { put_socket_in_place(place); };
    const std::string last = save_name, fresh = save_name + ".new", copy = save_name + ".1", key = "device-id";
    const auto write = [](std::string bytes) {
        return [bytes](const fs::path& place, const fs::path&) {
            demand(write_file(place, bytes, Durability::cached), "the device's key cannot be written");
        };
    };
    // Built once, at the first call, so references into the list stay good. Where the newest save
    // itself is replaced, the newest intact round is kept_rounds[2] instead of the default. An
    // entry without a kept name lets the game replace the thing, and lift then leaves the place
    // alone.
    static const std::vector<Planting> all = [&] {
        std::vector<Planting> list{
            {"a pipe in the place of the save", in_place_of(last, pipe), kept_rounds[2], last},
            {"a link from the save to an endless device", in_place_of(last, link_to("/dev/zero")), kept_rounds[2],
             last},
            {"a folder in the place of the save", in_place_of(last, folder), kept_rounds[2], last},
            {"a link from the save's new file to another program's file", in_place_of(fresh, link_to_other)},
            {"a pipe in the place of the save's new file", in_place_of(fresh, pipe)},
            {"a folder with a file in the place of the save's new file", in_place_of(fresh, folder)},
            {"a link from the save's first copy to another program's file", in_place_of(copy, link_to_other)},
            {"a folder in the place of the device's key", in_place_of(key, folder), last_kept_round, key, true},
            {"a pipe in the place of the device's key", in_place_of(key, pipe), last_kept_round, key, true},
            // With the saves sealed by the key: none of these may cost a save, once the right key is back.
            {"an empty device's key", in_place_of(key, write("")), last_kept_round, key, true, true},
            {"a link from the device's key to a disk that is not there",
             in_place_of(key, link_to("/media/hearthwall-gone/device-id")), last_kept_round, key, true, true},
            {"another device's key", in_place_of(key, write("4b1d6f0c9e2a7b35d8c0e1f2a3b4c5d6")), last_kept_round, key,
             true, true},
            {"a line of text in the place of the device's key", in_place_of(key, write("my notes\n")), last_kept_round,
             key, true, true},
        };
        add_database_neighbours(list, in_place_of, pipe, folder, socket, link_to("/dev/zero"));
        return list;
    }();
    return all;
}

std::string kind_of(const fs::path& file) {
    std::error_code unknown;
    // The link is tested first and the special files before any read, since opening a pipe that
    // nobody writes to would block.
    const fs::file_status status = fs::symlink_status(file, unknown);
    if (fs::is_symlink(status)) return "a link to " + fs::read_symlink(file, unknown).string();
    if (fs::is_directory(status)) return "a folder";
    if (fs::is_fifo(status)) return "a pipe";
    if (fs::is_socket(status)) return "a socket";
    if (!fs::exists(status)) return "nothing";
    // Only the first 40 bytes take part in the description, and so in lift's comparison. A file
    // holding "my notes\n" becomes: a file holding "my notes ".
    std::string held = read_file(file).value_or("?").substr(0, 40);
    std::ranges::replace(held, '\n', ' ');
    return fmt::format("a file holding \"{}\"", held);
}

std::optional<Finding> lift(const Planting& planting, const std::string& planted, const fs::path& folder,
                            const fs::path& kept) {
    // An empty name joined to the folder would lead to the data folder itself, so it must not
    // reach the removal below.
    if (planting.kept_name.empty()) return std::nullopt;
    const fs::path place = folder / planting.kept_name;
    if (kind_of(place) != planted)
        return Finding{FindingKind::planted_changed, fmt::format("{} was changed to {}", planted, kind_of(place))};
    // remove_all is needed for the planted folder, which holds a file; on a link it removes the
    // link alone. The place must be free before the copy, which fails on a file that exists.
    fs::remove_all(place);
    if (planting.put_back) fs::copy(kept / planting.kept_name, place);
    return std::nullopt;
}

}  // namespace fault_trial
