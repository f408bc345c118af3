/*
 * Asks a time server for the time with one UDP packet and turns the answer into a UTC time in
 * milliseconds. `query` sends the request, waits in short slices and hands the bytes received to
 * `transmit_time`, which reads the seconds and the fraction from them. A failure at any step,
 * giving up included, leaves as a `std::runtime_error`.
 */
#include "platform/services/sntp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "platform/services/files.h"

using namespace std::chrono;

namespace sntp {
namespace {

constexpr size_t packet_size = 48;
constexpr std::uint8_t version_3_client = 0x1B;
constexpr size_t seconds_at = 40;
constexpr size_t fraction_at = 44;
constexpr milliseconds time_out{3000};
constexpr milliseconds patience_check{50};
constexpr sys_days epoch = 1900y / January / 1;

// Needs at least four bytes. The 64-bit result leaves `transmit_time` room to add 2^32 and to
// scale to milliseconds.
std::uint64_t big_endian_word(std::span<const std::uint8_t> bytes) {
    std::uint64_t word = 0;
    for (const std::uint8_t byte : bytes.first(4)) word = word << 8 | byte;
    return word;
}

// "host:1123" splits into the name and port 1123; without a colon, `substr(0, npos)` keeps the
// whole name. Only the first address found is tried.
void connect_to(const Descriptor& socket, const std::string& server) {
    const size_t colon = server.find(':');
    const std::string port = colon == server.npos ? "123" : server.substr(colon + 1);
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(server.substr(0, colon).c_str(), port.c_str(), &wanted, &found) != 0) {
        throw std::runtime_error("the time server's name does not resolve");
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);
    if (connect(socket.get(), address->ai_addr, address->ai_addrlen) != 0) {
        throw std::runtime_error("the time server cannot be reached");
    }
}

}  // namespace

Time query(const std::string& server, const std::function<bool()>& give_up) {
    const Descriptor udp(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    connect_to(udp, server);
    std::array<std::uint8_t, packet_size> packet{version_3_client};
    if (send(udp.get(), packet.data(), packet.size(), 0) < 0) throw std::runtime_error("the time query was not sent");

    const auto deadline = steady_clock::now() + time_out;
    while (steady_clock::now() < deadline && !give_up()) {
        pollfd readable{.fd = udp.get(), .events = POLLIN};
        // Waiting 50 ms at a time lets `give_up` and the deadline be looked at between slices.
        if (poll(&readable, 1, patience_check.count()) <= 0) continue;
        const ssize_t size = recv(udp.get(), packet.data(), packet.size(), 0);
        if (size < 0) break;
        // The array still holds bytes of the request past `size`, so this cut is what lets
        // `transmit_time` refuse a short answer.
        return transmit_time(std::span(packet).first(size));
    }
    throw std::runtime_error("the time server did not answer");
}

Time transmit_time(std::span<const std::uint8_t> packet) {
    if (packet.size() < packet_size) throw std::runtime_error("the time server's answer is too short");
    std::uint64_t whole = big_endian_word(packet.subspan(seconds_at));
    const std::uint64_t fraction = big_endian_word(packet.subspan(fraction_at));
    if (whole == 0 && fraction == 0) throw std::runtime_error("the time server's answer holds no time");
    // The count of seconds wraps in 2036; a small one is from after that (RFC 4330).
    if (whole < 1ULL << 31) whole += 1ULL << 32;
    // The fraction counts parts of 1/2^32 s: 0x80000000 * 1000 >> 32 gives 500 ms.
    return epoch + milliseconds(whole * 1000 + (fraction * 1000 >> 32));
}

}  // namespace sntp
