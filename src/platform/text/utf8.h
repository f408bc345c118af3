#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere, and lengths count characters. Each byte that is not part of a well-formed character
/// counts as one replacement mark.
namespace utf8 {

inline constexpr char32_t replacement_mark = 0xfffd;

/// Removes the first character from a text that is not empty, and returns it.
char32_t take_first(std::string_view& text);

std::u32string decode(std::string_view text);
std::string encode(char32_t character);

int length(std::string_view text);

/// The first `count` characters, or all of a shorter text.
std::string first(std::string_view text, int count);

/// The last `count` characters, or all of a shorter text.
std::string last(std::string_view text, int count);

/// One line of at most `longest` characters, for a text that someone else wrote: each control character becomes a
/// blank, and the marks that turn the direction of what follows them or show nothing are left out, so that the text
/// can neither break the line, nor reverse the texts shown after it, nor pass for another that looks the same.
std::string plain(std::string_view text, int longest);

}  // namespace utf8
