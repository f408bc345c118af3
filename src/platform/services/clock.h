#pragma once

#include <chrono>
#include <optional>

#include "platform/text/dates.h"

/// The device's clock. With a fixed start it moves only with the steps, so that a run can be repeated.
class Clock {
public:
    static constexpr int steps_per_second = 60;

    /// A moment finer than a second, for what counts time within one.
    using Instant = std::chrono::sys_time<std::chrono::microseconds>;

    explicit Clock(std::optional<DateTime> fixed_start);

    DateTime utc_now() const { return std::chrono::floor<std::chrono::seconds>(utc_instant()); }
    /// The time on the device's own wall clock. A fixed clock stands in UTC.
    DateTime local_now() const { return to_local(utc_now()); }
    DateTime to_local(DateTime utc) const;

    Instant utc_instant() const;
    /// The device's wall clock, as `local_now` reads it, to the microsecond.
    Instant local_instant() const;

    /// Real seconds since launch, skips included. Setting the device's date does not move it.
    double elapsed() const;

    void skip(std::chrono::seconds time) { skipped += time; }
    void step() { ++steps; }
    bool is_fixed() const { return fixed_start.has_value(); }

private:
    std::optional<DateTime> fixed_start;
    std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
    std::chrono::seconds skipped{0};
    long steps = 0;
};
