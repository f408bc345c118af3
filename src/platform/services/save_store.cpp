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
    const std::string bytes = encode ? std::string(sealed_mark) + seal(text, password) : with_checksum(text);
    const fs::path temporary = folder / (name + ".new");
    if (write_file(temporary, bytes, Durability::synced)) {
        keep_as_copy(name);
        if (std::rename(temporary.c_str(), file_of(name, 0).c_str()) == 0) {
            sync_folder(folder);
            return true;
        }
    }
    error = std::strerror(errno);
    return false;
}

LoadedSave SaveStore::load(const std::string& name, const Check& is_record) {
    bool found_damage = false;
    for (int age = 0; age <= copies_kept; ++age) {
        const fs::path file = file_of(name, age);
        if (!file_exists(file)) continue;
        if (auto text = read_good(file, is_record)) {
            return {age == 0 ? SaveCondition::intact : SaveCondition::recovered, std::move(text)};
        }
        set_aside(name, file);
        found_damage = true;
    }
    return {found_damage ? SaveCondition::lost : SaveCondition::missing};
}

std::optional<std::string> SaveStore::peek(const std::string& name, const Check& is_record) const {
    for (int age = 0; age <= copies_kept; ++age) {
        if (auto text = read_good(file_of(name, age), is_record)) return text;
    }
    return std::nullopt;
}

fs::path SaveStore::file_of(const std::string& name, int age) const {
    return folder / (age == 0 ? name : name + "." + std::to_string(age));
}

std::optional<std::string> SaveStore::read_good(const fs::path& file, const Check& is_record) const {
    const auto bytes = read_file(file);
    if (!bytes) return std::nullopt;
    auto text = bytes->starts_with(sealed_mark) ? unseal(bytes->substr(sealed_mark.size()), password)
                                                : without_checksum(*bytes);
    return text && is_record(*text) ? text : std::nullopt;
}

void SaveStore::set_aside(const std::string& name, const fs::path& file) const {
    fs::path place;
    for (int number = 1; place.empty() || file_exists(place); ++number) {
        place = folder / (name + ".damaged-" + std::to_string(number));
    }
    std::error_code ignored;
    fs::rename(file, place, ignored);
}

// The last save is linked, not moved, so that there is no moment without it.
void SaveStore::keep_as_copy(const std::string& name) const {
    if (!file_exists(file_of(name, 0))) return;
    std::error_code failed;
    for (int age = copies_kept; age > 1; --age) fs::rename(file_of(name, age - 1), file_of(name, age), failed);
    fs::create_hard_link(file_of(name, 0), file_of(name, 1), failed);
    if (failed) fs::copy_file(file_of(name, 0), file_of(name, 1), failed);
}
