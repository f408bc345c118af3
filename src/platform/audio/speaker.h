#pragma once

#include <cstdint>
#include <thread>

#include "platform/sound/mixer.h"

/// The sound device. Whoever runs the window's loop owns one and calls `update` once a frame. With no device it
/// does nothing. The clips are synthesised on a thread of its own, so that the launch does not wait for them.
class Speaker {
public:
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void update(const Scene& scene);
    void set_paused(bool paused);

private:
    static void fill(void* speaker, std::uint8_t* buffer, int bytes);

    Mixer mixer_;
    std::uint32_t device_ = 0;
    std::jthread synthesis_;
};
