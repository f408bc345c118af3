#include "platform/services/save_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ranges>

#include "platform/services/crypto.h"
#include "platform/services/files.h"

namespace fs = std::filesystem;

namespace {

/// The first seal keeps no length: a torn file of it cannot be told from one that another key sealed.
constexpr std::string_view first_sealed_mark = "Hearthwall sealed 1\n";
/// Followed by the length of the seal in decimal digits and a line's end.
constexpr std::string_view sealed_opening = "Hearthwall sealed 2 ";
constexpr size_t most_length_digits = 9;
constexpr std::string_view checksum_opening = R"({"checksum":")";
constexpr std::string_view checksum_closing = R"(",)";

/// Only an object with members can take one more in front.
std::string with_checksum(std::string_view text) {
    const size_t first_member = text.find_first_not_of(" \t\r\n", 1);
    if (!text.starts_with('{') || first_member == text.npos || text[first_member] != '"') return std::string(text);
    return std::string(checksum_opening).append(digest("save", text)).append(checksum_closing).append(text.substr(1));
}

std::optional<std::string> without_checksum(const std::string& bytes) {
    if (!bytes.starts_with(checksum_opening)) return bytes;
    const size_t end = bytes.find(checksum_closing);
    if (end == bytes.npos) return std::nullopt;
    std::string text = "{" + bytes.substr(end + checksum_closing.size());
    if (with_checksum(text) != bytes) return std::nullopt;
    return text;
}

/// More than a checksum or a seal adds to a record.
constexpr size_t envelope = 1024;  // bytes

/// What one copy was found to be, and its record when it is one.
struct Opening {
    std::optional<Damage> damage;
    std::optional<std::string> text;
};

std::string sealed_file(std::string_view text, std::string_view password) {
    const std::string seal_bytes = seal(text, password);
    return std::string(sealed_opening).append(std::to_string(seal_bytes.size())).append("\n").append(seal_bytes);
}

/// The seal of a file of the second way when it is as long as the file says; nothing when the file is torn.
std::optional<std::string_view> whole_seal(std::string_view bytes) {
    bytes.remove_prefix(sealed_opening.size());
    const size_t line_end = bytes.substr(0, most_length_digits + 1).find('\n');
    if (line_end == 0 || line_end == bytes.npos) return std::nullopt;
    size_t length = 0;
    for (const char digit : bytes.substr(0, line_end)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        length = length * 10 + size_t(digit - '0');
    }
    const std::string_view seal_bytes = bytes.substr(line_end + 1);
    if (seal_bytes.size() != length) return std::nullopt;
    return seal_bytes;
}

Opening open_sealed(std::string_view bytes, std::string_view password, std::optional<std::string>& text) {
    if (bytes.starts_with(first_sealed_mark)) {
        text = unseal(bytes.substr(first_sealed_mark.size()), password);
        return {Damage::unopened};
    }
    const std::optional<std::string_view> seal_bytes = whole_seal(bytes);
    if (!seal_bytes) return {Damage::unfit};
    text = unseal(*seal_bytes, password);
    return {Damage::unsealed};
}

Opening open_copy(const std::string& bytes, const RecordKind& kind, std::string_view password) {
    std::optional<std::string> text;
    // What the copy is, should it not open.
    Opening shut{Damage::unfit};
    if (bytes.starts_with(first_sealed_mark) || bytes.starts_with(sealed_opening)) {
        shut = open_sealed(bytes, password, text);
    } else {
        text = without_checksum(bytes);
    }
    if (!text) return shut;
    if (text->size() > kind.longest) return {Damage::too_large};
    if (!kind.is_record(*text)) return {Damage::unfit};
    return {.text = std::move(text)};
}

}  // namespace

std::string LoadedSave::why_withheld() const {
    if (condition == SaveCondition::other_key) return "it is sealed with a key other than this device's";
    if (condition == SaveCondition::cannot_open)
        return "this device's key does not open it: it is torn, or sealed with another key";
    return problem.why();
}

SaveStore::SaveStore(fs::path folder, bool encode, std::string password)
    : folder(std::move(folder)), encode(encode), password(std::move(password)) {}

bool SaveStore::save(const std::string& name, std::string_view text) {
    if (withheld.contains(name)) {
        error = "the last save could not be opened, and is not to be written over";
        return false;
    }
    const std::string bytes = encode ? sealed_file(text, password) : with_checksum(text);
    if (replace_file(file_of(name, 0), bytes, Durability::synced, [&] { keep_as_copy(name); })) return true;
    error = std::strerror(errno);
    return false;
}

LoadedSave SaveStore::load(const std::string& name, const RecordKind& kind) {
    const LoadedSave loaded = walk(name, kind);
    if (loaded.withheld()) {
        withheld.insert(name);
        return loaded;
    }
    withheld.erase(name);
    for (const DamagedCopy& copy : loaded.damaged) move_aside(copy.file, file_of(name, 0).string() + ".damaged-");
    return loaded;
}

LoadedSave SaveStore::inspect(const std::string& name, const RecordKind& kind) const {
    return walk(name, kind);
}

std::optional<std::string> SaveStore::peek(const std::string& name, const RecordKind& kind) const {
    return inspect(name, kind).text;
}

std::optional<std::string> SaveStore::peek(const std::string& name, const Check& is_record) const {
    return peek(name, RecordKind{.is_record = is_record});
}

LoadedSave SaveStore::walk(const std::string& name, const RecordKind& kind) const {
    LoadedSave found;
    for (int age = 0; age <= copies_kept; ++age) {
        const fs::path file = file_of(name, age);
        const FileRead read = read_whole_file(file, kind.longest + envelope);
        if (read.problem.fault == ReadFault::missing) continue;
        // A file too long to be a record is judged by its length alone.
        Opening opened{Damage::too_large};
        if (read.bytes) {
            opened = open_copy(*read.bytes, kind, password);
        } else if (read.problem.fault != ReadFault::too_large) {
            return {.condition = SaveCondition::unreadable, .problem = read.problem, .file = file};
        }
        if (opened.text) {
            found.condition = age == 0 ? SaveCondition::intact : SaveCondition::recovered;
            found.text = std::move(opened.text);
            return found;
        }
        found.damaged.push_back({file, *opened.damage});
    }
    if (found.damaged_by(Damage::unsealed))
        return {.condition = SaveCondition::other_key, .file = found.damaged[0].file};
    if (found.damaged_by(Damage::unopened))
        return {.condition = SaveCondition::cannot_open, .file = found.damaged[0].file};
    found.condition = found.damaged.empty() ? SaveCondition::missing : SaveCondition::lost;
    return found;
}

std::vector<fs::path> SaveStore::copies(const std::string& name) const {
    std::vector<fs::path> found;
    for (int age = 0; age <= copies_kept; ++age) {
        // A status that cannot be had is no proof that the copy is not there: moving it will tell.
        std::error_code unknown;
        if (fs::symlink_status(file_of(name, age), unknown).type() != fs::file_type::not_found)
            found.push_back(file_of(name, age));
    }
    return found;
}

std::optional<std::vector<fs::path>> SaveStore::set_aside(const std::string& name) {
    std::vector<std::pair<fs::path, fs::path>> moved;  // from, to
    for (const fs::path& file : copies(name)) {
        if (const std::optional<fs::path> place = move_aside(file, file.string() + ".set-aside-")) {
            moved.emplace_back(file, *place);
            continue;
        }
        failure = {.file = file, .error = errno};
        error = file.string() + " could not be set aside: " + std::strerror(failure.error);
        // The name each came from is free, since nothing else writes in the folder while the game holds it.
        for (const auto& [from, to] : moved | std::views::reverse) {
            if (!move_to_free_name(to, from)) failure.left_aside.insert(failure.left_aside.begin(), to);
        }
        if (failure.left_aside.empty()) {
            error += "; the copies moved before it were put back";
        } else {
            for (const fs::path& place : failure.left_aside) error += "; " + place.string() + " could not be put back";
        }
        return std::nullopt;
    }
    withheld.erase(name);
    std::vector<fs::path> places;
    for (const auto& [from, to] : moved) places.push_back(to);
    return places;
}

fs::path SaveStore::file_of(const std::string& name, int age) const {
    return folder / (age == 0 ? name : name + "." + std::to_string(age));
}

// The last save is linked, not moved, so that there is no moment without it.
void SaveStore::keep_as_copy(const std::string& name) const {
    std::error_code failed;
    if (!fs::exists(fs::symlink_status(file_of(name, 0), failed))) return;
    for (int age = copies_kept; age > 1; --age) fs::rename(file_of(name, age - 1), file_of(name, age), failed);
    fs::create_hard_link(file_of(name, 0), file_of(name, 1), failed);
    if (failed) fs::copy_file(file_of(name, 0), file_of(name, 1), failed);
}
