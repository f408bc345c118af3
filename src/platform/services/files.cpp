#include "platform/services/files.h"
#include "platform/services/start_up_stop.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

namespace {

/// A signal may cut a call short; this many in a row is a fault of its own.
constexpr int interrupted_tries = 100;
constexpr int most_set_aside = 10000;

FileFaults faults;

/// Runs a call that gives -1 and `errno` on failure, after the test's faults, and again when a signal cut it short.
template <class Call>
auto retried(FileCall call, const fs::path& file, Call&& run) -> decltype(run()) {
    for (int tries = 1;; ++tries) {
        const int fault = faults ? faults(call, file) : 0;
        decltype(run()) result = -1;
        if (fault == ends_early && call == FileCall::read) {
            result = 0;
        } else if (fault > 0) {
            errno = fault;
        } else {
            result = run();
        }
        if (result >= 0 || errno != EINTR || tries == interrupted_tries) return result;
    }
}

int open_file(const fs::path& file, int flags, mode_t mode = 0) {
    return retried(FileCall::open, file, [&] { return open(file.c_str(), flags, mode); });
}

int sync_file(int number, const fs::path& file) {
    return retried(FileCall::sync, file, [&] { return fsync(number); });
}

int open_folder(const fs::path& folder) {
    return open_file(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int make_and_open_folder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const int number = open_folder(folder);
    if (number >= 0) return number;
    const std::string why = error ? error.message() : std::strerror(errno);
    throw StartUpStop("cannot use the data folder " + folder.string() + ": " + why,
                      "데이터 폴더 " + folder.string() + "을(를) 쓸 수 없습니다: " + why);
}

bool write_all(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

FileRead refused(ReadFault fault, int error = 0) {
    return {.problem = {fault, error}};
}

/// A link that leads nowhere now is not taken for no file: what it led to may come back.
FileRead refused_by_system(int error, const fs::path& file) {
    struct stat facts {};
    if (error == ENOENT) return refused(lstat(file.c_str(), &facts) == 0 ? ReadFault::dead_link : ReadFault::missing);
    if (error == EACCES || error == EPERM) return refused(ReadFault::denied, error);
    return refused(ReadFault::failed, error);
}

}  // namespace

bool move_to_free_name(const fs::path& file, const fs::path& place) {
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, place.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // The file system cannot promise not to replace: look first.
    std::error_code unknown;
    const fs::file_type there = fs::symlink_status(place, unknown).type();
    if (there != fs::file_type::not_found) {
        errno = there == fs::file_type::none ? unknown.value() : EEXIST;
        return false;
    }
    return std::rename(file.c_str(), place.c_str()) == 0;
}

std::optional<fs::path> move_aside(const fs::path& file, const std::string& stem) {
    for (int number = 1; number <= most_set_aside; ++number) {
        const std::string place = stem + std::to_string(number);
        if (move_to_free_name(file, place)) return place;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

namespace {

/// Removes whatever has a name without looking through it: a link goes, not what it leads to. An empty folder goes
/// too; one with something in it is only moved aside.
void clear_the_way(const fs::path& file) {
    if (unlink(file.c_str()) == 0 || errno == ENOENT) return;
    if (errno != EISDIR && errno != EPERM) return;
    if (rmdir(file.c_str()) == 0) return;
    if (errno == ENOTEMPTY || errno == EEXIST) move_aside(file, file.string() + ".stale-");
}

}  // namespace

Descriptor::~Descriptor() {
    if (is_open()) close(number);
}

// The folder itself is locked, which also works on a disk that takes no writes.
FolderLock::FolderLock(const fs::path& folder) : held(make_and_open_folder(folder)) {
    if (flock(held.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartUpStop("another game is already running in " + folder.string(),
                          folder.string() + "에서 이미 다른 게임이 실행 중입니다.");
    }
}

std::string ReadProblem::why() const {
    switch (fault) {
        case ReadFault::none: return "it was read";
        case ReadFault::missing: return "it does not exist";
        case ReadFault::dead_link: return "it is a link to something that is not there";
        case ReadFault::not_a_file: return "it is not a regular file";
        case ReadFault::too_large: return "it is too large";
        case ReadFault::cut_short: return "it could not be read to its end";
        case ReadFault::denied:
        case ReadFault::failed: return std::strerror(error);
    }
    return "";
}

std::string ReadProblem::why_in_korean() const {
    switch (fault) {
        case ReadFault::none: return "읽었습니다";
        case ReadFault::missing: return "파일이 없습니다";
        case ReadFault::dead_link: return "지금은 없는 곳을 가리키는 링크입니다";
        case ReadFault::not_a_file: return "일반 파일이 아닙니다";
        case ReadFault::too_large: return "파일이 너무 큽니다";
        case ReadFault::cut_short: return "끝까지 읽지 못했습니다";
        case ReadFault::denied: return std::string("읽을 권한이 없습니다: ") + std::strerror(error);
        case ReadFault::failed: return std::string("디스크 오류: ") + std::strerror(error);
    }
    return "";
}

FileRead read_whole_file(const fs::path& file, size_t largest) {
    // Opened without waiting, so that a pipe in the file's place cannot hold the game up.
    const Descriptor in(open_file(file, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!in.is_open()) return refused_by_system(errno, file);
    struct stat facts {};
    if (fstat(in.get(), &facts) != 0) return refused_by_system(errno, file);
    if (!S_ISREG(facts.st_mode)) return refused(ReadFault::not_a_file);
    const auto length = static_cast<size_t>(facts.st_size);
    if (length > largest) return refused(ReadFault::too_large);

    // One byte more than the length, to see that the file ends there.
    std::string bytes(length + 1, '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count =
            retried(FileCall::read, file, [&] { return read(in.get(), bytes.data() + filled, bytes.size() - filled); });
        if (count < 0) return refused_by_system(errno, file);
        if (count == 0) break;
        filled += count;
    }
    if (filled != length) return refused(ReadFault::cut_short);
    bytes.resize(length);
    return {.bytes = std::move(bytes)};
}

std::optional<std::string> read_file(const fs::path& file) {
    return read_whole_file(file).bytes;
}

bool write_file(const fs::path& file, std::string_view bytes, Durability durability) {
    clear_the_way(file);
    const Descriptor out(open_file(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!out.is_open()) return false;
    if (write_all(out.get(), bytes) && (durability == Durability::cached || sync_file(out.get(), file) == 0)) {
        return true;
    }
    const int reason = errno;
    unlink(file.c_str());
    errno = reason;
    return false;
}

bool replace_file(const fs::path& file, std::string_view bytes, Durability durability,
                  const std::function<void()>& before_rename) {
    const fs::path temporary = fs::path(file) += ".new";
    if (!write_file(temporary, bytes, durability)) return false;
    if (before_rename) before_rename();
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        const int reason = errno;
        unlink(temporary.c_str());
        errno = reason;
        return false;
    }
    const fs::path folder = file.parent_path();
    return durability == Durability::cached || sync_folder(folder.empty() ? "." : folder);
}

bool sync_folder(const fs::path& folder) {
    const Descriptor opened(open_folder(folder));
    if (!opened.is_open()) return false;
    // A file system that cannot sync a folder says so, and has nothing to sync.
    return sync_file(opened.get(), folder) == 0 || errno == EINVAL;
}

ScopedFileFaults::ScopedFileFaults(FileFaults given) : before(std::exchange(faults, std::move(given))) {}

ScopedFileFaults::~ScopedFileFaults() {
    faults = std::move(before);
}
