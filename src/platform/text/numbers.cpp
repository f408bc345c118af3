/*
 * Writes numbers as text and reads typed whole numbers back. The grouped and fixed forms handle
 * values that are not finite first, then try the integer short cut, and leave the rest to
 * `Decimal`, which rounds on decimal digits. The general forms go to `Decimal` for every finite
 * value and drop the trailing zeros. The forms in millions only choose a divisor and a suffix
 * around the others.
 */
#include "platform/text/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr int float_digits = 7;
constexpr int double_digits = 15;
constexpr int million = 1'000'000;

/// A number as decimal digits, so that rounding sees 5.005 and not the binary value just below it. It lives on the
/// stack, since damage numbers are written many times a frame.
class Decimal {
public:
    // Takes apart the scientific form: 159.9 with 7 significant digits prints as "1.599000e+02",
    // which leaves the digits 1599000 and a `point_` of 3.
    Decimal(double value, int significant) : negative_(value < 0) {
        std::array<char, 32> buffer;
        const auto written =
            fmt::format_to_n(buffer.data(), buffer.size(), "{:.{}e}", std::abs(value), significant - 1).out;
        const std::string_view scientific(buffer.data(), std::size_t(written - buffer.data()));
        const std::size_t exponent = scientific.find('e');
        append(scientific[0]);
        for (std::size_t i = 2; i < exponent; ++i) append(scientific[i]);
        std::string_view power = scientific.substr(exponent + 1);
        // `from_chars` understands a minus but not a plus.
        if (power.starts_with('+')) power.remove_prefix(1);
        std::from_chars(power.data(), power.data() + power.size(), point_);
        // The scientific form has one digit before its point, so a power of 2 means three whole
        // digits.
        ++point_;
    }

    // For 5.005 and 2 decimals `kept` is 3, and the digit there is a 5, so 500 becomes 501 and the
    // text "5.01".
    void round_to(int decimals) {
        const int kept = point_ + decimals;
        if (kept >= count_) return;
        const bool upwards = digit(kept) >= '5';
        // `kept` is zero or less when the number is small beside the last decimal. 0.006 to 2
        // decimals keeps no digits, and the carry alone then makes the 1 of "0.01".
        count_ = std::max(kept, 0);
        if (upwards) add_one_to_last_digit();
    }

    // 159.9 has four digits up to its last nonzero one and three before the point, so it needs one
    // decimal. For 1500 the difference is negative, and none are needed.
    int decimals_needed() const {
        int last = count_;
        while (last > 0 && digits_[last - 1] == '0') --last;
        return std::max(last - point_, 0);
    }

    /// Writes it over `text`, whose storage is kept.
    void write(std::string& text, int decimals, bool thousands) const {
        // Tested after rounding, so that -0.001 without decimals is "0" and not "-0". It also
        // holds when no digits are left.
        const bool zero = std::all_of(digits_.begin(), digits_.begin() + count_, [](char d) { return d == '0'; });
        text.clear();
        if (negative_ && !zero) text += '-';
        if (point_ <= 0) text += '0';
        for (int i = 0; i < point_; ++i) {
            // A comma goes where the whole digits still to come are a multiple of three: with
            // seven of them, before the second and the fifth.
            if (thousands && i > 0 && (point_ - i) % 3 == 0) text += ',';
            text += digit(i);
        }
        if (decimals > 0) text += '.';
        for (int i = 0; i < decimals; ++i) text += digit(point_ + i);
    }

private:
    // Places outside the digits read as '0', which supplies the zeros after the point in 0.005 as
    // well as those that end a very large number.
    char digit(int index) const { return index >= 0 && index < count_ ? digits_[index] : '0'; }
    void append(char digit) { digits_[count_++] = digit; }

    void add_one_to_last_digit() {
        for (int place = count_ - 1; place >= 0; --place) {
            if (digits_[place] != '9') return void(++digits_[place]);
            digits_[place] = '0';
        }
        // Reached when every kept digit was a 9, or none was kept. 9.99 to 1 decimal goes from 99
        // to 00 and then to 100, with the point one place further on: "10.0".
        std::copy_backward(digits_.begin(), digits_.begin() + count_, digits_.begin() + count_ + 1);
        digits_[0] = '1';
        ++count_;
        ++point_;
    }

    bool negative_;
    std::array<char, double_digits + 1> digits_{};  // a carry may add a digit
    int count_ = 0;
    int point_ = 0;  ///< how many of the digits stand before the point; may lie outside them
};

const char* not_finite(double value) {
    return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
}

/// Whole numbers below 10^15 have all their digits within a double's, so they are written by integer arithmetic: the
/// same text as `Decimal` gives, for a fraction of the cost of a damage number in every hit.
bool write_whole(std::string& text, double value, int decimals, bool thousands) {
    constexpr double largest_exact = 1e15;
    // Written as a negation so that a NaN is refused too. The bound also keeps the cast to an
    // unsigned integer in range.
    if (!(std::abs(value) < largest_exact) || value != std::trunc(value)) return false;
    std::array<char, 20> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), std::uint64_t(std::abs(value))).ptr;
    const int count = int(end - digits.data());
    text.clear();
    if (value < 0) text += '-';
    for (int i = 0; i < count; ++i) {
        if (thousands && i > 0 && (count - i) % 3 == 0) text += ',';
        text += digits[std::size_t(i)];
    }
    if (decimals > 0) text.append(1, '.').append(std::size_t(decimals), '0');
    return true;
}

void write_with_decimals(std::string& text, double value, int decimals, bool thousands) {
    if (!std::isfinite(value)) return void(text = not_finite(value));
    if (write_whole(text, value, decimals, thousands)) return;
    Decimal number(value, double_digits);
    number.round_to(decimals);
    number.write(text, decimals, thousands);
}

std::string with_decimals(double value, int decimals, bool thousands) {
    std::string text;
    write_with_decimals(text, value, decimals, thousands);
    return text;
}

std::string shortest(double value, int significant) {
    if (!std::isfinite(value)) return not_finite(value);
    const Decimal number(value, significant);
    std::string text;
    number.write(text, number.decimals_needed(), false);
    return text;
}

}  // namespace

std::string grouped(double value, int decimals) {
    return with_decimals(value, decimals, true);
}

void write_grouped(std::string& text, double value, int decimals) {
    write_with_decimals(text, value, decimals, true);
}

// Compares the rounded text and not the value, so 0.4 is blank as well.
std::string grouped_or_blank(double value) {
    std::string text = grouped(value);
    return text == "0" ? "" : text;
}

std::string fixed(double value, int decimals) {
    return with_decimals(value, decimals, false);
}

void write_fixed(std::string& text, double value, int decimals) {
    write_with_decimals(text, value, decimals, false);
}

// Widened to double, 159.9f is 159.89999 and a little more; at 7 digits it rounds to 159.9000, and
// the zeros are dropped.
std::string general(float value) {
    return shortest(value, float_digits);
}

std::string general(double value) {
    return shortest(value, double_digits);
}

// Cuts off and does not round: 2,999,999 is "2M". Exactly a million and all negative values are
// written in full.
std::string whole_millions(std::int64_t value) {
    return value > million ? std::to_string(value / million) + "M" : std::to_string(value);
}

std::string general_millions(float value) {
    return value > million ? general(value / million) + "M" : general(value);
}

std::string general_millions(double value) {
    return value > million ? general(value / million) + "M" : general(value);
}

std::optional<int> parse_whole(std::string_view typed) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = typed.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    typed = typed.substr(first, typed.find_last_not_of(blanks) + 1 - first);
    // `from_chars` takes no plus, so it is removed first. In "+-5" it stays and makes the parse
    // fail, where removing it would read -5.
    if (typed.starts_with('+') && !typed.starts_with("+-")) typed.remove_prefix(1);

    int value = 0;
    const char* end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, value);
    // Stopping early means that other text follows, as in "12a"; a number too large for int is
    // reported as an error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}
