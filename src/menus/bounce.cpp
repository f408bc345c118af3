/*
 * Sets a widget's zoom once a frame along an easing curve.
 */
#include "menus/bounce.h"

#include "platform/widgets/widget.h"

Routine bounce(Widget& widget, float swell) {
    constexpr int steps = 14;
    // Zero is included, so the last frame uses `smooth(0)`.
    for (int left = steps; left >= 0; --left) {
        widget.zoom = 1 + swell * smooth(float(left) / steps);
        co_await next_frame();
    }
}
