#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &room);
        const rlimit none{100, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &room);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit room{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};
