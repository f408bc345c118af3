#pragma once

#include <filesystem>
#include <functional>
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

/// Why a file was not read whole. Such a file may read well another time, so it is to be left where it is: only one
/// that is too large is known to be none of the game's.
enum class ReadFault {
    none,
    missing,     ///< nothing has that name
    dead_link,   ///< a link stands there, and what it leads to is not there now, as on a disk that is away
    denied,      ///< the game's user may not read it
    not_a_file,  ///< a folder, a device, a pipe or a socket stands in its place
    too_large,   ///< longer than any file that the game writes there
    cut_short,   ///< the reads ended before the length that the system gives it
    failed,      ///< the disk or the system reported an error
};

struct ReadProblem {
    ReadFault fault = ReadFault::none;
    int error = 0;  ///< the system's error number behind `denied` and `failed`

    /// The same in Korean, for the player.
    std::string why_in_korean() const;
    /// A few words in English, for the log and the line at launch.
    std::string why() const;
};

struct FileRead {
    std::optional<std::string> bytes;  ///< all of the file, or nothing
    ReadProblem problem;
};

/// No file that the game keeps in its data folder comes near this.
constexpr size_t largest_file = 16 << 20;  // bytes

/// Reads a regular file whole. Anything else in its place is reported, never waited on, and a file is never given in
/// part. A link is followed, so that a player may keep the files elsewhere.
FileRead read_whole_file(const std::filesystem::path& file, size_t largest = largest_file);
/// The bytes of `read_whole_file`.
std::optional<std::string> read_file(const std::filesystem::path& file);

/// Makes a file afresh that only its owner can read: whatever stood at its name is removed first, and a link there is
/// never followed. A folder with something in it is set aside as `<file>.stale-N`. False, with `errno` set and the
/// file removed, if not all of it fitted.
bool write_file(const std::filesystem::path& file, std::string_view bytes, Durability durability);

/// Writes beside the file and renames, so that a reader finds either all of the old bytes or all of the new.
/// `before_rename` runs once the new bytes are all written, and not if they are not. False, with `errno` set and
/// nothing left beside the file, if the file was not replaced.
bool replace_file(const std::filesystem::path& file, std::string_view bytes, Durability durability,
                  const std::function<void()>& before_rename = {});

/// Renames a file to `place` if nothing stands there. False, with `errno` set (`EEXIST` when something does), if it
/// was not moved.
bool move_to_free_name(const std::filesystem::path& file, const std::filesystem::path& place);

/// Renames a file to the first free `<stem>1`, `<stem>2`..., never over anything that stands there, and gives that
/// name. Nothing, with `errno` set, if it could not be moved.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file, const std::string& stem);

/// Makes the renames in a folder survive a power cut. False, with `errno` set, if the system could not promise it.
bool sync_folder(const std::filesystem::path& folder);

/// The calls of this layer that a test can make fail, as a failing disk or the folder's rights would. A test run as
/// root needs this to be refused a file, since the file's rights do not stop root.
enum class FileCall { open, read, sync };
/// Answers 0 to let a call run, an error number to fail it with, or `ends_early` to make a read find the end.
using FileFaults = std::function<int(FileCall call, const std::filesystem::path& file)>;
constexpr int ends_early = -1;
/// For tests: while this lives, every call asks `faults` first. What was in place before comes back when it goes, so
/// that a test that stops early leaves no faults behind for the next.
class ScopedFileFaults {
public:
    explicit ScopedFileFaults(FileFaults faults);
    ScopedFileFaults(const ScopedFileFaults&) = delete;
    ScopedFileFaults& operator=(const ScopedFileFaults&) = delete;
    ~ScopedFileFaults();

private:
    FileFaults before;
};
