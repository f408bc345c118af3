#pragma once

#include <memory>

#include "platform/render/pixel_buffer.h"

struct SDL_Window;

/// An SDL window with a current OpenGL ES 3 context. There is one at a time.
class Surface {
public:
    enum class Kind { offscreen, windowed, full_screen };

    /// Throws one line when there is no display or no OpenGL ES 3.
    Surface(Kind kind, PixelSize size);

    SDL_Window* window() const { return window_.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};
