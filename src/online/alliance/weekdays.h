/*
 * A table of literals pairing the Korean and English labels of the weekly reset's choices, Sunday
 * first, so 3 gives Wednesday.
 */
#pragma once

#include "online/alliance/records.h"

struct Weekday {
    const char* korean;
    const char* english;
};

/// By `My_Aliance::Week_setting`; the last stands for none.
inline constexpr Weekday reset_days[My_Aliance::no_reset_day + 1]{
    {"일요일", "Sunday"},   {"월요일", "Monday"}, {"화요일", "Tuesday"},  {"수요일", "Wednesday"},
    {"목요일", "Thursday"}, {"금요일", "Friday"}, {"토요일", "Saturday"}, {"요일선택", "week?"},
};
