/*
 * Accepts TCP connections on a loopback port, pairs each with a connection to the target port and
 * passes the bytes on both ways, late by the set delay. One worker thread runs the loop and alone
 * holds the links, so they need no lock; the destructor stops it through the atomic `ending`. Each
 * round polls, accepts, queues what arrived with the time it is due, sends what is due, and then
 * closes the finished links.
 */
#include "delay_proxy.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

using std::chrono::steady_clock;

namespace {

struct Chunk {
    steady_clock::time_point due;
    std::string bytes;
};

/// One way of one relayed connection.
struct Flow {
    int from = -1;
    int to = -1;
    std::deque<Chunk> queued;
    bool ended = false;  ///< `from` has closed: `to` closes once the queue is out
};

// Both flows use the same two sockets with the ends swapped, so closing the two of `up` closes
// those of `down` as well.
struct Link {
    Flow up;    ///< client to server
    Flow down;  ///< server to client
    bool closed = false;
};

int connect_to(int port) {
    const int socket_number = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_number, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(socket_number);
        return -1;
    }
    return socket_number;
}

// Without TCP_NODELAY the kernel could hold small writes back and add to the delay being
// simulated.
void prepare(int socket_number) {
    fcntl(socket_number, F_SETFL, fcntl(socket_number, F_GETFL) | O_NONBLOCK);
    const int on = 1;
    setsockopt(socket_number, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

/// Reads what has come in; false once the sender has closed.
bool take_in(Flow& flow, steady_clock::time_point due) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = recv(flow.from, buffer, sizeof buffer, 0);
        if (got > 0) {
            flow.queued.push_back({due, std::string(buffer, size_t(got))});
            continue;
        }
        // An orderly close gives 0 and so false, as does a real error; an empty socket or an
        // interrupted call means only that there is no more for now.
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }
}

/// Sends what is due; false if the receiver is gone.
bool pass_on(Flow& flow, steady_clock::time_point now) {
    // Chunks are queued in order of arrival with the same delay added, so the front is due first
    // and nothing behind it needs a look.
    while (!flow.queued.empty() && flow.queued.front().due <= now) {
        std::string& bytes = flow.queued.front().bytes;
        const ssize_t sent = send(flow.to, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        bytes.erase(0, size_t(sent));
        // After a partial send, say 100 bytes of 300, the other 200 stay in front with their old
        // due time, so the order of the stream holds.
        if (!bytes.empty()) return true;
        flow.queued.pop_front();
    }
    return true;
}

}  // namespace

DelayProxy::DelayProxy(int target_port, std::chrono::milliseconds each_way)
    : target_port(target_port), each_way(each_way) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    // The address names port 0, so the system picks a free port, and getsockname writes it back
    // into `address`.
    if (bind(listener, general, size) != 0 || listen(listener, 512) != 0 || getsockname(listener, general, &size) != 0)
        throw std::runtime_error("the delay proxy found no port");
    listening_port = ntohs(address.sin_port);
    fcntl(listener, F_SETFL, fcntl(listener, F_GETFL) | O_NONBLOCK);
    // Started last, since the thread uses the listener at once.
    worker = std::thread([this] { relay(); });
}

DelayProxy::~DelayProxy() {
    ending = true;
    worker.join();
    close(listener);
}

void DelayProxy::relay() {
    std::list<Link> links;
    std::vector<pollfd> watched;
    while (!ending) {
        const auto now = steady_clock::now();
        // Caps the sleep at 20 ms, so that `ending` is looked at again even when no traffic comes.
        auto next_due = now + std::chrono::milliseconds(20);
        watched.assign(1, pollfd{.fd = listener, .events = POLLIN});
        for (Link& link : links) {
            for (Flow* flow : {&link.up, &link.down}) {
                // A socket at its end stays readable, so asking for POLLIN again would wake poll
                // at once every time.
                short events = flow->ended ? 0 : POLLIN;
                if (!flow->queued.empty()) {
                    if (flow->queued.front().due <= now) events |= POLLOUT;
                    next_due = std::min(next_due, flow->queued.front().due);
                }
                watched.push_back({.fd = flow->from, .events = short(events & POLLIN)});
                watched.push_back({.fd = flow->to, .events = short(events & POLLOUT)});
            }
        }
        // Rounded up: with 0.4 ms left, rounding down would give a wait of 0 and spin until the
        // chunk is due.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next_due - now);
        poll(watched.data(), watched.size(), int(std::max<long>(wait.count(), 0)));

        // Taken anew because poll may have slept: with 10 ms each way, bytes read at 100 ms are
        // due at 110 ms.
        const auto arrived = steady_clock::now();
        if (watched[0].revents & POLLIN) {
            // Takes every waiting client; the listener does not block, so accept fails once none
            // is left and ends the loop.
            for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;) {
                const int server = connect_to(target_port);
                if (server < 0) {
                    close(client);
                    continue;
                }
                prepare(client);
                prepare(server);
                Link& link = links.emplace_back();
                link.up = {.from = client, .to = server};
                link.down = {.from = server, .to = client};
            }
        }
        for (Link& link : links) {
            for (Flow* flow : {&link.up, &link.down}) {
                if (!flow->ended && !take_in(*flow, arrived + each_way)) flow->ended = true;
                if (!pass_on(*flow, arrived)) link.closed = true;
                if (flow->ended && flow->queued.empty()) link.closed = true;
            }
        }
        for (auto link = links.begin(); link != links.end();) {
            if (!link->closed) {
                ++link;
                continue;
            }
            close(link->up.from);
            close(link->up.to);
            link = links.erase(link);
        }
    }
    for (Link& link : links) {
        close(link.up.from);
        close(link.up.to);
    }
}
