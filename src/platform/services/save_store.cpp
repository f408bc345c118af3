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

}  // namespace

SaveStore::SaveStore(fs::path folder, bool encode, std::string password)
    : folder(std::move(folder)), encode(encode), password(std::move(password)) {}

bool SaveStore::save(const std::string& name, std::string_view text) {
    if (unreadable.contains(name)) {
        error = "the last save could not be read, and is not to be written over";
        return false;
    }
    const std::string bytes = encode ? std::string(sealed_mark) + seal(text, password) : with_checksum(text);
    const fs::path temporary = folder / (name + ".new");
    if (!write_file(temporary, bytes, Durability::synced)) return refuse();
    keep_as_copy(name);
    if (std::rename(temporary.c_str(), file_of(name, 0).c_str()) != 0 || !sync_folder(folder)) return refuse();
    return true;
}

bool SaveStore::refuse() {
    error = std::strerror(errno);
    return false;
}

LoadedSave SaveStore::load(const std::string& name, const Check& is_record) {
    LoadedSave loaded =
        walk(name, is_record, [&](const fs::path& file) { move_aside(file, file_of(name, 0).string() + ".damaged-"); });
    if (loaded.condition == SaveCondition::unreadable) {
        unreadable.insert(name);
    } else {
        unreadable.erase(name);
    }
    return loaded;
}

LoadedSave SaveStore::inspect(const std::string& name, const Check& is_record) const {
    return walk(name, is_record, [](const fs::path&) {});
}

std::optional<std::string> SaveStore::peek(const std::string& name, const Check& is_record) const {
    return inspect(name, is_record).text;
}

LoadedSave SaveStore::walk(const std::string& name, const Check& is_record,
                           const std::function<void(const fs::path&)>& on_damage) const {
    bool found_damage = false;
    for (int age = 0; age <= copies_kept; ++age) {
        const fs::path file = file_of(name, age);
        FileRead read = read_whole_file(file);
        if (read.problem.fault == ReadFault::missing) continue;
        // No save of the game comes near the largest file read, so its length alone shows the damage.
        const bool damaged = read.problem.fault == ReadFault::too_large;
        if (!read.bytes && !damaged)
            return {.condition = SaveCondition::unreadable, .problem = read.problem, .file = file};
        if (auto text = damaged ? std::nullopt : decode(*read.bytes, is_record)) {
            return {.condition = age == 0 ? SaveCondition::intact : SaveCondition::recovered, .text = std::move(text)};
        }
        on_damage(file);
        found_damage = true;
    }
    return {.condition = found_damage ? SaveCondition::lost : SaveCondition::missing};
}

fs::path SaveStore::file_of(const std::string& name, int age) const {
    return folder / (age == 0 ? name : name + "." + std::to_string(age));
}

std::optional<std::string> SaveStore::decode(const std::string& bytes, const Check& is_record) const {
    auto text = bytes.starts_with(sealed_mark) ? unseal(std::string_view(bytes).substr(sealed_mark.size()), password)
                                               : without_checksum(bytes);
    return text && is_record(*text) ? text : std::nullopt;
}

// The last save is linked, not moved, so that there is no moment without it.
void SaveStore::keep_as_copy(const std::string& name) const {
    std::error_code failed;
    if (!fs::exists(fs::symlink_status(file_of(name, 0), failed))) return;
    for (int age = copies_kept; age > 1; --age) fs::rename(file_of(name, age - 1), file_of(name, age), failed);
    fs::create_hard_link(file_of(name, 0), file_of(name, 1), failed);
    if (failed) fs::copy_file(file_of(name, 0), file_of(name, 1), failed);
}
