#include "platform/services/save_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/services/crypto.h"
#include "platform/services/files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view sealed_mark = "Hearthwall sealed 1\n";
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

Opening open_copy(const std::string& bytes, const RecordKind& kind, std::string_view password) {
    const bool sealed = bytes.starts_with(sealed_mark);
    std::optional<std::string> text =
        sealed ? unseal(std::string_view(bytes).substr(sealed_mark.size()), password) : without_checksum(bytes);
    if (!text) return {sealed ? Damage::unsealed : Damage::unfit};
    if (text->size() > kind.longest) return {Damage::too_large};
    if (!kind.is_record(*text)) return {Damage::unfit};
    return {.text = std::move(text)};
}

}  // namespace

std::string LoadedSave::why_withheld() const {
    return condition == SaveCondition::other_key ? "it is sealed with a key other than this device's" : problem.why();
}

SaveStore::SaveStore(fs::path folder, bool encode, std::string password)
    : folder(std::move(folder)), encode(encode), password(std::move(password)) {}

bool SaveStore::save(const std::string& name, std::string_view text) {
    if (withheld.contains(name)) {
        error = "the last save could not be opened, and is not to be written over";
        return false;
    }
    const std::string bytes = encode ? std::string(sealed_mark) + seal(text, password) : with_checksum(text);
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
    found.condition = found.damaged.empty() ? SaveCondition::missing : SaveCondition::lost;
    return found;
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
