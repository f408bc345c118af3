#include "online/account/cloud_record.h"

#include <stdexcept>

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
    if (auto record = read_record(node.json())) return record;
    throw std::runtime_error("the cloud record is damaged");
}

}  // namespace

std::string key_of(const std::string& email) {
    return email.substr(0, email.find('.'));
}

std::string verified_key(Services& services, const std::string& stored_key) {
    const auto& account = services.games().account();
    return account && key_of(account->email) == stored_key && record_path(stored_key).is_valid() ? stored_key : "";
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
        const std::string holder = nodes.get(owner_path(key)).as_text();
        if (!holder.empty() && holder != device) throw std::runtime_error("another device owns the account");
        const std::string marker = nodes.get(marker_path(key)).as_text(alliance);
        nodes.set(record_path(key), DbValue::json(json));
        if (marker != alliance) nodes.set(marker_path(key), marker);
        return true;
    };
    services.database().transact(write, std::move(owner), [answer = std::move(answer)](const Result<bool>& result) {
        answer({result.outcome, result.error});
    });
}

void download(Services& services, const std::string& key, Owner owner, Answer<std::optional<PlayerState>> answer) {
    services.database().get<std::optional<PlayerState>>(record_path(key), record_in, std::move(owner),
                                                        std::move(answer));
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
