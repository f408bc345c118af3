#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/services/files.h"

/// What a load found. The player is to be told of the last three.
enum class SaveCondition {
    missing,     ///< nothing was ever saved
    intact,      ///< the last save
    recovered,   ///< the last save was damaged or gone; this is the newest good copy
    lost,        ///< there were only damaged files
    unreadable,  ///< a file that may be good could not be read now; it stays as it is, and nothing is saved over it
};

struct LoadedSave {
    SaveCondition condition = SaveCondition::missing;
    std::optional<std::string> text;
    ReadProblem problem;         ///< why, when `unreadable`
    std::filesystem::path file;  ///< the file that could not be read, when `unreadable`
};

/// Keeps JSON records in files so that no crash, full disk or damaged file loses one. A save is written beside the old
/// one, synced and renamed; the last few are kept as `<name>.1`, `<name>.2`...; a damaged file is set aside as
/// `<name>.damaged-N`, never written over. Only a file that was read whole, or is too long to be a save, is judged: one
/// that cannot be read now may be the newest good save, so a load stops there and the store saves nothing under that
/// name until a load reads it.
/// A plain file stays JSON, with a leading "checksum" member that may be
/// left out by someone who edits it.
class SaveStore {
public:
    static constexpr int copies_kept = 3;

    /// Says whether a text is a record of the kind that the caller keeps under a name.
    using Check = std::function<bool(const std::string& text)>;

    /// Both plain and encoded files are read; `encode` chooses which are written.
    SaveStore(std::filesystem::path folder, bool encode, std::string password);

    /// False, with the earlier saves untouched and `last_error` set, when the disk would not take it or the last load
    /// of the name found it unreadable.
    [[nodiscard]] bool save(const std::string& name, std::string_view text);

    /// The newest good record. Sets damaged files aside on the way.
    LoadedSave load(const std::string& name, const Check& is_record);

    /// What `load` would find, changing nothing on disk.
    LoadedSave inspect(const std::string& name, const Check& is_record) const;
    /// The text that `load` would give, changing nothing on disk.
    std::optional<std::string> peek(const std::string& name, const Check& is_record) const;

    const std::string& last_error() const { return error; }

private:
    /// Walks the copies from the newest, and calls `on_damage` with each one that was read whole and is not a record.
    LoadedSave walk(const std::string& name, const Check& is_record,
                    const std::function<void(const std::filesystem::path&)>& on_damage) const;
    std::filesystem::path file_of(const std::string& name, int age) const;
    std::optional<std::string> decode(const std::string& bytes, const Check& is_record) const;
    void keep_as_copy(const std::string& name) const;
    bool refuse();

    std::filesystem::path folder;
    bool encode;
    std::string password;
    std::string error;
    std::set<std::string> unreadable;  ///< names whose last load stopped at a file that could not be read
};
