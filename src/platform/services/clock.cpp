/*
 * Derives the time from either the system's clocks or, with a fixed start, the step count, and
 * adds the skipped time to both.
 */
#include "platform/services/clock.h"

#include <ctime>

using namespace std::chrono;

Clock::Clock(std::optional<DateTime> fixed_start) : fixed_start(fixed_start) {}

Clock::Instant Clock::utc_instant() const {
    // Multiplied before dividing to keep the fraction: 90 steps give 1,500,000 microseconds.
    if (fixed_start) return *fixed_start + skipped + microseconds(steps * 1'000'000 / steps_per_second);
    return floor<microseconds>(system_clock::now()) + skipped;
}

Clock::Instant Clock::local_instant() const {
    const Instant utc = utc_instant();
    // The offset is worked out on whole seconds, then added to the finer instant.
    const DateTime whole = floor<seconds>(utc);
    return utc + (to_local(whole) - whole);
}

DateTime Clock::to_local(DateTime utc) const {
    if (fixed_start) return utc;
    const std::time_t time = utc.time_since_epoch().count();
    std::tm local{};
    return localtime_r(&time, &local) ? utc + seconds(local.tm_gmtoff) : utc;
}

double Clock::elapsed() const {
    const double run = fixed_start ? static_cast<double>(steps) / steps_per_second
                                   : duration<double>(steady_clock::now() - launch).count();
    return run + static_cast<double>(skipped.count());
}
