#pragma once

// The longest text, in characters, that a player may write in each place. A record from outside is held to the same,
// so whatever one player writes, another reads and shows whole.
namespace text_limits {

inline constexpr int nickname = 12;
inline constexpr int alliance_name = 20;
/// An account's address, which the player types when the games service is out of reach.
inline constexpr int account = 254;

}  // namespace text_limits
