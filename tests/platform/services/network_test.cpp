/*
 * Runs the network clock, HTTP and database services against real sockets on loopback. A thread in
 * OneShotServer plays the other side, while time_from and fetch launch the services afresh, make
 * one request and take the single step that must bring its answer. The server's address is set
 * before its thread starts, and the request it saw is read only after that thread has ended.
 */
#include <netinet/in.h>
#include <sys/socket.h>

#include <thread>

#include "platform/services/database.h"
#include "platform/services/files.h"
#include "platform/services/http.h"
#include "platform/services/launched.h"
#include "platform/services/network_clock.h"
#include "platform/services/sntp.h"

namespace {

/// Gives the "host:port" that the system chose.
std::string bind_on_loopback(const Descriptor& listening) {
    // Port 0, left by the initializer, lets the system pick a free one, which getsockname then
    // writes into the same struct.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    EXPECT_EQ(bind(listening.get(), reinterpret_cast<sockaddr*>(&place), size), 0);
    getsockname(listening.get(), reinterpret_cast<sockaddr*>(&place), &size);
    return "127.0.0.1:" + std::to_string(ntohs(place.sin_port));
}

/// Answers one TCP or UDP request on loopback with fixed bytes.
class OneShotServer {
public:
    OneShotServer(int kind, std::string reply) : listening(socket(AF_INET, kind, 0)) {
        address = bind_on_loopback(listening);
        // Listening starts before the thread does, so a client that connects before accept runs is
        // queued and not refused.
        if (kind == SOCK_STREAM) listen(listening.get(), 1);
        thread = std::jthread([this, kind, reply] {
            // UDP has no connection to accept, so the socket is duplicated to give caller a
            // descriptor of its own either way.
            const Descriptor caller(kind == SOCK_STREAM ? accept(listening.get(), nullptr, nullptr)
                                                        : dup(listening.get()));
            sockaddr from{};
            socklen_t from_size = sizeof from;
            request.resize(4096);
            request.resize(recvfrom(caller.get(), request.data(), request.size(), 0, &from, &from_size));
            // A TCP read leaves from_size at 0, and the connection names the peer; a UDP reply
            // needs the sender's address.
            sendto(caller.get(), reply.data(), reply.size(), 0, from_size ? &from : nullptr, from_size);
        });
    }

    // Joining first makes the thread's write to request complete; a second call would throw, as
    // nothing is left to join.
    std::string received() {
        thread.join();
        return request;
    }

    std::string address;

private:
    Descriptor listening;
    std::string request;
    // Declared last so that it is joined before the members its body uses are destroyed.
    std::jthread thread;
};

// 3,758,096,384 s and a half after 1900: 2019-02-02 11:39:44.5.
const std::string time_packet = std::string(40, '\0') + std::string("\xE0\0\0\0\x80\0\0\0", 8);

Result<DateTime> time_from(const std::string& server) {
    Launched game([&](Settings& settings) { settings.time_server = server; });
    return game.ask<DateTime>([&](Owner asker, auto answer) { game.services.network_clock().utc_time(asker, answer); });
}

Result<HttpResponse> fetch(const std::string& url) {
    Launched game;
    return game.ask<HttpResponse>([&](Owner asker, auto answer) { game.services.http().get(url, asker, answer); });
}

TEST(NetworkTime, ComesFromTheServerOrElseFromTheDevice) {
    OneShotServer server(SOCK_DGRAM, time_packet);
    EXPECT_EQ(time_from(server.address).value, date_time({2019, 2, 2, 11, 39, 44}));
    EXPECT_EQ(server.received(), "\x1B" + std::string(47, '\0'));
    const std::vector<std::uint8_t> bytes(time_packet.begin(), time_packet.end());
    // 3,758,096,384 less the 2,208,988,800 s from 1900 to 1970 is 1,549,107,584 s, and the half
    // adds 500 ms, which utc_time drops.
    EXPECT_EQ(sntp::transmit_time(bytes).time_since_epoch().count(), 1'549'107'584'500);
    EXPECT_EQ(time_from("").value, Launched::start);
}

TEST(NetworkTime, AShortOrEmptyAnswerOrNoServerIsAFault) {
    for (const std::string& reply : {time_packet.substr(0, 47), std::string(48, '\0')}) {
        EXPECT_FALSE(time_from(OneShotServer(SOCK_DGRAM, reply).address).ok());
    }
    EXPECT_FALSE(time_from("127.0.0.1:1").ok());
}

TEST(Http, GivesTheHeadersOfAPageThatAnswers) {
    OneShotServer server(SOCK_STREAM,
                         "HTTP/1.1 200 OK\r\nDate: Sat, 31 Jan 2026 00:30:00 GMT\r\nContent-Length: 2\r\n\r\nhi");
    const auto page = fetch("http://" + server.address + "/hello");
    EXPECT_EQ(page.value.date(), date_time({2026, 1, 31, 0, 30})) << page.error;
    EXPECT_TRUE(server.received().starts_with("GET /hello "));
    EXPECT_TRUE(fetch("").ok());
}

TEST(Http, AnErrorPageOrNoServerIsAFault) {
    EXPECT_FALSE(fetch("http://" + OneShotServer(SOCK_STREAM, "HTTP/1.1 503 Busy\r\n\r\n").address).ok());
    EXPECT_FALSE(fetch("http://127.0.0.1:1/").ok());
    EXPECT_FALSE(fetch("file:///dev/null").ok());
}

TEST(Database, ASilentServerHoldsUpNoStepAndEndsInAFault) {
    const Descriptor silent(socket(AF_INET, SOCK_STREAM, 0));
    const std::string address = bind_on_loopback(silent);
    // The system completes connections to a listening socket by itself, so a client can connect
    // and then wait for a reply that never comes.
    listen(silent.get(), 1);
    Launched game([&](Settings& settings) { settings.database = "postgresql://" + address; });
    std::vector<Outcome> outcomes;
    for (int i = 0; i < 3; ++i) {
        game.services.database().set({"n"}, i, game.owner,
                                     [&](const Result<>& result) { outcomes.push_back(result.outcome); });
    }
    // Steps that do not wait must pass without an outcome; once waiting is on again, one step
    // brings all three faults.
    game.services.wait_for_answers(false);
    game.run(60);
    EXPECT_TRUE(outcomes.empty());
    game.services.wait_for_answers(true);
    game.run(1);
    EXPECT_EQ(outcomes, std::vector(3, Outcome::faulted));
}

}  // namespace
