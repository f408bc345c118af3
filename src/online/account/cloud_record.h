#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/player_state.h"
#include "platform/services/answer.h"
#include "platform/services/database/path.h"
#include "platform/services/database/snapshot.h"

class Services;

/// The player key, and the copy of the save record that lies under it in the database.
namespace cloud {

/// An account's address up to its first full stop.
std::string key_of(const std::string& email);

/// `stored_key` if it is the signed-in account's own and long enough to have a bucket; otherwise empty.
std::string verified_key(Services& services, const std::string& stored_key);

/// Whether `verified_key(services, stored_key)` still gives `key`, which it gave before. It makes no string, for a
/// check that runs every few seconds.
bool still_verified(Services& services, const std::string& stored_key, const std::string& key);

/// The fields of the record that others than its upload write: the device that owns the account, and the alliance.
inline constexpr const char* owner_field = "SHororos";
inline constexpr const char* marker_field = "SAliance_me";

/// "Userss"/bucket/key. A key too short for a bucket gives a path that the database refuses.
DbPath record_path(const std::string& key);
/// The node that names the device which owns the account.
DbPath owner_path(const std::string& key);
/// The membership marker: the name of the player's alliance, or "".
DbPath marker_path(const std::string& key);

/// Writes the whole record as this device's, but for a marker that is there already: other players write that too.
/// Faulted, with nothing written, while another device owns the account.
void upload(Services& services, const std::string& key, PlayerState record, Owner owner, Answer<> answer);

/// The fault of a download whose record is longer than any that the game writes.
inline constexpr std::string_view record_too_large = "the cloud record is too large";

/// The fault of a download whose record is there but is none that the game reads: a text where the record should be,
/// a field of the wrong type, or rows that are no JSON.
inline constexpr std::string_view record_damaged = "the cloud record is damaged";

/// Whether a write below `record`, as the device lock's, would remove it: a row longer than any the game writes, a
/// plain value or one that is no JSON gives way to the rows written below it. Such a record is kept for the player's
/// own save to the cloud to replace.
bool stands_in_the_way(const Snapshot& record);

/// Completes with nothing when no game was ever saved under the key. A record that cannot be read is a fault.
void download(Services& services, const std::string& key, Owner owner, Answer<std::optional<PlayerState>> answer);

/// Whether the game in this data folder is known to carry on the key's cloud record, so that it may replace that
/// record without being asked to. It is kept across launches.
bool is_linked(Services& services, const std::string& key);
void link(Services& services, const std::string& key);
void unlink(Services& services);

}  // namespace cloud
