/*
 * Scrolls a list by shifting the rectangle that its children are laid out in. Touches and the
 * glide after them change `wanted_offset_`; layout then works out `overflow_`, and `offset` clamps
 * the one by the other whenever it is read. `receive` gathers finger movement between frames, and
 * `on_frame` turns it into a speed that carries on once the finger lifts.
 */
#include "platform/widgets/scroll_view.h"

#include <limits>
#include <utility>

#include "platform/widgets/canvas.h"
#include "platform/widgets/easel.h"

namespace {

constexpr float glide_kept_each_step = 0.93f;
constexpr float slowest_glide = 1;
constexpr float speed_smoothing = 0.4f;

constexpr float bar_width = 8;
constexpr float bar_inset = 4;
constexpr float bar_end_inset = 16;
constexpr float shortest_bar = 48;

}  // namespace

void ScrollView::scroll_to(float offset) {
    wanted_offset_ = offset;
    speed_ = 0;
}

void ScrollView::scroll_to_end() {
    // Clamping turns this into the end, wherever that is after later layouts.
    scroll_to(std::numeric_limits<float>::max());
}

void ScrollView::reveal(const Widget& widget) {
    canvas().lay_out();
    const Rect view = rect().inset(padding);
    const float before = widget.rect().corner[axis()] - view.corner[axis()];
    const float beyond = widget.rect().end()[axis()] - view.end()[axis()];
    // In a view of 0..100, a widget at 130..150 scrolls on by 50. One at 130..280 does not fit, so
    // it scrolls by 130 to show its start. One that begins 30 before the view scrolls back by 30.
    scroll_to(offset() + std::min(before, std::max(beyond, 0.f)));
}

bool ScrollView::takes_drag(Vec2 direction) const {
    return overflow_ > 0 && std::abs(direction[axis()]) >= std::abs(direction[1 - axis()]);
}

void ScrollView::receive(Gesture gesture, Vec2 point) {
    if (gesture == Gesture::enter || gesture == Gesture::begin_drag) speed_ = 0;
    if (gesture == Gesture::begin_drag || gesture == Gesture::end_drag) dragging_ = gesture == Gesture::begin_drag;
    if (gesture == Gesture::drag) {
        // Starts from the clamped offset, so that pulling past an end stores up nothing to be
        // undone on the way back.
        wanted_offset_ = offset() + finger_ - point[axis()];
        dragged_this_step_ += finger_ - point[axis()];
    }
    if (gesture == Gesture::begin_drag || gesture == Gesture::drag) finger_ = point[axis()];
    Widget::receive(gesture, point);
}

void ScrollView::on_frame() {
    // Several drags may arrive in one step; their sum is taken once and reset, so a finger at rest
    // brings the speed down.
    const float dragged = std::exchange(dragged_this_step_, 0);
    if (dragging_) {
        speed_ = blend(speed_, dragged, speed_smoothing);
    } else if (std::abs(speed_) > slowest_glide) {
        wanted_offset_ = offset() + speed_;
        speed_ *= glide_kept_each_step;
    }
}

float ScrollView::content_extent(int along, float width) {
    endless_axis_ = axis();
    return Widget::content_extent(along, width);
}

void ScrollView::arrange_content() {
    // Set before measuring, as the layout reads it to decide what may stretch.
    endless_axis_ = axis();
    Rect inner = rect().inset(padding);
    overflow_ = std::max(children_extent(axis(), inner.size.x) - inner.size[axis()], 0.f);
    // With a view of 300 and content of 500, the children get 500 and the overflow is 200.
    // `overflow_` must be new by now, as `offset` clamps to it.
    inner.size[axis()] += overflow_;
    inner.corner[axis()] -= offset();
    arrange_children(inner);
}

void ScrollView::draw_children(const Brush& brush) {
    Widget::draw_children(brush.within(rect().inset(skin.border)));
    // Also keeps the division by `overflow_` below from being by zero.
    if (overflow_ <= 0) return;

    const int along = axis(), across = 1 - along;
    const float view = rect().size[along], travel = view - 2 * bar_end_inset;
    Rect bar;
    bar.size[across] = bar_width;
    // A view of 400 with as much again out of sight has 368 of travel and a bar of 184.
    bar.size[along] = std::max(travel * view / (view + overflow_), shortest_bar);
    bar.corner[across] = rect().end()[across] - skin.border - bar_inset - bar_width;
    bar.corner[along] = rect().corner[along] + bar_end_inset + (travel - bar.size[along]) * offset() / overflow_;
    brush.draw(RoundedBox{bar, bar_width, bar_colour, bar_colour});
}
