#pragma once

#include <string>
#include <string_view>

/// The names that players give themselves and their alliances, which others see in lists side by side.
namespace names {

/// The name that others will see for what the player typed: one plain line, its blanks of every kind made one space
/// and trimmed, of at most `longest` characters.
std::string of(std::string_view typed, int longest);

/// Whether the game can draw every letter of `text`. Any other shows as the same hollow square as the next, to every
/// player who reads it.
bool shows_every_letter(std::string_view text);

/// Why the game refuses the name that `of` made from `typed`, in the player's language, or null. A name must show
/// something, and only letters that the game can draw: every other would show as the same hollow squares as another.
const char* objection(std::string_view typed, std::string_view name, bool korean);

}  // namespace names
