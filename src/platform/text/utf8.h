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

/// Whether `plain` leaves the character out.
bool is_hidden(char32_t character);

/// Unicode's spaces, among them the ideographic space of a Korean keyboard and the no-break space, and the Braille
/// blank, which shows nothing either.
bool is_space(char32_t character);

/// A name as `plain` makes it, in which each run of spaces of any kind is one ' ', and with none at either end, of at
/// most `longest` characters: two names that look the same are the same name, and a name of blanks is empty.
std::string name(std::string_view typed, int longest);

/// The text without the marks that `plain` leaves out, which show nothing where they are understood and a hollow square
/// where they are not: what a field shows while they are typed.
std::string without_hidden_marks(std::string_view text);

/// How many columns of a fixed font a character takes: two for a wide one, such as Hangul or a Chinese character.
int columns_of(char32_t character);

/// The text with its lines broken at blanks, so that none is wider than `columns`; a word wider than a line is broken
/// after a '/' within it where it can be, such as a long path, and where it cannot wherever it must. Nothing of the
/// text is lost but the blanks at the breaks.
std::string wrapped(std::string_view text, int columns);

}  // namespace utf8
