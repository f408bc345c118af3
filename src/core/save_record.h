#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/player_state.h"
#include "platform/services/save_store.h"

// The save record as JSON: the same text in the local file, the cloud database and the games service's slot.

/// The name under which the save store keeps the local save.
inline constexpr std::string_view save_identifier = "Zozire";

/// No record that the game writes comes near this, in bytes: its arrays have fixed lengths and each of its texts a
/// limit. A larger one would hold the shared database for seconds and every reader of it for longer, so it is refused.
inline constexpr std::size_t longest_record = 64 * 1024;

/// One line of JSON, with each text cut to its limit as `read_record` cuts it, so that what is written can be read.
std::string write_record(const PlayerState& state);

/// The one reader of records from outside: a file, the cloud, another player. It pads short arrays, clamps grades and
/// counts, empties slots that hold what cannot stand there, and makes each text one plain line within its limit. It
/// refuses what is not a record: text that is no JSON object or longer than `longest_record`, a field of the wrong
/// type, or no round of 1 or more.
std::optional<PlayerState> read_record(std::string_view json);

/// The local save as the save store keeps it: what `read_record` takes, and nothing longer.
extern const RecordKind save_record_kind;

/// As `read_record`, but any field may be absent and then is as in a new game.
std::optional<PlayerState> new_game_with(std::string_view json);
