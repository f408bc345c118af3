#include "platform/window/message_box.h"

#include <SDL.h>

void show_message_box(const std::string& title, const std::string& line) {
    // Needs no window of the game's, nor the video to have started.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
}
