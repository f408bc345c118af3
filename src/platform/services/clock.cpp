#include "platform/services/clock.h"

#include <ctime>

using namespace std::chrono;

Clock::Clock(std::optional<DateTime> fixed_start) : fixed_start(fixed_start) {}

DateTime Clock::utc_now() const {
    if (fixed_start) return *fixed_start + skipped + seconds(steps / steps_per_second);
    return floor<seconds>(system_clock::now()) + skipped;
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
