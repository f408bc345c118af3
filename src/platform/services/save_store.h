#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// What a load found. The player is to be told of the last two.
enum class SaveCondition {
    missing,    ///< nothing was ever saved
    intact,     ///< the last save
    recovered,  ///< the last save was damaged or gone; this is the newest good copy
    lost,       ///< there were only damaged files
};

struct LoadedSave {
    SaveCondition condition = SaveCondition::missing;
    std::optional<std::string> text;
};

/// Keeps JSON records in files so that no crash, full disk or damaged file loses one. A save is written beside the old
/// one, synced and renamed; the last few are kept as `<name>.1`, `<name>.2`...; a damaged file is set aside as
/// `<name>.damaged-N`, never written over. A plain file stays JSON, with a leading "checksum" member that may be
/// left out by someone who edits it.
class SaveStore {
public:
    static constexpr int copies_kept = 3;

    /// Says whether a text is a record of the kind that the caller keeps under a name.
    using Check = std::function<bool(const std::string& text)>;

    /// Both plain and encoded files are read; `encode` chooses which are written.
    SaveStore(std::filesystem::path folder, bool encode, std::string password);

    /// False, with the earlier saves untouched and `last_error` set, when the disk would not take it.
    [[nodiscard]] bool save(const std::string& name, std::string_view text);

    /// The newest good record. Sets damaged files aside on the way.
    LoadedSave load(const std::string& name, const Check& is_record);

    /// The text that `load` would give, changing nothing on disk.
    std::optional<std::string> peek(const std::string& name, const Check& is_record) const;

    const std::string& last_error() const { return error; }

private:
    std::filesystem::path file_of(const std::string& name, int age) const;
    std::optional<std::string> read_good(const std::filesystem::path& file, const Check& is_record) const;
    void set_aside(const std::string& name, const std::filesystem::path& file) const;
    void keep_as_copy(const std::string& name) const;

    std::filesystem::path folder;
    bool encode;
    std::string password;
    std::string error;
};
