/*
 * Turns SDL events into `Input` and draws the scene into the window. `poll()` first matches SDL's
 * text input to what the game wants, then offers each event to the window, pointer and keyboard
 * handlers, which ignore the types they do not know. The mouse and the fingers share one
 * numbering, so both go through the same press, move and release calls. `show()` draws and swaps,
 * and watches how long that takes.
 */
#include "platform/window/game_window.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/scene/scene.h"

namespace {

constexpr int mouse_finger = 0;
constexpr PixelSize smallest_window{640, 360};

/// Smooth edges are given up when frames keep taking longer than this to draw.
constexpr Uint64 slow_frame_ms = 27;
constexpr int slow_frames_to_bear = 20;

void paste(Input& input) {
    // SDL allocates the clipboard text, so it has to go back through `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text && *text) input.text_events.push_back({TextEvent::insert, text.get()});
}

}  // namespace

// `surface_` is declared before `renderer_`, so it is built first and destroyed last. The SDL
// calls below need its window.
GameWindow::GameWindow(PixelSize size, bool full_screen)
    : surface_(full_screen ? Surface::Kind::full_screen : Surface::Kind::windowed, size),
      renderer_(RenderQuality::for_this_driver()) {
    // Otherwise SDL would report a touch as mouse events too, and one finger would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(surface_.window(), smallest_window.width, smallest_window.height);
    SDL_GL_SetSwapInterval(1);
    // Text input stays off until `poll()` finds that `wants_text` is set.
    SDL_StopTextInput();
}

PixelSize GameWindow::pixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(surface_.window(), &size.width, &size.height);
    // Neither side is ever 0, so a ratio of the two can be taken.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

void GameWindow::poll(Input& input) {
    if (input.wants_text != bool(SDL_IsTextInputActive())) {
        input.wants_text ? SDL_StartTextInput() : SDL_StopTextInput();
        composing_ = false;
    }
    // Forgotten only when no touch is left, so that a finger keeps its number while others come
    // and go.
    if (input.touches.empty()) touch_ids_.clear();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handle_window(event, input);
        handle_pointer(event, input);
        handle_keyboard(event, input);
    }
    input.screen = Vec2(pixels().width, pixels().height);
}

void GameWindow::handle_window(const SDL_Event& event, Input& input) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type != SDL_WINDOWEVENT) return;
    minimised_ = SDL_GetWindowFlags(surface_.window()) & SDL_WINDOW_MINIMIZED;
    // Goes through a copy, so the loop holds whatever `release()` does to the list.
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release will go to another window.
        for (const Touch& touch : std::vector(input.touches)) {
            if (!touch.ended) input.release(touch.finger, touch.position);
        }
    }
}

// The mouse is 0, so touch ids 71 and 90 become 1 and 2. If 71 lifts and 95 lands while 90 is
// still down, 95 becomes 3.
int GameWindow::finger_number(std::int64_t touch_id) {
    auto known = std::ranges::find(touch_ids_, touch_id);
    if (known == touch_ids_.end()) known = touch_ids_.insert(known, touch_id);
    return mouse_finger + 1 + int(known - touch_ids_.begin());
}

void GameWindow::handle_pointer(const SDL_Event& event, Input& input) {
    // The mouse is reported in the desktop's points, which on a dense display are several pixels each.
    const auto mouse_at = [&](int x, int y) {
        glm::ivec2 points;
        SDL_GetWindowSize(surface_.window(), &points.x, &points.y);
        // In a window 800 points wide on a screen of 1600 pixels, x = 100 becomes 200.
        return Vec2(x, y) * input.screen / Vec2(points);
    };
    const auto finger = [&] { return finger_number(event.tfinger.fingerId); };
    // SDL gives a finger's place as a share of the window, from 0 to 1.
    const auto finger_at = [&] { return Vec2{event.tfinger.x, event.tfinger.y} * input.screen; };
    const auto is_left_button = [&] { return event.button.button == SDL_BUTTON_LEFT; };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (is_left_button()) input.press(mouse_finger, mouse_at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (is_left_button()) input.release(mouse_finger, mouse_at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: input.move(mouse_finger, mouse_at(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: input.pinch += event.wheel.preciseY; break;
        case SDL_FINGERDOWN: input.press(finger(), finger_at()); break;
        case SDL_FINGERUP: input.release(finger(), finger_at()); break;
        case SDL_FINGERMOTION: input.move(finger(), finger_at()); break;
    }
}

void GameWindow::handle_keyboard(const SDL_Event& event, Input& input) {
    if (event.type == SDL_TEXTINPUT) {
        // Finished text ends the composing, so the next key is the game's again.
        composing_ = false;
        input.text_events.push_back({TextEvent::insert, event.text.text});
    } else if (event.type == SDL_TEXTEDITING) {
        // An empty piece means that nothing is being composed any more. It is still passed on, so
        // that the field clears what it showed.
        composing_ = event.edit.text[0] != 0;
        input.text_events.push_back({TextEvent::compose, event.edit.text});
    }
    // While it is composing, the keys are the input method's.
    if (event.type != SDL_KEYDOWN || composing_) return;
    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        // A held key counts once, and `|=` keeps a press from earlier in the same poll.
        case SDLK_AC_BACK: input.back |= !event.key.repeat; break;
        case SDLK_BACKSPACE: input.text_events.push_back({TextEvent::erase}); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.text_events.push_back({TextEvent::submit}); break;
        case SDLK_v:
            // A plain v arrives as `SDL_TEXTINPUT`, so only the paste needs handling here.
            if (event.key.keysym.mod & KMOD_CTRL) paste(input);
            break;
    }
}

void GameWindow::show(const Scene& scene) {
    const Uint64 began = SDL_GetTicks64();
    renderer_.draw(scene, 0, pixels());
    SDL_GL_SwapWindow(surface_.window());

    const bool slow = SDL_GetTicks64() - began > slow_frame_ms;
    // Each slow frame adds one and each quick one takes one off, so 12 slow and then 5 quick leave
    // 7 and a short hitch changes nothing. From 0 it takes 20 slow frames in a row. Nothing here
    // turns multisampling on again when the count falls.
    slow_frames_ = std::clamp(slow_frames_ + (slow ? 1 : -1), 0, slow_frames_to_bear);
    if (slow_frames_ == slow_frames_to_bear) renderer_.stop_multisampling();
}

void GameWindow::open_in_browser(const std::string& url) {
    // A failure is only logged; the caller is not told.
    if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("cannot open {}: {}", url, SDL_GetError());
}
