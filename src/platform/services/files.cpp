#include "platform/services/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

int open_folder(const fs::path& folder) {
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int make_and_open_folder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const int number = open_folder(folder);
    if (number >= 0) return number;
    throw std::runtime_error("cannot use the data folder " + folder.string() + ": " +
                             (error ? error.message() : std::strerror(errno)));
}

bool write_all(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

Descriptor::~Descriptor() {
    if (is_open()) close(number);
}

// The folder itself is locked, which also works on a disk that takes no writes.
FolderLock::FolderLock(const fs::path& folder) : held(make_and_open_folder(folder)) {
    if (flock(held.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another game is already running in " + folder.string());
    }
}

bool file_exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<std::string> read_file(const fs::path& file) {
    const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.is_open()) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block;
    while (true) {
        const ssize_t count = read(in.get(), block.data(), block.size());
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block.data(), count);
    }
}

bool write_file(const fs::path& file, std::string_view bytes, Durability durability) {
    const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!out.is_open()) return false;
    if (write_all(out.get(), bytes) && (durability == Durability::cached || fsync(out.get()) == 0)) return true;
    const int reason = errno;
    unlink(file.c_str());
    errno = reason;
    return false;
}

bool replace_file(const fs::path& file, std::string_view bytes, Durability durability) {
    const fs::path temporary = fs::path(file) += ".new";
    if (!write_file(temporary, bytes, durability) || rename(temporary.c_str(), file.c_str()) != 0) return false;
    if (durability == Durability::synced) sync_folder(file.parent_path());
    return true;
}

void sync_folder(const fs::path& folder) {
    const Descriptor opened(open_folder(folder));
    if (opened.is_open()) fsync(opened.get());
}
