#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Owns a file descriptor or a socket.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return number; }
    bool is_open() const { return number >= 0; }

private:
    int number;
};

/// Keeps a second game out of a data folder, which it makes if need be. Throws `std::runtime_error` when the folder is
/// taken. The system lifts the lock when the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);

private:
    Descriptor held;
};

enum class Durability { cached, synced };

bool file_exists(const std::filesystem::path& file);
std::optional<std::string> read_file(const std::filesystem::path& file);

/// Writes a file that only its owner can read. False, with `errno` set and the file removed, if not all of it fitted.
bool write_file(const std::filesystem::path& file, std::string_view bytes, Durability durability);

/// Writes beside the file and renames, so that a reader finds either all of the old bytes or all of the new.
bool replace_file(const std::filesystem::path& file, std::string_view bytes, Durability durability);

/// Makes the renames in a folder survive a power cut.
void sync_folder(const std::filesystem::path& folder);
