/*
 * Draws a scene off screen at the scene's own screen size and reads the pixels back, reusing one
 * hidden context and renderer.
 */
#include "platform/window/screenshot.h"

#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/window/surface.h"

struct Screenshots::Darkroom {
    // Declared first, so the context exists before the renderer is built and outlives it.
    Surface surface{Surface::Kind::offscreen, {16, 16}};
    Renderer renderer{RenderQuality{}};
};

Screenshots::Screenshots() = default;
Screenshots::~Screenshots() = default;

PixelBuffer Screenshots::take(const Scene& scene) {
    if (!darkroom_) darkroom_ = std::make_unique<Darkroom>();
    const RenderTarget target({int(scene.input.screen.x), int(scene.input.screen.y)}, 1);
    darkroom_->renderer.draw(scene, target.framebuffer(), target.size());
    return target.read();
}
