/*
 * Lets widget tests play fingers on a canvas and read back what the widgets heard. A gesture goes
 * into `scene.input` and the scene is stepped at once, so its effects are there when the helper
 * returns; callbacks made by `note` add words to `log`.
 */
#pragma once

#include <gtest/gtest.h>

#include "content/theme/theme.h"
#include "platform/widgets/inspect.h"

/// An empty canvas on a screen of its own size, and a log for what its widgets hear.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() { scene.input.screen = Canvas::least_size; }

    static Spot box(float x, float y, float width, float height) {
        return theme::at(Anchor::top_left, {x, y}, {width, height});
    }

    void press(Vec2 point, int finger = 0) {
        scene.input.press(finger, point);
        scene.step();
    }
    void move(Vec2 point) {
        scene.input.move(0, point);
        scene.step();
    }
    void release(Vec2 point, int finger = 0) {
        scene.input.release(finger, point);
        scene.step();
    }
    void tap(Vec2 point) {
        press(point);
        release(point);
    }
    void tap(Widget& widget) { tap(inspect(widget).rect.centre()); }
    void drag(Vec2 from, Vec2 to) {
        press(from);
        // The last of the ten moves lands on `to`, so the release adds no movement.
        for (int i = 1; i <= 10; ++i) move(blend(from, to, i / 10.f));
        release(to);
    }

    theme::Action note(std::string word) {
        // Holds `this`: the action must not be called after the fixture is gone.
        return [this, word] { log += word + " "; };
    }
    void listen(Widget& widget, Gesture gesture, std::string word) {
        widget.on(gesture, [action = note(word)](Vec2) { action(); });
    }
    Button& noting_button(Widget& parent, Spot spot) {
        Button& button = theme::add_button(parent, "button", "Go", theme::Tone::green, note("click"), spot);
        button.on_press = note("press");
        button.on_release = note("release");
        return button;
    }
    // Empties the log, so a check sees what came since the last one.
    std::string heard() { return std::exchange(log, {}); }

    std::string log;
    Scene scene;
    // Built in `scene`, and so declared after it.
    Widget& hud = theme::hud(scene);
};
