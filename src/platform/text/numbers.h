#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as the player reads and types them. Halves round away from zero, no form uses an exponent, and the
// separators are the same in every language.

/// "N0" and "N2": `grouped(1234567.5)` is "1,234,568".
std::string grouped(double value, int decimals = 0);

/// As `grouped`, written over `text` so that its storage is reused.
void write_grouped(std::string& text, double value, int decimals = 0);

/// "{0:#,###}": as `grouped`, but zero is written as nothing.
std::string grouped_or_blank(double value);

/// "F0" and "F2": `fixed(5.005, 2)` is "5.01".
std::string fixed(double value, int decimals = 0);

/// As `fixed`, written over `text` so that its storage is reused: for a number that changes every frame.
void write_fixed(std::string& text, double value, int decimals = 0);

/// The shortest form within 7 significant digits: "159.9", never "159.89999".
std::string general(float value);

/// The shortest form within 15 significant digits.
std::string general(double value);

/// Up to a million as it stands; above, its whole millions: 2,345,678 is "2M".
std::string whole_millions(std::int64_t value);

/// Up to a million in general form; above, its millions in general form: 5,050,000 is "5.05M".
std::string general_millions(float value);
std::string general_millions(double value);

/// Reads digits with an optional sign and blanks around them. Nothing for any other text, or beyond the range of int.
std::optional<int> parse_whole(std::string_view typed);
