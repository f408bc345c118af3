#pragma once

#include "platform/widgets/widget.h"

/// Turns one finger's path over the canvas into gestures. Its widgets may be hidden or destroyed by any gesture, so it
/// holds them by handles; a hidden one still gets the release, end-drag and exit that it is owed.
class Finger {
public:
    explicit Finger(int id) : id_(id) {}

    int id() const { return id_; }
    bool lifted() const { return lifted_; }
    bool began_on_widget() const { return began_on_widget_; }
    const Widget* pressed() const { return pressed_; }

    /// `under` is the topmost widget at the point, or null. `to_press` is the one that takes the press, or null.
    void put_down(Vec2 point, Widget* under, Widget* to_press);
    void move(Vec2 point, Widget* under);
    void lift(Vec2 point, Widget* under);

private:
    void hover(Vec2 point, Widget* under);
    void begin_drag(Widget& widget, Vec2 point);
    void hand_drag_to_row(Vec2 point);
    void release(Vec2 point);

    int id_;
    bool lifted_ = false;
    bool began_on_widget_ = false;
    Vec2 start_{};
    Handle<Widget> first_touched_;
    Handle<Widget> pressed_;
    Handle<Widget> dragged_;
    std::vector<Handle<Widget>> hovered_;  ///< the widget under the finger and its ancestors
};

/// The widget or its nearest ancestor that passes a test, or null.
template <class Test>
Widget* nearest_widget(Widget* widget, Test test) {
    while (widget && !test(*widget)) widget = widget->parent();
    return widget;
}
