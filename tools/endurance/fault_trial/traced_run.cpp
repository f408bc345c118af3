/*
 * Runs this same program again under strace and gathers what happened into an Account. run_traced
 * prepares the arguments and environment, start forks strace, and listen collects the game's lines
 * from a pipe until they end or time runs out. Once strace has been waited for, its log and error
 * file are read, and read_account parses the lines that save_and_report wrote.
 */
#include "endurance/fault_trial/traced_run.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "endurance/trials.h"
#include "platform/services/files.h"
#include "platform/services/save_store.h"

namespace fs = std::filesystem;

namespace fault_trial {

namespace {

// Covers the whole run, launch and saves together. judge words a hang as two minutes, so the two
// must change together.
constexpr std::chrono::seconds longest_run{120};

std::string after(const std::string& line, std::string_view word) {
    // Skips the word and the one character behind it: "held some text" gives "some text", and a
    // bare "held" gives nothing.
    return line.size() > word.size() ? line.substr(word.size() + 1) : "";
}

std::string program_path() {
    return fs::read_symlink("/proc/self/exe").string();
}

std::string find_strace() {
    // execve does not search PATH, so the full path is found here; the first folder with an
    // executable strace wins.
    for (const char* folder : {"/usr/bin", "/bin", "/usr/local/bin"}) {
        const fs::path strace = fs::path(folder) / "strace";
        if (access(strace.c_str(), X_OK) == 0) return strace;
    }
    throw Fault("the fault trial needs strace, which tools/setup/packages.sh installs");
}

std::vector<std::string> strace_arguments(const fs::path& folder, const fs::path& log,
                                          const std::optional<Injection>& injection) {
    // -f follows the game's threads, and -y prints the path behind each descriptor, which file_of
    // and file_argument depend on. -o keeps the log apart from the game's own error output.
    std::vector<std::string> arguments{find_strace(), "-f", "-qq", "-y", "-o", log.string(), "-e", "trace=%file,%desc"};
    // A filter stops the game only at the calls traced, but strace then injects no signal.
    if (!injection || !injection->kills()) arguments.push_back("--seccomp-bpf");
    // -P limits the trace to calls on the folder and on the watched names in it.
    arguments.push_back("-P");
    arguments.push_back(folder.string());
    for (const std::string& name : watched_names()) {
        arguments.push_back("-P");
        arguments.push_back((folder / name).string());
    }
    if (injection) arguments.push_back(injection->option());
    // strace reads its own options only up to the program's name, so the program and its arguments
    // must come last.
    for (const std::string& last : {program_path(), std::string(save_run_flag), folder.string()})
        arguments.push_back(last);
    return arguments;
}

/// The environment of the traced game: the leak check cannot run under a tracer, and the game ends by _exit anyway.
std::vector<std::string> traced_environment() {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("ASAN_OPTIONS=")) environment.emplace_back(*variable);
    // The old variable was left out above, so only this one is passed on. For an option set twice
    // the later setting counts, so "a=1" becomes "a=1:detect_leaks=0" and the addition wins.
    environment.push_back(std::string("ASAN_OPTIONS=") + (getenv("ASAN_OPTIONS") ?: "") + ":detect_leaks=0");
    return environment;
}

/// A started strace, in a process group of its own, and the pipe on which the game speaks.
struct Started {
    // Also the number of the process group, so its negative reaches strace and the game together.
    pid_t strace;
    Descriptor said;
};

Started start(std::vector<std::string> arguments, std::vector<std::string> environment, const fs::path& errors) {
    // Only calls that are safe between fork and exec are made in the new process, so all is ready before.
    const auto pointers_to = [](std::vector<std::string>& texts) {
        // The pointers lead into the strings, which must stay unchanged until execve; the null
        // pointer marks the end of the list for it.
        std::vector<char*> pointers;
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    };
    const std::vector<char*> argv = pointers_to(arguments), envp = pointers_to(environment);
    // This descriptor and the pipe close on exec, but the copies that dup2 makes do not, so strace
    // and the game keep just their standard output and error.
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
        // Reached only when execve fails. _exit skips the exit handlers and buffers copied from
        // the parent, and judge sees 127 as a bad end.
        _exit(127);
    }
    // While the parent held a writing end, read would never report the end of the pipe, and each
    // run would last until the deadline.
    close(said[1]);
    return {strace, Descriptor(said[0])};
}

/// All that the game says until it ends, or until `deadline`; then the whole group is killed, and `hung` is set.
std::string listen(const Started& started, bool& hung) {
    std::string heard;
    const auto deadline = std::chrono::steady_clock::now() + longest_run;
    while (true) {
        pollfd waiting{.fd = started.said.get(), .events = POLLIN};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            hung = true;
            kill(-started.strace, SIGKILL);
            return heard;
        }
        // A timeout or an interrupted poll goes round again, and the check of the time left
        // decides whether to stop.
        if (poll(&waiting, 1, int(left.count())) <= 0) continue;
        char block[4096];
        const ssize_t count = read(started.said.get(), block, sizeof block);
        // Zero means that every writing end is closed, which is how the end of the run shows.
        if (count <= 0) return heard;
        heard.append(block, count);
    }
}

}  // namespace

// The save, its new file, its numbered copies and the first four names for damaged saves;
// strace_arguments traces exactly these besides the folder.
std::vector<std::string> watched_names() {
    std::vector<std::string> names{save_name, save_name + ".new"};
    for (int age = 1; age <= SaveStore::copies_kept; ++age) names.push_back(fmt::format("{}.{}", save_name, age));
    for (int number = 1; number <= 4; ++number) names.push_back(fmt::format("{}.damaged-{}", save_name, number));
    return names;
}

Account read_account(const std::string& said) {
    Account account;
    std::istringstream in(said);
    for (std::string line; std::getline(in, line);) {
        int round = 0;
        std::string told;
        // The first ": " parts the event from the notice shown to the player: "loaded 7: old save"
        // gives round 7 and "old save".
        if (const std::size_t colon = line.find(": "); colon != line.npos) told = line.substr(colon + 2);
        if (std::sscanf(line.c_str(), "loaded %d", &round) == 1) {
            account.loaded = round;
            account.told_at_launch = told;
        } else if (std::sscanf(line.c_str(), "saving %d", &round) == 1) {
            // Opens a save without a result. The next "saved" or "unsaved" line fills it in; after
            // a kill none comes and it stays open.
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

Account run_traced(const fs::path& folder, const fs::path& log, const std::optional<Injection>& injection) {
    // += extends the file name, where / would look for a file inside the log.
    const fs::path errors = fs::path(log) += ".errors";
    const Started started = start(strace_arguments(folder, log, injection), traced_environment(), errors);
    bool hung = false;
    const std::string heard = listen(started, hung);
    int status = 0;
    // strace ends as its program did, by the same status or signal, so judge can recognise a kill
    // from this status. The loop below sends signal 0, which only asks whether any of the group is
    // left, for at most 500 waits of 10 ms, about 5 seconds.
    waitpid(started.strace, &status, 0);
    // A game killed for hanging must be gone before the next launch takes its folder.
    for (int tries = 0; hung && kill(-started.strace, 0) == 0 && tries < 500; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Account account = read_account(heard);
    account.status = status;
    account.hung = hung;
    account.errors = read_file(errors).value_or("");
    account.calls = read_log(log);
    return account;
}

}  // namespace fault_trial
