/*
 * Turns raw finger reports into touches, which last from step to step, and pointer events, which
 * last one step. `end_step` must run after the scene has read both.
 */
#include "platform/scene/input.h"

namespace {

Touch* follow(std::vector<Touch>& touches, int finger, Vec2 position) {
    for (Touch& touch : touches) {
        // A finger lifted and put down again within a step has two entries; the ended one must not
        // move.
        if (touch.finger != finger || touch.ended) continue;
        touch.moved += position - touch.position;
        touch.position = position;
        return &touch;
    }
    return nullptr;
}

}  // namespace

void Input::press(int finger, Vec2 position) {
    // A finger that is already down gets its `up` before the new `down`.
    release(finger, position);
    touches.push_back({finger, position, position});
    pointer_events.push_back({PointerEvent::down, finger, position});
}

void Input::move(int finger, Vec2 position) {
    if (follow(touches, finger, position)) pointer_events.push_back({PointerEvent::move, finger, position});
}

void Input::release(int finger, Vec2 position) {
    Touch* touch = follow(touches, finger, position);
    if (!touch) return;
    touch->ended = true;
    pointer_events.push_back({PointerEvent::up, finger, position});
}

void Input::end_step() {
    pointer_events.clear();
    text_events.clear();
    pinch = 0;
    back = false;
    std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches) {
        touch.began = false;
        touch.moved = {};
    }
}
