#pragma once

#include <string>
#include <vector>

#include "platform/scene/math.h"

// Screen positions are pixels from the top left corner.

struct PointerEvent {
    enum Kind { down, move, up } kind;
    int finger;
    Vec2 position;
};

/// A finger on the screen. It stays listed through the step in which it is lifted.
struct Touch {
    int finger;
    Vec2 position;
    Vec2 start;    ///< where it went down
    Vec2 moved{};  ///< since the last step
    bool began = true;
    bool ended = false;
};

struct TextEvent {
    enum Kind { insert, compose, erase, submit } kind;
    std::string text;  ///< `insert`: the typed text; `compose`: all that the input method is still composing
};

/// What the player did since the last step. The window or the scripted player fills it in; the scene reads it.
struct Input {
    Vec2 screen{1280, 720};
    std::vector<PointerEvent> pointer_events;
    std::vector<Touch> touches;  ///< in the order in which they went down
    std::vector<TextEvent> text_events;
    float pinch = 0;  ///< wheel notches; positive spreads the fingers
    bool back = false;
    bool wants_text = false;  ///< set by a focused text field, so that the window starts text entry

    void press(int finger, Vec2 position);
    /// Ignored for a finger that is not down.
    void move(int finger, Vec2 position);
    void release(int finger, Vec2 position);

    void end_step();
};
