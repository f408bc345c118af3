/*
 * Carries layout, drawing and touches down the tree of widgets. Drawing goes through
 * `shown_children()` forwards and `hit()` goes through it backwards, so what is painted last is
 * touched first. Both rely on the rectangles that `arrange()` stored, and both leave out a branch
 * whose `drawn_while` fails.
 */
#include "platform/widgets/widget.h"

#include <algorithm>
#include <ranges>

#include "platform/scene/scene.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/easel.h"

void Widget::clear() {
    for (Object* child : object().children()) child->destroy();
}

void Widget::on(Gesture gesture, Listener listener) {
    std::erase_if(listeners_, [&](const auto& entry) { return entry.first == gesture; });
    listeners_.emplace_back(gesture, std::move(listener));
    takes_touches = true;
}

void Widget::centre_on(Vec2 point) {
    // The offset is worked out from the parent's rectangle, which has to be up to date.
    canvas().lay_out();
    spot.anchor = Anchor::centre;
    spot.offset = point - parent()->rect().inset(parent()->padding).centre();
}

Canvas& Widget::canvas() const {
    return scene().sole<Canvas>();
}

Widget* Widget::parent() const {
    const Object* above = object().parent();
    return above ? above->get<Widget>() : nullptr;
}

std::vector<Widget*> Widget::shown_children() const {
    std::vector<Widget*> widgets;
    for (const Object* child : object().children())
        if (Widget* widget = child->shown() ? child->get<Widget>() : nullptr) widgets.push_back(widget);
    // Only free children are sorted, since in a row, column or grid the order decides the place.
    // The sort is stable, so those never raised stay in object order.
    if (flow.kind == Flow::free && !std::ranges::is_sorted(widgets, {}, &Widget::raised_at_))
        std::ranges::stable_sort(widgets, {}, &Widget::raised_at_);
    return widgets;
}

void Widget::raise() {
    // Ends above every shown sibling. The widget is among them itself, so its number may grow by
    // more than one; only the order matters.
    for (const Widget* sibling : parent()->shown_children()) raised_at_ = std::max(raised_at_, sibling->raised_at_ + 1);
}

void Widget::check_wiring() const {
    if (!parent()) object().fail("a widget's parent must be a widget");
    if (object().get<Widget>() != this) object().fail("an object holds only one widget");
}

void Widget::arrange(const Rect& rect) {
    rect_ = rect;
    arrange_content();
}

float Widget::content_extent(int axis, float width) {
    // The sideways padding comes off the width before the children are measured, then the padding
    // along the asked axis is added.
    return children_extent(axis, width - padding.sum().x) + padding.sum()[axis];
}

Brush Widget::adjusted(const Brush& brush) const {
    return brush.faded(opacity).zoomed(zoom, rect_.centre());
}

void Widget::draw_tree(const Brush& brush) {
    if (drawn_while && !drawn_while()) return;
    const Brush own = adjusted(brush);
    // The children are visited even if the widget itself is out of reach, as they may lie outside
    // its rectangle.
    if (own.reaches(rect_)) draw(own);
    draw_children(clips_children() ? own.within(rect_) : own);
}

void Widget::draw_children(const Brush& brush) {
    for (Widget* child : shown_children())
        if (!clips_children() || brush.reaches(child->rect_)) child->draw_tree(brush);
}

Widget* Widget::hit(Vec2 point) {
    if (drawn_while && !drawn_while()) return nullptr;
    const bool inside = rect_.contains(point);
    // Without clipping the search goes on, since a child may stick out of its parent.
    if (!inside && clips_children()) return nullptr;
    const std::vector<Widget*> children = shown_children();
    for (Widget* child : std::views::reverse(children))
        if (Widget* found = child->hit(point)) return found;
    // A widget that takes no touches yields null, so the caller goes on to the siblings behind it.
    return inside && takes_touches ? this : nullptr;
}

const Widget::Listener* Widget::listener(Gesture gesture) const {
    for (const auto& [heard, listener] : listeners_)
        if (heard == gesture) return &listener;
    return nullptr;
}

bool Widget::takes_presses() const {
    return listener(Gesture::press) || listener(Gesture::release) || listener(Gesture::click);
}

// Any drag listener claims drags in every direction; an override can be choosier.
bool Widget::takes_drag(Vec2) const {
    return listener(Gesture::begin_drag) || listener(Gesture::drag) || listener(Gesture::end_drag);
}

void Widget::receive(Gesture gesture, Vec2 point) {
    // Called through a copy, since a listener may replace itself.
    if (const Listener* found = listener(gesture)) Listener{*found}(point);
}
