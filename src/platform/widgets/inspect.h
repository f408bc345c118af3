#pragma once

#include "platform/widgets/scroll_view.h"

// What is on the screen, for the scripted player and for tests. Everything here lays the canvas out first, and
// speaks in screen pixels.

/// A shown widget as a player would find it.
struct Sighting {
    enum Kind { text, control, other };

    Widget* widget;
    Kind kind;  ///< a control takes presses or drags, and is not a scroll view
    std::string path;
    std::string caption;  ///< a text's words; for a control, those of the first text on it
    Rect rect;
    Rect visible;       ///< what the screen's edges and scroll views leave of it
    bool clipped;       ///< its words were cut off, or it runs off the screen
    bool scrolled_out;  ///< its middle is outside a scroll view that it is in
};

/// Every shown control and every shown text that is not empty and is drawn, back to front.
std::vector<Sighting> inspect(Scene& scene);

Sighting inspect(Widget& widget);

/// The topmost widget that takes touches at a point, or null.
Widget* widget_at(Scene& scene, Vec2 point);

/// Whether a touch at a point would land on the widget, on a part of it, or on the control or panel that it lies on.
bool touch_reaches(Widget& widget, Vec2 point);

/// The nearest scroll view around a widget, or null. Its `reveal` brings the widget into view.
ScrollView* scroll_view_around(const Widget& widget);
