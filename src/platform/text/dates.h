#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// A moment to the second. It carries no zone: whoever holds one knows which clock it was read from.
using DateTime = std::chrono::sys_seconds;

/// The form of the times in a save record.
inline constexpr std::string_view save_stamp = "yyyy-MM-dd-HH-mm";

/// A moment as a calendar and a clock show it.
struct DateParts {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

DateParts date_parts(DateTime time);

/// `date_time({2026, 1, 31, 12, 0})`
DateTime date_time(const DateParts& parts);

/// 0 for Sunday to 6 for Saturday.
int day_of_week(DateTime time);

/// In a pattern `yyyy`, `MM`, `dd`, `HH`, `mm` and `ss` stand for the zero-padded parts, and all else for itself.
std::string format_date(DateTime time, std::string_view pattern = save_stamp);

/// Nothing unless the whole text follows the pattern and names a moment that exists.
std::optional<DateTime> parse_date(std::string_view text, std::string_view pattern = save_stamp);
