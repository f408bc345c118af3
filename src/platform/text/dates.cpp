/*
 * Converts between a moment, its calendar parts and text. Formatting and parsing both walk the
 * pattern from the left and ask `field_opening` at each step, so they agree on what is a field and
 * what stands for itself.
 */
#include "platform/text/dates.h"

#include <fmt/format.h>

namespace chrono = std::chrono;

namespace {

struct Field {
    std::string_view mark;
    int DateParts::*part;
};

constexpr Field fields[] = {{"yyyy", &DateParts::year}, {"MM", &DateParts::month},  {"dd", &DateParts::day},
                            {"HH", &DateParts::hour},   {"mm", &DateParts::minute}, {"ss", &DateParts::second}};

// Case counts: "MM" is the month and "mm" the minute. A lone "M" opens no field and is plain text.
const Field* field_opening(std::string_view pattern) {
    for (const Field& field : fields)
        if (pattern.starts_with(field.mark)) return &field;
    return nullptr;
}

chrono::year_month_day calendar_day(const DateParts& parts) {
    return chrono::year(parts.year) / parts.month / parts.day;
}

}  // namespace

DateParts date_parts(DateTime time) {
    // Rounds down even before 1970: one second before the epoch belongs to 1969-12-31, at
    // 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return {int(day.year()),
            int(unsigned(day.month())),
            int(unsigned(day.day())),
            int(clock.hours().count()),
            int(clock.minutes().count()),
            int(clock.seconds().count())};
}

DateTime date_time(const DateParts& parts) {
    return chrono::sys_days(calendar_day(parts)) + chrono::hours(parts.hour) + chrono::minutes(parts.minute) +
           chrono::seconds(parts.second);
}

int day_of_week(DateTime time) {
    return int(chrono::weekday(chrono::floor<chrono::days>(time)).c_encoding());
}

std::string format_date(DateTime time, std::string_view pattern) {
    const DateParts parts = date_parts(time);
    std::string text;
    while (!pattern.empty()) {
        const Field* field = field_opening(pattern);
        if (field)
            text += fmt::format("{:0{}}", parts.*field->part, field->mark.size());
        else
            text += pattern.front();
        pattern.remove_prefix(field ? field->mark.size() : 1);
    }
    return text;
}

std::optional<DateTime> parse_date(std::string_view text, std::string_view pattern) {
    // Each mark is as long as the digits it stands for, so with equal lengths one index serves
    // both texts and stays in range.
    if (text.size() != pattern.size()) return std::nullopt;
    // A part that the pattern does not name keeps its default, such as second 0 with `save_stamp`.
    DateParts parts;
    for (std::size_t at = 0; at < pattern.size();) {
        if (const Field* field = field_opening(pattern.substr(at))) {
            const std::string digits(text.substr(at, field->mark.size()));
            // `stoi` would accept a sign or leading blanks, so "+5" has to be refused here.
            if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
            parts.*field->part = std::stoi(digits);
            at += digits.size();
        } else {
            if (text[at] != pattern[at]) return std::nullopt;
            ++at;
        }
    }
    // Checked before the conversion, which would carry 30 February over into 2 March.
    if (!calendar_day(parts).ok() || parts.hour > 23 || parts.minute > 59 || parts.second > 59) return std::nullopt;
    return date_time(parts);
}
