#include "online/account/cloud_record.h"

#include <stdexcept>
#include <string_view>

#include "core/row_limits.h"
#include "core/save_record.h"
#include "platform/services/database.h"
#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/games_service.h"
#include "platform/services/services.h"
#include "platform/text/utf8.h"

namespace cloud {
namespace {

constexpr int bucket_length = 3;

std::filesystem::path link_file(Services& services) {
    return services.data_folder() / "cloud-link";
}

std::optional<PlayerState> record_in(const Snapshot& node) {
    const Snapshot round = node.child("Sround");
    if (!round.exists() || round.as_double(1) < 1) return std::nullopt;
    const std::string text = node.json();
    if (!node.is_whole() || text.size() > longest_record) throw std::runtime_error(std::string(record_too_large));
    if (auto record = read_record(text)) return record;
    throw std::runtime_error("the cloud record is damaged");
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
    return record_path(key).child("SHororos");
}

DbPath marker_path(const std::string& key) {
    return record_path(key).child("SAliance_me");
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
    services.database().get<std::optional<PlayerState>>(record_path(key), row_limits::cloud_save, record_in,
                                                        std::move(owner), std::move(answer));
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
