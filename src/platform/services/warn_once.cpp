#include "platform/services/warn_once.h"

#include <spdlog/spdlog.h>

#include <mutex>
#include <unordered_set>

#include "platform/text/utf8.h"

namespace {

constexpr int longest_line = 400;  // characters
/// Past this many causes a run tells no more, so that what is kept stays bounded whatever the rows hold.
constexpr size_t most_causes = 1024;
constexpr size_t longest_cause = 512;  // bytes

}  // namespace

void warn_once(const std::string& cause, std::string_view line) {
    static std::mutex lock;
    static std::unordered_set<std::string> told;
    {
        const std::scoped_lock held(lock);
        if (told.size() > most_causes || !told.insert(cause.substr(0, longest_cause)).second) return;
        if (told.size() > most_causes) return spdlog::warn("More refusals are met, which are not logged");
    }
    warn_plainly(line);
}

void warn_plainly(std::string_view line) {
    spdlog::warn("{}", utf8::plain(line, longest_line));
}
