#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/files.h"

/// What a load found. The player is to be told of the last four.
enum class SaveCondition {
    missing,     ///< nothing was ever saved
    intact,      ///< the last save
    recovered,   ///< the last save was damaged or gone; this is the newest good copy
    lost,        ///< there were only damaged files
    unreadable,  ///< a file that may be good could not be read now; it stays as it is, and nothing is saved over it
    other_key,   ///< no copy opens with this device's key, which is then the fault: all stay, and nothing is saved
    /// No copy opens, and the files cannot tell whether they are torn or sealed with another key: all stay, and
    /// nothing is saved, as for `other_key`.
    cannot_open,
};

/// Why a copy was judged damaged.
enum class Damage {
    too_large,  ///< longer than any record of its kind
    unsealed,   ///< sealed, whole, and this device's key does not open it, while another copy opens
    unfit,      ///< not a record of its kind, its checksum does not hold, or a seal that is not as long as it says
    /// Sealed in the first way, which keeps no length, and this device's key does not open it, while another copy
    /// opens. It may be torn or sealed with another key.
    unopened,
};

struct DamagedCopy {
    std::filesystem::path file;
    Damage why = Damage::unfit;

    bool operator==(const DamagedCopy&) const = default;
};

struct LoadedSave {
    SaveCondition condition = SaveCondition::missing;
    std::optional<std::string> text;
    ReadProblem problem;         ///< why, when `unreadable`
    std::filesystem::path file;  ///< the file that could not be read, when `unreadable`; the newest, when `other_key`
    /// The copies newer than the one loaded, or all when none was, that `load` set aside or would set aside; none when
    /// withheld, since then every file stays.
    std::vector<DamagedCopy> damaged;

    /// The files stay as they are and nothing is saved under the name until a load finds otherwise.
    bool withheld() const { return condition == SaveCondition::unreadable || sealed_shut(); }
    /// No copy opens with this device's key. The player may put the key back, or begin anew with every copy set aside.
    bool sealed_shut() const {
        return condition == SaveCondition::other_key || condition == SaveCondition::cannot_open;
    }
    /// A few words in English, for the log, when `withheld`.
    std::string why_withheld() const;
    bool damaged_by(Damage why) const {
        return std::ranges::any_of(damaged, [why](const DamagedCopy& copy) { return copy.why == why; });
    }
};

/// Why `set_aside` did not set the copies aside.
struct SetAsideFailure {
    std::filesystem::path file;  ///< the copy that would not move
    int error = 0;               ///< the system's error number
    /// Copies moved before it that would not go back to their names, where each now is. None, nearly always.
    std::vector<std::filesystem::path> left_aside;
};

/// What a caller keeps under a name.
struct RecordKind {
    std::function<bool(const std::string& text)> is_record;
    size_t longest = largest_file;  ///< bytes: no record of the kind is longer
};

/// Keeps JSON records in files so that no crash, full disk or damaged file loses one. A save is written beside the old
/// one, synced and renamed; the last few are kept as `<name>.1`, `<name>.2`...; a damaged file is set aside as
/// `<name>.damaged-N`, never written over. Only a file that was read whole, or is too long to be a save, is judged: one
/// that cannot be read now may be the newest good save, so a load stops there and the store saves nothing under that
/// name until a load reads it. An encoded copy that this device's key does not open is damaged only where another copy
/// opens: where none does, the key is at fault, not the files, and all of them are withheld in the same way.
/// An encoded file says how long its seal is, so that a torn one is told from one that another key sealed; one sealed
/// before it did so cannot tell them apart, and where none opens they are withheld as `cannot_open`.
/// A plain file stays JSON, with a leading "checksum" member that may be left out by someone who edits it.
class SaveStore {
public:
    static constexpr int copies_kept = 3;

    /// Says whether a text is a record of any length.
    using Check = std::function<bool(const std::string& text)>;

    /// Both plain and encoded files are read; `encode` chooses which are written.
    SaveStore(std::filesystem::path folder, bool encode, std::string password);

    /// False, with the earlier saves untouched and `last_error` set, when the disk would not take it or the last load
    /// of the name withheld it.
    [[nodiscard]] bool save(const std::string& name, std::string_view text);

    /// The newest good record. Sets damaged files aside on the way, once a copy opens or none is left that might.
    LoadedSave load(const std::string& name, const RecordKind& kind);

    /// What `load` would find, changing nothing on disk.
    LoadedSave inspect(const std::string& name, const RecordKind& kind) const;
    /// The text that `load` would give, changing nothing on disk.
    std::optional<std::string> peek(const std::string& name, const RecordKind& kind) const;
    /// As above, for records of any length up to the largest file.
    std::optional<std::string> peek(const std::string& name, const Check& is_record) const;

    /// Moves every copy kept under the name aside, as `<file>.set-aside-N`, so that a new game may begin while they
    /// are all kept: all of them or none. The names they were given, or nothing, with `last_error` and
    /// `set_aside_failure` set, when one would not move; those moved before it are then moved back.
    std::optional<std::vector<std::filesystem::path>> set_aside(const std::string& name);
    /// The copies that `set_aside` would move, newest first: those that are there, and any that the system cannot
    /// say is not.
    std::vector<std::filesystem::path> copies(const std::string& name) const;

    const std::string& last_error() const { return error; }
    /// Why the last `set_aside` that failed did.
    const SetAsideFailure& set_aside_failure() const { return failure; }

private:
    /// Judges the copies from the newest, and stops at the first that opens or cannot be read now.
    LoadedSave walk(const std::string& name, const RecordKind& kind) const;
    std::filesystem::path file_of(const std::string& name, int age) const;
    void keep_as_copy(const std::string& name) const;

    std::filesystem::path folder;
    bool encode;
    std::string password;
    std::string error;
    SetAsideFailure failure;
    std::set<std::string> withheld;  ///< names whose last load withheld them
};
