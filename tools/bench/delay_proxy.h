#pragma once

#include <atomic>
#include <chrono>
#include <thread>

/// A TCP relay on loopback that holds back every byte by the same time in each direction, as a server in another
/// town would. It runs on a thread of its own until it is destroyed.
class DelayProxy {
public:
    DelayProxy(int target_port, std::chrono::milliseconds each_way);
    ~DelayProxy();
    DelayProxy(const DelayProxy&) = delete;
    DelayProxy& operator=(const DelayProxy&) = delete;

    int port() const { return listening_port; }

private:
    void relay();

    int target_port;
    std::chrono::milliseconds each_way;
    int listener = -1;
    int listening_port = 0;
    std::atomic<bool> ending{false};
    std::thread worker;
};
