/*
 * Turns a laid-out canvas into a list of what a player could read or operate, and answers which
 * widget a point would hit. `inspect` on a scene walks the shown widgets from the canvas down,
 * sorts them with `kind_of` and measures those worth reporting with `sight`. Layout has to run
 * before that, as `sight` reads rectangles without refreshing them. They are in canvas units and
 * are scaled to screen pixels as the result is filled in.
 */
#include "platform/widgets/inspect.h"

#include "platform/scene/scene.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/text.h"

namespace {

constexpr float edge_tolerance = 1;

Sighting::Kind kind_of(const Widget& widget) {
    if (dynamic_cast<const Text*>(&widget)) return Sighting::text;
    // A zero direction asks about dragging in general. A scroll view with overflow says yes to
    // that, so what clips its children is ruled out first.
    const bool draggable = !widget.clips_children() && widget.takes_drag({});
    return widget.takes_presses() || draggable ? Sighting::control : Sighting::other;
}

std::string first_words(const Widget& widget) {
    if (const auto* text = dynamic_cast<const Text*>(&widget)) return text->text();
    for (const Widget* child : widget.shown_children())
        if (std::string words = first_words(*child); !words.empty()) return words;
    return {};
}

Sighting sight(Widget& widget) {
    const Canvas& canvas = widget.canvas();
    const Rect& rect = widget.rect();
    Rect view = canvas.rect();
    // Lists can be nested, so each one further out narrows the view again.
    for (const Widget* list = scroll_view_around(widget); list; list = scroll_view_around(*list))
        view = view.overlap(list->rect());

    const bool in_list = scroll_view_around(widget);
    // Inside a list, the edges are left to `scrolled_out`. Elsewhere, a widget that loses 3 units
    // of its width is over the tolerance of 1.
    const bool off_screen = !in_list && distance(rect.overlap(view).size, rect.size) > edge_tolerance;
    auto* text = dynamic_cast<Text*>(&widget);
    return {.widget = &widget,
            .kind = kind_of(widget),
            .path = widget.object().path(),
            .caption = first_words(widget),
            .rect = rect.scaled(canvas.scale()),
            .visible = rect.overlap(view).scaled(canvas.scale()),
            .clipped = off_screen || (text && text->block().clipped),
            .scrolled_out = in_list && !view.contains(rect.centre())};
}

void collect(Widget& widget, std::vector<Sighting>& sightings) {
    // Returning here leaves out everything below the widget too.
    if (widget.drawn_while && !widget.drawn_while()) return;
    const Sighting::Kind kind = kind_of(widget);
    if (kind == Sighting::control || (kind == Sighting::text && !first_words(widget).empty()))
        sightings.push_back(sight(widget));
    for (Widget* child : widget.shown_children()) collect(*child, sightings);
}

}  // namespace

std::vector<Sighting> inspect(Scene& scene) {
    std::vector<Sighting> sightings;
    if (Canvas* canvas = scene.find_sole<Canvas>(); in_play(canvas)) {
        canvas->lay_out();
        collect(*canvas, sightings);
    }
    return sightings;
}

Sighting inspect(Widget& widget) {
    widget.canvas().lay_out();
    return sight(widget);
}

Widget* widget_at(Scene& scene, Vec2 point) {
    Canvas* canvas = scene.find_sole<Canvas>();
    return canvas ? canvas->widget_at(point) : nullptr;
}

bool touch_reaches(Widget& widget, Vec2 point) {
    if (!widget.active()) return false;
    const Widget* hit = widget_at(widget.scene(), point);
    if (hit && hit->object().is_within(widget.object())) return true;
    return hit == nearest_widget(&widget, [](Widget& each) { return each.takes_touches; });
}

ScrollView* scroll_view_around(const Widget& widget) {
    // Starts at the parent, so that a scroll view is not given as the one around itself.
    const Object* parent = widget.object().parent();
    return parent ? parent->get_above<ScrollView>() : nullptr;
}
