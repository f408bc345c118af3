/*
 * Turns gestures into callbacks and draws the button sunk while it is held. `pressed_` links the
 * two: `receive` sets it, and `sink` turns it into the one distance by which face, artwork and
 * children all move.
 */
#include "platform/widgets/button.h"

#include <utility>

#include "platform/widgets/easel.h"

namespace {

constexpr float sunk_share_of_lip = 0.75f;
constexpr float pressed_zoom = 0.96f;  // for a button with no lip to sink into
constexpr Colour pressed_tint{0.92f, 0.92f, 0.92f};

/// Takes a copy, since an action may replace itself.
void call(Button::Action action) {
    if (action) action();
}

}  // namespace

void Button::check_wiring() const {
    Widget::check_wiring();
    if (!on_click && !on_press) object().fail("the button is bound to nothing");
}

void Button::receive(Gesture gesture, Vec2 point) {
    if (gesture == Gesture::press && enabled) {
        pressed_ = true;
        call(on_press);
    } else if (gesture == Gesture::release && std::exchange(pressed_, false)) {
        call(on_release);
    } else if (gesture == Gesture::click && enabled) {
        call(on_click);
    }
    Widget::receive(gesture, point);
}

float Button::sink() const {
    // A lip of 8 sinks by 6 and leaves 2 to be drawn.
    return pressed_ ? skin.lip * sunk_share_of_lip : 0;
}

Brush Button::adjusted(const Brush& brush) const {
    return Widget::adjusted(enabled ? brush : brush.greyed())
        .zoomed(pressed_ && skin.lip == 0 ? pressed_zoom : 1, rect().centre());
}

void Button::draw(const Brush& brush) {
    Skin look = skin;
    look.lip -= sink();
    look.draw(brush, rect().inset({0, sink(), 0, 0}), pressed_ ? colour * pressed_tint : colour);
    draw_artwork(brush.moved({0, sink()}));
}

void Button::draw_children(const Brush& brush) {
    Widget::draw_children(brush.moved({0, sink()}));
}
