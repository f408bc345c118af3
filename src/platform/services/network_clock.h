#pragma once

#include <string>

#include "platform/services/clock.h"
#include "platform/services/service.h"

/// The network-time client. It asks an SNTP server; with none named, the time is the device's.
class NetworkClock : public Service {
public:
    /// `server` is "host" or "host:port".
    NetworkClock(std::string server, const Clock& device_clock);
    ~NetworkClock() override { stop(); }

    /// Its outcome is also the connection test: it succeeds when the server answers.
    void utc_time(Owner owner, Answer<DateTime> answer);

private:
    std::string server;
    const Clock& device_clock;
};
