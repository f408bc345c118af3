#pragma once

#include <memory>

#include "platform/render/pixel_buffer.h"

class Scene;

/// Takes pictures of scenes with no window and no display. OpenGL is started by the first picture, so one that is
/// never used costs nothing.
class Screenshots {
public:
    Screenshots();
    ~Screenshots();

    /// The scene as its camera and its widgets show it now, at the size of `scene.input.screen`. Throws one line when
    /// there is no OpenGL ES 3.
    PixelBuffer take(const Scene& scene);

private:
    struct Darkroom;
    std::unique_ptr<Darkroom> darkroom_;
};
