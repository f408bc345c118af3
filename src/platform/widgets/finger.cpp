/*
 * Follows one finger from touch to lift and tells widgets what it does to them. Every step first
 * updates the hovered chain, then deals with the press or the drag. A press ends either in a click
 * or, once the finger strays far enough, in a drag by whichever widget accepts that direction.
 * Lifting counts as a last move before the press and drag are closed.
 */
#include "platform/widgets/finger.h"

#include <algorithm>
#include <utility>

#include "platform/widgets/scroll_view.h"

namespace {

/// In canvas pixels. A finger that strays less is still tapping.
constexpr float drag_threshold = 18;

bool scrolls(const Widget& widget) {
    return dynamic_cast<const ScrollView*>(&widget);
}

Widget* nearest_draggable_row(Widget* touched, Vec2 direction) {
    return nearest_widget(touched, [&](Widget& widget) { return !scrolls(widget) && widget.takes_drag(direction); });
}

/// A list that can scroll that way comes before its rows.
Widget* drag_taker(Widget* touched, Vec2 direction) {
    Widget* list =
        nearest_widget(touched, [&](Widget& widget) { return scrolls(widget) && widget.takes_drag(direction); });
    return list ? list : nearest_draggable_row(touched, direction);
}

bool holds(const std::vector<Handle<Widget>>& widgets, const Widget* widget) {
    return std::ranges::find(widgets, widget, &Handle<Widget>::get) != widgets.end();
}

}  // namespace

void Finger::put_down(Vec2 point, Widget* under, Widget* to_press) {
    start_ = point;
    first_touched_ = under;
    began_on_widget_ = under;
    hover(point, under);
    if (!in_play(to_press)) return;
    pressed_ = to_press;
    to_press->receive(Gesture::press, point);
}

void Finger::move(Vec2 point, Widget* under) {
    hover(point, under);
    // While nothing takes the drag, each further move tries again with the direction from the
    // start, so a finger may still begin one after turning.
    if (!dragged_ && in_play(first_touched_.get()) && distance(point, start_) > drag_threshold)
        if (Widget* taker = drag_taker(first_touched_, point - start_)) begin_drag(*taker, point);
    hand_drag_to_row(point);
    if (dragged_) dragged_->receive(Gesture::drag, point);
}

void Finger::lift(Vec2 point, Widget* under) {
    move(point, under);
    lifted_ = true;
    // Settled before `release` empties `pressed_`. A finger that has slid off the pressed widget
    // gives it a release but no click.
    Widget* const tapped = !dragged_ && holds(hovered_, pressed_) ? pressed_.get() : nullptr;
    release(point);
    if (in_play(tapped)) tapped->receive(Gesture::click, point);
    if (dragged_) dragged_->receive(Gesture::end_drag, point);
    hover(point, nullptr);
}

// Compares the old and new chains of ancestors, so passing from a button to its own caption sends
// the button nothing. Exits go out before enters.
void Finger::hover(Vec2 point, Widget* under) {
    std::vector<Handle<Widget>> now;
    for (; under; under = under->parent()) now.emplace_back(under);
    const std::vector<Handle<Widget>> before = std::exchange(hovered_, now);
    for (Widget* widget : before)
        if (widget && !holds(now, widget)) widget->receive(Gesture::exit, point);
    for (Widget* widget : now)
        if (!holds(before, widget)) widget->receive(Gesture::enter, point);
}

void Finger::begin_drag(Widget& widget, Vec2 point) {
    // Releasing the pressed widget here means that lifting cannot click it as well. A widget that
    // drags itself keeps its press until the lift.
    if (pressed_.get() != &widget) release(point);
    dragged_ = widget;
    // A list is told the start of the touch, so the stretch within the threshold counts towards
    // its scroll; a row starts from where the finger is now.
    widget.receive(Gesture::begin_drag, scrolls(widget) ? start_ : point);
}

/// A finger that leaves a list by its side was pulling the row out, however it set off.
void Finger::hand_drag_to_row(Vec2 point) {
    auto* list = dynamic_cast<ScrollView*>(dragged_.get());
    if (!list || !in_play(first_touched_.get())) return;
    const int across = 1 - list->axis();
    // For a list along axis 1 this tests x. The list keeps the drag while the finger is between
    // its sides, or if no row accepts the direction.
    if (point[across] >= list->rect().corner[across] && point[across] <= list->rect().end()[across]) return;
    if (Widget* row = nearest_draggable_row(first_touched_, point - start_)) {
        list->receive(Gesture::end_drag, point);
        list->scroll_to(list->offset());
        begin_drag(*row, point);
    }
}

void Finger::release(Vec2 point) {
    // Emptied before the gesture goes out, so a second call sends nothing.
    if (Widget* widget = std::exchange(pressed_, {})) widget->receive(Gesture::release, point);
}
