#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace sntp {

using Time = std::chrono::sys_time<std::chrono::milliseconds>;

/// Asks "host" or "host:port" over IPv4 and blocks for up to 3 s, or until `give_up`. Throws when no usable answer
/// came.
Time query(const std::string& server, const std::function<bool()>& give_up);

/// The transmit time of a server's packet. Throws if the packet is short or carries no time.
Time transmit_time(std::span<const std::uint8_t> packet);

}  // namespace sntp
