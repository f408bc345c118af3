#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

/// Makes a file that the system itself refuses to rename or remove, even for root, until this goes. `held` is false
/// where the file system or the user may not mark files so.
class ImmovableFile {
public:
    explicit ImmovableFile(std::filesystem::path file) : file(std::move(file)) { held = mark(true); }
    ImmovableFile(const ImmovableFile&) = delete;
    ImmovableFile& operator=(const ImmovableFile&) = delete;
    ~ImmovableFile() {
        if (held) mark(false);
    }

    bool held = false;

private:
    bool mark(bool immovable) const {
        const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) return false;
        int flags = 0;
        bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immovable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        close(descriptor);
        return done;
    }

    std::filesystem::path file;
};
