/*
 * Routes the scene's touches and typing to widgets. Each input step drops the fingers lifted
 * earlier, delivers the text, then takes the pointer events in order, laying out anew before a
 * widget is looked up. `fingers_` remembers what each finger began on, and `focus_` which field
 * gets the text.
 */
#include "platform/widgets/canvas.h"

#include <algorithm>
#include <utility>

#include "platform/scene/scene.h"
#include "platform/widgets/text_input.h"

float Canvas::scale() const {
    return scale_for(scene().input.screen);
}

float Canvas::scale_for(Vec2 screen) {
    // The floor of 1 keeps the scale above 0 on an empty screen. The tighter side decides: twice
    // the least width and three times the least height give 2.
    const Vec2 ratios = glm::max(screen, Vec2(1)) / least_size;
    return std::min(ratios.x, ratios.y);
}

Vec2 Canvas::size() const {
    return glm::max(from_screen(scene().input.screen), least_size);
}

void Canvas::lay_out() {
    arrange({{}, size()});
}

Widget* Canvas::widget_at(Vec2 screen_point) {
    if (!active()) return nullptr;
    lay_out();
    return hit(from_screen(screen_point));
}

bool Canvas::holds(int id) const {
    return std::ranges::any_of(fingers_,
                               [&](const Finger& finger) { return finger.id() == id && finger.began_on_widget(); });
}

void Canvas::on_input() {
    // Lifted fingers stay until the next input step, so `holds` still answers for them during the
    // step in which they lift.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.lifted(); });
    // Comes before the pointer events, so text goes to the field that had the focus before this
    // step's presses move it.
    route_typing();
    for (const PointerEvent& event : scene().input.pointer_events) route(event);
    scene().input.wants_text = focus();
}

void Canvas::on_disable() {
    scene().input.wants_text = false;
}

void Canvas::route(const PointerEvent& event) {
    // Rows made by the last event must be wired before they can take this one.
    scene().wire();
    const Vec2 point = from_screen(event.position);
    if (event.kind == PointerEvent::down) return put_down(event.finger, point, widget_at(event.position));

    for (Finger& finger : fingers_) {
        // An id may come down again in the same step, while its lifted entry is still in the list.
        if (finger.id() != event.finger || finger.lifted()) continue;
        // A finger that is turning the camera touches nothing that it passes over.
        Widget* under = finger.began_on_widget() ? widget_at(event.position) : nullptr;
        event.kind == PointerEvent::move ? finger.move(point, under) : finger.lift(point, under);
    }
}

void Canvas::put_down(int id, Vec2 point, Widget* under) {
    Widget* target = nearest_widget(under, [](Widget& widget) { return widget.takes_presses(); });
    // A press anywhere but on the focused field takes the focus away.
    if (target != focus_.get()) set_focus(nullptr);
    // A second finger on a held widget is still tracked but presses nothing, so the widget gets no
    // second press.
    const bool already_held = std::ranges::find(fingers_, target, &Finger::pressed) != fingers_.end();
    fingers_.emplace_back(id).put_down(point, under, already_held ? nullptr : target);
}

TextInput* Canvas::focus() const {
    return in_play(focus_.get()) ? focus_.get() : nullptr;
}

void Canvas::set_focus(TextInput* field) {
    // The focus has already moved when the old field finishes composing.
    TextInput* before = std::exchange(focus_, field);
    if (before && before != field) before->finish_composing();
}

void Canvas::route_typing() {
    // `focus` merely hides a field that is out of play; this lets go of it and ends its composing.
    if (focus_ && !focus()) set_focus(nullptr);
    // The focus is asked for again at each event, since typing may change it.
    for (const TextEvent& event : scene().input.text_events)
        if (TextInput* field = focus()) field->type(event);
}
