/*
 * Opens an SDL window with an OpenGL ES 3 context in three steps, each held by a member: the video
 * subsystem, the window, the context. Each step needs the one before it, and destruction runs
 * backwards. A step that fails throws, and the members already built are released on the way out.
 */
#include "platform/window/surface.h"

#include <SDL.h>

namespace {

std::runtime_error failure(const std::string& what) {
    // SDL keeps only its latest error, so call this before another SDL call can replace it.
    return std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// With no display SDL falls back on a driver that shows nothing.
bool fell_back_on_no_display() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that a hint asked for, as Kind::offscreen does, is wanted and is not a fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Window* open_window(Surface::Kind kind, PixelSize size) {
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Surface::Kind::full_screen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow("Hearthwall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) throw failure("cannot open a window with OpenGL ES 3");
    return window;
}

}  // namespace

Surface::Video::Video(Kind kind) {
    // Whoever runs the loop decides what a signal means.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this folder there is no Wayland, and its library would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    if (kind == Kind::offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw failure("there is no display to open a window on");
    if (fell_back_on_no_display()) {
        // The constructor is about to throw, so the destructor will not run and the subsystem has
        // to be quit here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Surface::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Surface::Surface(Kind kind, PixelSize size)
    : video_(kind),
      window_(open_window(kind, size), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window()), SDL_GL_DeleteContext) {
    if (!context_) throw failure("the graphics driver has no OpenGL ES 3");
}
