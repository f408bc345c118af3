#include "platform/text/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int float_digits = 7;
constexpr int double_digits = 15;
constexpr int million = 1'000'000;

/// A number as decimal digits, so that rounding sees 5.005 and not the binary value just below it.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;  ///< how many of the digits stand before the point; may lie outside them

    Decimal(double value, int significant) : negative(value < 0) {
        const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const std::size_t exponent = scientific.find('e');
        digits = scientific[0] + scientific.substr(2, exponent - 2);
        point = std::stoi(scientific.substr(exponent + 1)) + 1;
    }

    char digit(int index) const { return index >= 0 && index < int(digits.size()) ? digits[index] : '0'; }

    void round_to(int decimals) {
        const int kept = point + decimals;
        if (kept >= int(digits.size())) return;
        const bool upwards = digit(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (upwards) add_one_to_last_digit();
    }

    void add_one_to_last_digit() {
        for (auto place = digits.rbegin(); place != digits.rend(); ++place) {
            if (*place != '9') return void(++*place);
            *place = '0';
        }
        digits.insert(digits.begin(), '1');
        ++point;
    }

    int decimals_needed() const { return std::max(int(digits.find_last_not_of('0') + 1) - point, 0); }

    std::string written(int decimals, bool thousands) const {
        const bool zero = digits.find_first_not_of('0') == std::string::npos;
        std::string text = negative && !zero ? "-" : "";
        if (point <= 0) text += '0';
        for (int i = 0; i < point; ++i) {
            if (thousands && i > 0 && (point - i) % 3 == 0) text += ',';
            text += digit(i);
        }
        if (decimals > 0) text += '.';
        for (int i = 0; i < decimals; ++i) text += digit(point + i);
        return text;
    }
};

std::string not_finite(double value) {
    return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
}

std::string with_decimals(double value, int decimals, bool thousands) {
    if (!std::isfinite(value)) return not_finite(value);
    Decimal number(value, double_digits);
    number.round_to(decimals);
    return number.written(decimals, thousands);
}

std::string shortest(double value, int significant) {
    if (!std::isfinite(value)) return not_finite(value);
    const Decimal number(value, significant);
    return number.written(number.decimals_needed(), false);
}

}  // namespace

std::string grouped(double value, int decimals) {
    return with_decimals(value, decimals, true);
}

std::string grouped_or_blank(double value) {
    std::string text = grouped(value);
    return text == "0" ? "" : text;
}

std::string fixed(double value, int decimals) {
    return with_decimals(value, decimals, false);
}

std::string general(float value) {
    return shortest(value, float_digits);
}

std::string general(double value) {
    return shortest(value, double_digits);
}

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
    if (typed.starts_with('+') && !typed.starts_with("+-")) typed.remove_prefix(1);

    int value = 0;
    const char* end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}
