#include "platform/window/message_box.h"

#include <SDL.h>

#include <algorithm>

#include "platform/text/utf8.h"

namespace {

/// The desktop draws the box in the X server's own fonts, which SDL does not measure: a letter of a fixed font is taken
/// at most this wide, a wide letter twice as wide, and the box's margins and edges as `box_edges`.
constexpr int column_width = 8;  // pixels
constexpr int box_edges = 80;    // pixels
constexpr int screen_otherwise = 1024;

int screen_width() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return screen_otherwise;
    SDL_Rect bounds{};
    const bool found = SDL_GetDisplayUsableBounds(0, &bounds) == 0 || SDL_GetDisplayBounds(0, &bounds) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return found && bounds.w > 0 ? bounds.w : screen_otherwise;
}

}  // namespace

std::string fitted_to_screen(const std::string& line, int screen_width) {
    return utf8::wrapped(line, std::max(20, (screen_width - box_edges) / column_width));
}

void show_message_box(const std::string& title, const std::string& line) {
    // Needs no window of the game's, nor the video to have started. The box never wraps a line itself.
    const std::string fitted = fitted_to_screen(line, screen_width());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), fitted.c_str(), nullptr);
}
