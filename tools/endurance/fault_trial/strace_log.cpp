/*
 * Turns strace's log into Call values, one for each finished call in the log's order, and finds
 * the file that a call names. every_injection counts and labels calls by these values, and judge
 * looks among them for the call that cost a save.
 */
#include "endurance/fault_trial/strace_log.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "platform/services/files.h"

namespace fs = std::filesystem;

namespace fault_trial {

std::vector<Call> read_log(const fs::path& log) {
    // A call that another thread's call cut in two is logged as "name(... <unfinished ...>", then "<... name resumed>".
    static const std::regex line(R"(^(\d+) +([a-z0-9_]+)\((.*)\) += (-?\d+|\?)(.*)$)");
    static const std::regex resumed(R"(^(\d+) +<\.\.\. ([a-z0-9_]+) resumed>(.*)\) += (-?\d+|\?)(.*)$)");
    std::vector<Call> calls;
    std::istringstream in(read_file(log).value_or(""));
    for (std::string text; std::getline(in, text);) {
        std::smatch part;
        // The "<unfinished ...>" half matches neither form, so a call cut in two counts once,
        // where it resumed.
        if (!std::regex_match(text, part, line) && !std::regex_match(text, part, resumed)) continue;
        // "5 close(3</d/a>) = -1 EIO (INJECTED)" gives thread 5, close, "3</d/a>", injected and
        // failed. A result of "?" does not count as failed.
        calls.push_back({.thread = std::stoi(part[1]),
                         .name = part[2],
                         .arguments = part[3],
                         .injected = part[5].str().find("(INJECTED)") != std::string::npos,
                         .failed = part[4] == "-1"});
    }
    return calls;
}

std::string file_of(const Call& call, const fs::path& folder) {
    // The calls of the *at kind name the working folder first.
    std::string_view text = call.arguments;
    if (text.starts_with("AT_FDCWD")) text.remove_prefix(std::min(text.size(), text.find(", ")));
    const std::size_t fd_path = text.find('<'), quote = text.find('"');
    std::string path;
    // Whichever mark comes first belongs to the file: in 3</d/a>, "<b>" the descriptor's path wins
    // over the data written.
    if (fd_path != text.npos && (quote == text.npos || fd_path < quote)) {
        path = text.substr(fd_path + 1, text.find('>', fd_path) - fd_path - 1);
    } else if (quote != text.npos) {
        path = text.substr(quote + 1, text.find('"', quote + 1) - quote - 1);
    }
    return path == folder.string() ? "the folder" : fs::path(path).filename().string();
}

std::string_view file_argument(const Call& call) {
    // With a single argument find gives npos, and substr then takes the whole text.
    return std::string_view(call.arguments).substr(0, call.arguments.find(", "));
}

}  // namespace fault_trial
