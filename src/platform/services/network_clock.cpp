/*
 * Answers with a server's time, cut down to whole seconds, or with the device's own when no server
 * is named.
 */
#include "platform/services/network_clock.h"

#include "platform/services/sntp.h"

NetworkClock::NetworkClock(std::string server, const Clock& device_clock)
    : server(std::move(server)), device_clock(device_clock) {}

void NetworkClock::utc_time(Owner owner, Answer<DateTime> answer) {
    // The device's time is read now, on the caller's thread; the rest runs later.
    const auto ask = [this, device_time = device_clock.utc_now()] {
        if (server.empty()) return device_time;
        return std::chrono::floor<std::chrono::seconds>(sntp::query(server, [this] { return stopping(); }));
    };
    request<DateTime>(std::move(owner), ask, std::move(answer));
}
