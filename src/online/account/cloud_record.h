#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/player_state.h"
#include "platform/services/answer.h"
#include "platform/services/database/path.h"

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

/// Completes with nothing when no game was ever saved under the key. A record that cannot be read is a fault.
void download(Services& services, const std::string& key, Owner owner, Answer<std::optional<PlayerState>> answer);

/// Whether the game in this data folder is known to carry on the key's cloud record, so that it may replace that
/// record without being asked to. It is kept across launches.
bool is_linked(Services& services, const std::string& key);
void link(Services& services, const std::string& key);
void unlink(Services& services);

}  // namespace cloud
