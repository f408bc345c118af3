#include "endurance/fault_trial/injections.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>

namespace fault_trial {

namespace {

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

/// Each fault of one kind of call: a kill at each call, and each likely error once and from then on.
std::vector<Injection> faults_of(const std::string& call, const std::vector<std::string>& files) {
    std::vector<Injection> list;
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
    return list;
}

}  // namespace

std::string Injection::option() const {
    const std::string when = fmt::format("when={}{}", at, from_then_on ? "+" : "");
    if (kills()) return fmt::format("--inject={}:signal=SIGKILL:{}", call, when);
    if (error == "short") return fmt::format("--inject={}:retval=0:{}", call, when);
    return fmt::format("--inject={}:error={}:{}", call, error, when);
}

std::string Injection::describe() const {
    if (kills()) return fmt::format("a kill at {} {} ({})", call, at, file);
    return fmt::format("{} {} {}{} ({})", error, call, at, from_then_on ? " and on" : "", file);
}

std::vector<Injection> every_injection(const std::vector<Call>& clean_run, const std::filesystem::path& folder,
                                       Random& chance) {
    // Strace counts the calls of each thread apart: the thread that makes the most of a kind gives its count.
    std::map<std::pair<std::string, int>, std::vector<std::string>> by_thread;
    std::map<std::string, std::vector<std::string>> counts;
    for (const Call& call : clean_run) {
        std::vector<std::string>& files = by_thread[{call.name, call.thread}];
        files.push_back(file_of(call, folder));
        if (files.size() > counts[call.name].size()) counts[call.name] = files;
    }
    std::vector<std::vector<Injection>> by_call;
    for (const auto& [call, files] : counts) {
        std::vector<Injection>& list = by_call.emplace_back(faults_of(call, files));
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

}  // namespace fault_trial
