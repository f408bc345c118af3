#pragma once

#include <cstddef>

#include "core/save_record.h"
#include "platform/services/database/field_read.h"

// The longest row, in bytes, that each kind of shared node can be as the game or an operator writes it. Every read of
// the shared database names one, and passes over a longer row unread: another player or a hand at the SQL wrote it, and
// it would cost every reader its whole length in time and memory.
namespace row_limits {

/// The lowest version that may start, a whole number.
inline constexpr std::size_t version = 16;
/// A ranking, a row for each player's nickname and number, or one for all of them.
inline constexpr std::size_t ranking = largest_row;
/// Anything of an alliance, its members, applications, notice and chat included. A row may hold the whole alliance.
inline constexpr std::size_t alliance = largest_row;
/// A player's gifts, which an operator may write one by one or all in one row.
inline constexpr std::size_t gifts = largest_row;
/// A player's ban, written as the gifts are.
inline constexpr std::size_t ban = largest_row;
/// A node of a cloud save, such as the alliance marker or the owning device: a row may hold the whole record.
inline constexpr std::size_t cloud_save = longest_record;

}  // namespace row_limits
