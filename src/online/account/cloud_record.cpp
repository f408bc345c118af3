#include "online/account/cloud_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "core/row_limits.h"
#include "core/save_record.h"
#include "platform/services/database.h"
#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/games_service.h"
#include "platform/services/services.h"
#include "platform/services/warn_once.h"
#include "platform/text/utf8.h"

namespace cloud {
namespace {

constexpr int bucket_length = 3;

std::filesystem::path link_file(Services& services) {
    return services.data_folder() / "cloud-link";
}

/// Whether the node holds nothing but what is written there before any game is saved: the device lock that the game
/// takes at its first start, and the marker that an alliance's officers write.
bool holds_no_game(const Snapshot& node) {
    if (!node.exists()) return true;
    if (!node.has_children()) return false;
    return std::ranges::all_of(node.children(), [](const Snapshot& field) {
        return field.key() == owner_field || field.key() == marker_field;
    });
}

/// Says once, by its place, that the cloud save there is none that the game reads, and what becomes of it.
void note_damaged(const DbPath& place) {
    warn_once("cloud:damaged:" + place.text(),
              fmt::format("The cloud save at {} is not a record that the game reads; it was left as it is, until the "
                          "player saves this game to the cloud in its place",
                          place.text()));
}

std::optional<PlayerState> record_in(const Snapshot& node, const DbPath& place) {
    if (node.is_whole() && holds_no_game(node)) return std::nullopt;
    // A game that saved no round yet has nothing worth bringing back.
    if (node.child("Sround").as_double(1) < 1) return std::nullopt;
    const std::string text = node.json();
    if (!node.is_whole() || text.size() > longest_record) throw std::runtime_error(std::string(record_too_large));
    if (auto record = read_record(text)) return record;
    note_damaged(place);
    throw std::runtime_error(std::string(record_damaged));
}

std::string_view key_in(std::string_view email) {
    return email.substr(0, email.find('.'));
}

bool is_account_of(Services& services, const std::string& key) {
    const auto& account = services.games().account();
    return account && key_in(account->email) == key;
}

}  // namespace

std::string key_of(const std::string& email) {
    return std::string(key_in(email));
}

std::string verified_key(Services& services, const std::string& stored_key) {
    return is_account_of(services, stored_key) && record_path(stored_key).is_valid() ? stored_key : "";
}

bool still_verified(Services& services, const std::string& stored_key, const std::string& key) {
    // The path that a key makes does not change, so it was valid when the key was verified before.
    return !key.empty() && stored_key == key && is_account_of(services, key);
}

DbPath record_path(const std::string& key) {
    return {"Userss", utf8::length(key) < bucket_length ? "" : utf8::first(key, bucket_length), key};
}

DbPath owner_path(const std::string& key) {
    return record_path(key).child(owner_field);
}

DbPath marker_path(const std::string& key) {
    return record_path(key).child(marker_field);
}

bool stands_in_the_way(const Snapshot& record) {
    return !record.is_whole() || (record.exists() && !record.has_children());
}

void upload(Services& services, const std::string& key, PlayerState record, Owner owner, Answer<> answer) {
    record.Hororos = services.device().owner_mark;
    const auto write = [key, device = record.Hororos, alliance = record.Aliance_me,
                        json = write_record(record)](Transaction& nodes) {
        const std::string holder = nodes.get(owner_path(key), row_limits::cloud_save).as_text();
        if (!holder.empty() && holder != device) throw std::runtime_error("another device owns the account");
        const std::string marker = nodes.get(marker_path(key), row_limits::cloud_save).as_text(alliance);
        nodes.set(record_path(key), DbValue::json(json));
        if (marker != alliance) nodes.set(marker_path(key), marker);
        return true;
    };
    services.database().transact(write, std::move(owner), [answer = std::move(answer)](const Result<bool>& result) {
        answer({result.outcome, result.error});
    });
}

void download(Services& services, const std::string& key, Owner owner, Answer<std::optional<PlayerState>> answer) {
    const DbPath place = record_path(key);
    const auto digest = [place](const Snapshot& node) { return record_in(node, place); };
    // A row that is no JSON at all faults the read before the digest sees it.
    const auto told = [place, answer = std::move(answer)](const Result<std::optional<PlayerState>>& found) {
        if (found.error != damaged_node) return answer(found);
        note_damaged(place);
        answer({.outcome = found.outcome, .error = std::string(record_damaged)});
    };
    services.database().get<std::optional<PlayerState>>(place, row_limits::cloud_save, digest, std::move(owner), told);
}

bool is_linked(Services& services, const std::string& key) {
    return !key.empty() && read_file(link_file(services)) == key;
}

void link(Services& services, const std::string& key) {
    replace_file(link_file(services), key, Durability::cached);
}

void unlink(Services& services) {
    std::error_code ignored;
    if (std::filesystem::remove(link_file(services), ignored)) sync_folder(services.data_folder());
}

}  // namespace cloud
