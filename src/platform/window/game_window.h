#pragma once

#include <string>

#include "platform/render/renderer.h"
#include "platform/window/surface.h"

struct Input;
union SDL_Event;

/// The player's window. It turns the desktop's events into `Input` (the mouse is a finger, the wheel a pinch, Escape
/// the back key) and shows the scene at the display's full density.
class GameWindow {
public:
    GameWindow(PixelSize size, bool full_screen);

    /// Adds all that has happened since the last call to `input`.
    void poll(Input& input);
    void show(const Scene& scene);

    bool closed() const { return closed_; }
    bool minimised() const { return minimised_; }

    static void open_in_browser(const std::string& url);

private:
    PixelSize pixels() const;
    void handle_window(const SDL_Event& event, Input& input);
    void handle_pointer(const SDL_Event& event, Input& input);
    void handle_keyboard(const SDL_Event& event, Input& input);
    int finger_number(std::int64_t touch_id);

    Surface surface_;
    Renderer renderer_;
    std::vector<std::int64_t> touch_ids_;  ///< of the fingers seen since the screen was last untouched
    int slow_frames_ = 0;
    bool composing_ = false;
    bool closed_ = false;
    bool minimised_ = false;
};
