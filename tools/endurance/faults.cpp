#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <regex>
#include <sstream>
#include <thread>

#include "core/game_manger.h"
#include "core/save_record.h"
#include "core/scene_names.h"
#include "endurance/stages.h"
#include "endurance/trials.h"
#include "platform/services/files.h"
#include "platform/services/save_store.h"
#include "player/player.h"
#include "support/temporary_folder.h"

// The fault trial: a game that loads and saves runs under strace, which makes one system call on the save's files fail,
// or kills the game there. A clean launch must then find the last confirmed save or one made after it, and every file
// that was set aside as damaged must really be damaged.

namespace fs = std::filesystem;

namespace {

/// The rounds of the saves in the folder before each run: the oldest copy first, the last save at the back.
constexpr int kept_rounds[]{20, 21, 22, 23};
constexpr int last_kept_round = kept_rounds[3];
/// The saves of a run are rounds 101, 102 and 103, whatever was loaded, so that each save is known by its round.
constexpr int first_run_round = 101;
constexpr int saves_per_run = 3;
constexpr std::chrono::seconds longest_run{120};

const std::string save_name(save_identifier);

/// The names of the save's files, which strace watches; a damaged file is set aside beside them.
std::vector<std::string> watched_names() {
    std::vector<std::string> names{save_name, save_name + ".new"};
    for (int age = 1; age <= SaveStore::copies_kept; ++age) names.push_back(fmt::format("{}.{}", save_name, age));
    for (int number = 1; number <= 4; ++number) names.push_back(fmt::format("{}.damaged-{}", save_name, number));
    return names;
}

/// What a disk, a full quota or a read-only mount would answer each kind of call with. "short" is a read that gives
/// nothing, as if the file ended there.
const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> likely_errors{
    {{"open", "openat", "creat"}, {"EIO", "EACCES", "EINTR", "ENOSPC", "EROFS", "EDQUOT", "EMFILE"}},
    {{"read", "pread64", "readv"}, {"EIO", "EINTR", "short"}},
    {{"write", "pwrite64", "writev"}, {"EIO", "ENOSPC", "EDQUOT", "EINTR", "EFBIG"}},
    {{"fsync", "fdatasync"}, {"EIO", "ENOSPC", "EDQUOT"}},
    {{"close"}, {"EIO", "EINTR"}},
    {{"rename", "renameat", "renameat2"}, {"EIO", "ENOSPC", "EDQUOT", "EROFS", "EACCES"}},
    {{"link", "linkat"}, {"EIO", "ENOSPC", "EDQUOT", "EROFS", "EPERM", "EMLINK"}},
    {{"unlink", "unlinkat"}, {"EIO", "EROFS", "EACCES"}},
    {{"stat", "lstat", "fstat", "newfstatat", "statx"}, {"EIO", "EACCES", "ENOMEM"}},
    {{"ftruncate"}, {"EIO", "EFBIG"}},
    {{"mkdir", "mkdirat"}, {"EIO", "EROFS", "ENOSPC", "EACCES"}},
};

const std::vector<std::string>& errors_of(const std::string& call) {
    static const std::vector<std::string> none;
    for (const auto& [calls, errors] : likely_errors)
        if (std::ranges::find(calls, call) != calls.end()) return errors;
    return none;
}

/// One run's fault: the `at`th call of a kind fails with `error`, once or from then on, or the game is killed there.
struct Injection {
    std::string call;
    std::string file;  ///< What the call was made on in a run without faults, to tell the reader.
    int at = 1;
    std::string error;  ///< Empty for a kill.
    bool from_then_on = false;

    bool kills() const { return error.empty(); }
    std::string option() const {
        const std::string when = fmt::format("when={}{}", at, from_then_on ? "+" : "");
        if (kills()) return fmt::format("--inject={}:signal=SIGKILL:{}", call, when);
        if (error == "short") return fmt::format("--inject={}:retval=0:{}", call, when);
        return fmt::format("--inject={}:error={}:{}", call, error, when);
    }
    std::string describe() const {
        if (kills()) return fmt::format("a kill at {} {} ({})", call, at, file);
        return fmt::format("{} {} {}{} ({})", error, call, at, from_then_on ? " and on" : "", file);
    }
};

/// A line of strace's log, with the paths of its descriptors shown (-y).
struct Call {
    int thread = 0;
    std::string name;
    std::string arguments;
    bool injected = false;
    bool failed = false;
};

std::vector<Call> read_log(const fs::path& log) {
    // A call that another thread's call cut in two is logged as "name(... <unfinished ...>", then "<... name resumed>".
    static const std::regex line(R"(^(\d+) +([a-z0-9_]+)\((.*)\) += (-?\d+|\?)(.*)$)");
    static const std::regex resumed(R"(^(\d+) +<\.\.\. ([a-z0-9_]+) resumed>(.*)\) += (-?\d+|\?)(.*)$)");
    std::vector<Call> calls;
    std::istringstream in(read_file(log).value_or(""));
    for (std::string text; std::getline(in, text);) {
        std::smatch part;
        if (!std::regex_match(text, part, line) && !std::regex_match(text, part, resumed)) continue;
        calls.push_back({.thread = std::stoi(part[1]),
                         .name = part[2],
                         .arguments = part[3],
                         .injected = part[5].str().find("(INJECTED)") != std::string::npos,
                         .failed = part[4] == "-1"});
    }
    return calls;
}

/// The file that a call is made on, by its name in the data folder.
std::string file_of(const Call& call, const fs::path& folder) {
    // The calls of the *at kind name the working folder first.
    std::string_view text = call.arguments;
    if (text.starts_with("AT_FDCWD")) text.remove_prefix(std::min(text.size(), text.find(", ")));
    const std::size_t fd_path = text.find('<'), quote = text.find('"');
    std::string path;
    if (fd_path != text.npos && (quote == text.npos || fd_path < quote)) {
        path = text.substr(fd_path + 1, text.find('>', fd_path) - fd_path - 1);
    } else if (quote != text.npos) {
        path = text.substr(quote + 1, text.find('"', quote + 1) - quote - 1);
    }
    return path == folder.string() ? "the folder" : fs::path(path).filename().string();
}

/// Every fault, in an order that reaches each kind of call early. Strace counts the calls of each thread apart.
std::vector<Injection> every_injection(const std::vector<Call>& clean_run, const fs::path& folder, Random& chance) {
    std::map<std::pair<std::string, int>, std::vector<std::string>> by_thread;
    std::map<std::string, std::vector<std::string>> counts;
    for (const Call& call : clean_run) {
        std::vector<std::string>& files = by_thread[{call.name, call.thread}];
        files.push_back(file_of(call, folder));
        if (files.size() > counts[call.name].size()) counts[call.name] = files;
    }
    std::vector<std::vector<Injection>> by_call;
    for (const auto& [call, files] : counts) {
        std::vector<Injection>& list = by_call.emplace_back();
        for (int at = 1; at <= int(files.size()); ++at) {
            const Injection kill{.call = call, .file = files[at - 1], .at = at};
            list.push_back(kill);
            for (const std::string& error : errors_of(call)) {
                Injection failure = kill;
                failure.error = error;
                list.push_back(failure);
                // A call that is interrupted is tried again, and no signal interrupts for ever.
                failure.from_then_on = true;
                if (error != "EINTR") list.push_back(failure);
            }
        }
        for (std::size_t i = list.size(); i > 1; --i) std::swap(list[i - 1], list[chance.range(0, int(i))]);
    }
    std::size_t longest = 0;
    for (const auto& list : by_call) longest = std::max(longest, list.size());
    std::vector<Injection> all;
    for (std::size_t turn = 0; turn < longest; ++turn) {
        for (const auto& list : by_call)
            if (turn < list.size()) all.push_back(list[turn]);
    }
    return all;
}

/// What the game under strace said, line by line, and how it ended.
struct Account {
    std::optional<int> loaded;
    std::string told_at_launch;
    std::string held;     ///< The screen, when the launch held at the loading scene.
    std::string refused;  ///< Why the game would not launch, if it would not.
    struct Save {
        int round;
        std::optional<bool> written;  ///< Empty when the game died during it.
        std::string told;
    };
    std::vector<Save> saves;
    int status = 0;
    std::string errors;  ///< What it wrote on standard error.
    std::vector<Call> calls;
    bool hung = false;
};

std::string after(const std::string& line, std::string_view word) {
    return line.size() > word.size() ? line.substr(word.size() + 1) : "";
}

Account read_account(const std::string& said) {
    Account account;
    std::istringstream in(said);
    for (std::string line; std::getline(in, line);) {
        int round = 0;
        std::string told;
        if (const std::size_t colon = line.find(": "); colon != line.npos) told = line.substr(colon + 2);
        if (std::sscanf(line.c_str(), "loaded %d", &round) == 1) {
            account.loaded = round;
            account.told_at_launch = told;
        } else if (std::sscanf(line.c_str(), "saving %d", &round) == 1) {
            account.saves.push_back({round});
        } else if (line.starts_with("saved") && !account.saves.empty()) {
            account.saves.back().written = true;
        } else if (line.starts_with("unsaved") && !account.saves.empty()) {
            account.saves.back().written = false;
            account.saves.back().told = told;
        } else if (line.starts_with("held")) {
            account.held = after(line, "held");
        } else if (line.starts_with("refused")) {
            account.refused = after(line, "refused");
        }
    }
    return account;
}

std::string program_path() {
    return fs::read_symlink("/proc/self/exe").string();
}

std::string find_strace() {
    for (const char* folder : {"/usr/bin", "/bin", "/usr/local/bin"}) {
        const fs::path strace = fs::path(folder) / "strace";
        if (access(strace.c_str(), X_OK) == 0) return strace;
    }
    throw Fault("the fault trial needs strace, which tools/setup/packages.sh installs");
}

/// Runs the saving game in `folder` under strace, which logs the calls on the save's files to `log`.
Account run_traced(const fs::path& folder, const fs::path& log, const std::optional<Injection>& injection) {
    std::vector<std::string> arguments{find_strace(), "-f", "-qq", "-y", "-o", log.string(), "-e", "trace=%file,%desc"};
    // A filter stops the game only at the calls traced, but strace then injects no signal.
    if (!injection || !injection->kills()) arguments.push_back("--seccomp-bpf");
    arguments.push_back("-P");
    arguments.push_back(folder.string());
    for (const std::string& name : watched_names()) {
        arguments.push_back("-P");
        arguments.push_back((folder / name).string());
    }
    if (injection) arguments.push_back(injection->option());
    for (const std::string& last : {program_path(), std::string(save_run_flag), folder.string()})
        arguments.push_back(last);
    const fs::path errors = fs::path(log) += ".errors";

    // The leak check cannot run under a tracer, and the game ends by _exit anyway.
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("ASAN_OPTIONS=")) environment.emplace_back(*variable);
    environment.push_back(std::string("ASAN_OPTIONS=") + (getenv("ASAN_OPTIONS") ?: "") + ":detect_leaks=0");
    // Only calls that are safe between fork and exec are made in the new process, so all is ready before.
    const auto pointers_to = [](std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    };
    const std::vector<char*> argv = pointers_to(arguments), envp = pointers_to(environment);
    const Descriptor error_file(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    int said[2];
    demand(error_file.is_open() && pipe2(said, O_CLOEXEC) == 0, "no pipe can be made");
    const pid_t strace = fork();
    demand(strace >= 0, "no process can be started");
    if (strace == 0) {
        setpgid(0, 0);
        dup2(said[1], STDOUT_FILENO);
        dup2(error_file.get(), STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(said[1]);
    const Descriptor reading(said[0]);

    Account account;
    std::string heard;
    const auto deadline = std::chrono::steady_clock::now() + longest_run;
    while (true) {
        pollfd waiting{.fd = reading.get(), .events = POLLIN};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            account.hung = true;
            kill(-strace, SIGKILL);
            break;
        }
        if (poll(&waiting, 1, int(left.count())) <= 0) continue;
        char block[4096];
        const ssize_t count = read(reading.get(), block, sizeof block);
        if (count <= 0) break;
        heard.append(block, count);
    }
    waitpid(strace, &account.status, 0);
    // A game killed for hanging must be gone before the next launch takes its folder.
    for (int tries = 0; account.hung && kill(-strace, 0) == 0 && tries < 500; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const Account said_lines = read_account(heard);
    account.loaded = said_lines.loaded;
    account.told_at_launch = said_lines.told_at_launch;
    account.held = said_lines.held;
    account.refused = said_lines.refused;
    account.saves = said_lines.saves;
    account.errors = read_file(errors).value_or("");
    account.calls = read_log(log);
    return account;
}

/// A folder that holds the four saves of `kept_rounds`, and all else that a launch makes.
void make_kept_saves(const fs::path& folder, Random& chance) {
    PlayerState state = state_at(Stage::early, chance);
    state.round = kept_rounds[0];
    Player player({.state = write_record(state), .data_folder = folder});
    for (const int round : kept_rounds | std::views::drop(1)) {
        player.state().round = round;
        demand(player.state().Local_save(), "the kept saves cannot be made");
    }
}

/// Launches the game in a folder. False when the launch holds at the loading scene, as it may for a save that cannot be
/// read.
bool launch_into(std::optional<Player>& player, const fs::path& folder) {
    constexpr float longest_launch = 30, glance = 0.1f;
    player.emplace(PlayerOptions{.data_folder = folder, .from_launch = true});
    // The main scene may send the player back to the loading scene at its first frame, so it must last two glances.
    float on_main = 0;
    for (float waited = 0; waited < longest_launch; waited += glance) {
        player->wait(glance);
        on_main = player->scene().name() == scene_names::main ? on_main + glance : 0;
        if (on_main > 1.5f * glance) return true;
    }
    return false;
}

/// The texts of a screen that holds the way in.
std::string screen_of(const Player& player) {
    std::string screen = player.describe_screen();
    std::ranges::replace(screen, '\n', ' ');
    return screen;
}

bool is_record(const std::string& text) {
    return read_record(text).has_value();
}

/// The round of the save that a clean launch finds, and the names of the files set aside that are not damaged.
struct Finding {
    int loaded = 0;
    std::string stopped;  ///< The screen, when the launch held at the loading scene.
    std::vector<std::string> intact_set_aside;
};

Finding launch_cleanly(const fs::path& folder) {
    Finding finding;
    std::optional<Player> launched;
    if (!launch_into(launched, folder)) {
        finding.stopped = screen_of(*launched);
        return finding;
    }
    const Player& player = *launched;
    finding.loaded = player.state().round;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(save_name + ".damaged-") && player.services().saves().peek(name, is_record))
            finding.intact_set_aside.push_back(name);
    }
    return finding;
}

/// The first argument of a call, which names its file.
std::string_view file_argument(const Call& call) {
    return std::string_view(call.arguments).substr(0, call.arguments.find(", "));
}

/// Whether a save lasts only if this call works: the writes and the sync of the new file, its rename over the last
/// save, and the sync of the folder that holds the rename.
bool makes_a_save_last(const Call& call, const fs::path& folder) {
    const std::string_view file = file_argument(call);
    const std::string new_file = (folder / (save_name + ".new")).string();
    const bool on_new_file = file.ends_with("<" + new_file + ">") || file == "\"" + new_file + "\"";
    const auto is = [&](std::initializer_list<std::string_view> names) {
        return std::ranges::find(names, call.name) != names.end();
    };
    return (on_new_file &&
            is({"write", "pwrite64", "writev", "fsync", "fdatasync", "rename", "renameat", "renameat2"})) ||
           (file.ends_with("<" + folder.string() + ">") && is({"fsync", "fdatasync"}));
}

/// The save whose lasting a failed call cost, as a number from 1, unless the same call was made again and worked before
/// the next save began. Each save begins by making its new file.
std::optional<int> save_cut_short(const std::vector<Call>& calls, const fs::path& folder) {
    const std::string new_file = "\"" + (folder / (save_name + ".new")).string() + "\"";
    int save = 0;
    std::optional<int> cut_short;
    const Call* failed = nullptr;
    for (const Call& call : calls) {
        if (call.name.starts_with("open") && call.arguments.find(new_file) != std::string::npos) {
            if (failed) break;
            ++save;
        } else if (failed && !call.failed && call.name == failed->name &&
                   file_argument(call) == file_argument(*failed)) {
            failed = nullptr;
            cut_short.reset();
        } else if (!failed && call.injected && call.failed && makes_a_save_last(call, folder)) {
            failed = &call;
            cut_short = save;
        }
    }
    return cut_short;
}

/// The faults of one run, each a line. `newest` is the round of the newest save left intact before it.
std::vector<std::string> judge(const std::string& title, bool kills, int newest, const Account& run,
                               const Finding& found, const fs::path& folder) {
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& what) { faults.push_back(title + ": " + what); };

    const bool killed = WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL && kills;
    if (run.hung) {
        fault("the game did not end within two minutes");
    } else if (!killed && !(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)) {
        fault(fmt::format("the game ended with status {:#x}: {}", run.status, run.errors.substr(0, 300)));
    }

    // The game's own refusals are its lines; the library's are faults, such as running out of memory.
    if (run.refused.starts_with("std::")) fault("the game ended on " + run.refused);
    // A launch that holds must say why, in a window over the loading screen.
    if (!run.held.empty() && run.held.find("canvas/popups/") == std::string::npos)
        fault("the launch held at the loading scene without a word");
    // A run that began from an older save has no saves of its own to keep: the kept one must survive it.
    const bool went_on = !run.loaded || *run.loaded == newest;
    if (run.loaded && !went_on && run.told_at_launch.empty())
        fault(fmt::format("round {} was loaded in place of {} without a word", *run.loaded, newest));
    int confirmed = newest;
    std::vector<int> allowed{confirmed};
    for (const Account::Save& save : run.saves) {
        if (!went_on) break;
        if (save.written == true)
            allowed = {confirmed = save.round};
        else
            allowed.push_back(save.round);
        if (save.written == false && save.told.empty()) fault(fmt::format("save {} failed without a word", save.round));
    }
    if (!found.stopped.empty()) {
        fault("the clean launch held at the loading scene: " + found.stopped.substr(0, 300));
    } else if (std::ranges::find(allowed, found.loaded) == allowed.end())
        fault(fmt::format("save {} was lost: the next launch loaded {}", confirmed, found.loaded));
    for (const std::string& name : found.intact_set_aside) fault(name + " was set aside, but it is intact");
    const std::optional<int> cut_short = save_cut_short(run.calls, folder);
    if (cut_short && *cut_short >= 1 && *cut_short <= int(run.saves.size()) &&
        run.saves[*cut_short - 1].written == true)
        fault(fmt::format("save {} was confirmed, though a power cut could still undo it",
                          run.saves[*cut_short - 1].round));
    return faults;
}

int injected_faults(const Account& run, bool kills) {
    return int(std::ranges::count_if(run.calls, &Call::injected)) +
           (kills && !run.hung && WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL);
}

/// A hostile thing left in the data folder before a launch, and how the folder is made whole again before the clean
/// launch. `newest` is the round of the newest save that it leaves intact.
struct Planting {
    std::string what;
    std::function<void(const fs::path& folder, const fs::path& other)> plant;
    int newest = last_kept_round;
    /// What the game must leave as it is, if anything; it is lifted before the clean launch.
    std::string kept_name;
    /// Whether the file that it took the place of comes back then, as the device's key must.
    bool put_back = false;
};

void put_folder_in_place(const fs::path& place) {
    fs::create_directory(place);
    demand(write_file(place / "kept", "kept", Durability::cached), "a planted folder cannot be filled");
}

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

/// The kind of a file, without following a link.
std::string kind_of(const fs::path& file) {
    std::error_code unknown;
    const fs::file_status status = fs::symlink_status(file, unknown);
    if (fs::is_symlink(status)) return "a link to " + fs::read_symlink(file, unknown).string();
    if (fs::is_directory(status)) return "a folder";
    if (fs::is_fifo(status)) return "a pipe";
    return fs::exists(status) ? "a file" : "nothing";
}

std::string told(const Player& player) {
    if (!player.sees("notice")) return "";
    std::string message = player.caption("notice/frame/body/message");
    std::ranges::replace(message, '\n', ' ');
    return ": " + message;
}

/// Writes a line at once, so that a kill loses none of what was said.
void say(const std::string& line) {
    const std::string whole = line + "\n";
    for (std::string_view left = whole; !left.empty();) {
        const ssize_t written = write(STDOUT_FILENO, left.data(), left.size());
        if (written < 0 && errno != EINTR) return;
        if (written > 0) left.remove_prefix(written);
    }
}

}  // namespace

void save_and_report(const fs::path& folder) {
    spdlog::set_level(spdlog::level::off);
    try {
        std::optional<Player> launched;
        if (!launch_into(launched, folder)) {
            say("held " + screen_of(*launched));
            _exit(0);
        }
        Player& player = *launched;
        GameManger& game = player.state();
        say(fmt::format("loaded {}{}", game.round, told(player)));
        for (int round = first_run_round; round < first_run_round + saves_per_run; ++round) {
            game.round = round;
            say(fmt::format("saving {}", round));
            const bool written = game.Local_save();
            player.step();
            say(written ? "saved" : "unsaved" + told(player));
        }
        // Nothing of the scene's teardown is under trial.
        _exit(0);
    } catch (const std::exception& refusal) {
        std::string why = refusal.what();
        std::ranges::replace(why, '\n', ' ');
        say("refused " + why);
    }
    _exit(0);
}

std::string fail_while_saving(const Trial& trial) {
    Random chance(trial.seed);
    const TemporaryFolder scratch;
    const fs::path kept = scratch.path() / "kept";
    const fs::path folder = scratch.path() / "game";
    make_kept_saves(kept, chance);
    const auto lay_out = [&] {
        fs::remove_all(folder);
        fs::copy(kept, folder, fs::copy_options::recursive);
    };

    lay_out();
    const Account clean = run_traced(folder, scratch.path() / "clean.log", std::nullopt);
    demand(clean.loaded == last_kept_round && clean.saves.size() == saves_per_run,
           fmt::format("the game did not run cleanly under strace: {}", clean.errors.substr(0, 300)));
    if (trial.trace)
        for (const Call& call : clean.calls) fmt::print("{}({})\n", call.name, call.arguments);
    const std::vector<Injection> injections = every_injection(clean.calls, folder, chance);
    const int runs = std::min(trial.count, int(injections.size()));

    int injected = 0, missed = 0, held = 0, refused = 0;
    std::vector<std::string> faults;
    // Each kind of fault, by the words that its line holds.
    std::vector<std::tuple<std::string, std::string, int>> kinds{
        {"was lost", "saves lost", 0},
        {"is intact", "intact files set aside", 0},
        {"power cut", "saves confirmed that a power cut could undo", 0},
        {"without a word", "failures that the player was not told of", 0},
        {"was changed", "planted files changed", 0},
        {"the game ", "crashes or hangs", 0},
        {"clean launch held", "clean launches held", 0}};
    const fs::path other = scratch.path() / "other";
    const std::string others_bytes = "another program's file";

    const auto run_once = [&](const std::string& title, const std::optional<Injection>& injection,
                              const Planting* planting) {
        lay_out();
        demand(write_file(other, others_bytes, Durability::cached), "another program's file cannot be made");
        if (planting) planting->plant(folder, other);
        const std::string planted = planting ? kind_of(folder / planting->kept_name) : "";
        const Account run = run_traced(folder, scratch.path() / "run.log", injection);
        const int count = injected_faults(run, injection && injection->kills());
        injected += count;
        missed += injection && count == 0;
        held += !run.held.empty();
        refused += !run.refused.empty();

        std::vector<std::string> found_here;
        if (read_file(other) != others_bytes) found_here.push_back(title + ": another program's file was changed");
        if (planting && !planting->kept_name.empty()) {
            const fs::path place = folder / planting->kept_name;
            // What the game put in its place is the game's own, and stays for the clean launch.
            if (kind_of(place) != planted) {
                found_here.push_back(fmt::format("{}: {} was changed to {}", title, planted, kind_of(place)));
            } else {
                fs::remove_all(place);
                if (planting->put_back) fs::copy(kept / planting->kept_name, place);
            }
        }
        const Finding found = launch_cleanly(folder);
        const bool kills = injection && injection->kills();
        for (std::string& fault :
             judge(title, kills, planting ? planting->newest : last_kept_round, run, found, folder))
            found_here.push_back(std::move(fault));
        if (trial.trace) {
            fmt::print("{}: {} injected, {} saves confirmed, then {} loaded\n", title, count,
                       std::ranges::count_if(run.saves, [](const auto& save) { return save.written == true; }),
                       found.loaded);
            if (!run.told_at_launch.empty()) fmt::print("  the player was told: {}\n", run.told_at_launch);
            if (!run.held.empty())
                fmt::print("  the launch held at: {}\n",
                           run.held.substr(std::min(run.held.find("canvas/popups/"), run.held.size() - 1), 600));
            if (!run.refused.empty()) fmt::print("  the launch was refused: {}\n", run.refused);
        }
        for (std::string& fault : found_here) {
            if (trial.trace) fmt::print("  {}\n", fault);
            for (auto& [words, name, count] : kinds) count += fault.find(words) != fault.npos;
            faults.push_back(std::move(fault));
        }
    };
    for (const Planting& planting : plantings()) run_once(planting.what, std::nullopt, &planting);
    for (const Injection& injection : injections | std::views::take(runs))
        run_once(injection.describe(), injection, nullptr);
    std::string summary = fmt::format(
        "{} runs of {} faults, {} faults injected ({} runs reached none), {} planted files; {} launches held at the "
        "loading scene, {} refused",
        runs, injections.size(), injected, missed, plantings().size(), held, refused);
    for (const auto& [words, name, count] : kinds) summary += fmt::format(", {} {}", count, name);
    if (faults.empty()) return summary;
    std::string listed;
    for (const std::string& fault : faults | std::views::take(40)) listed += "\n  " + fault;
    throw Fault(fmt::format("{}; {} faults:{}", summary, faults.size(), listed));
}
