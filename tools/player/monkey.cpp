/*
 * Plays at random to shake out faults: each act() makes one input, mostly a tap on a control drawn
 * by weight. The draw walks the widget tree, favours controls touched less often, and scrolls the
 * winner into view before its place is used. The inputs go into the scene's input state, and the
 * player then steps the game so that it sees them. Where nothing can be reached, the finger lands
 * anywhere on the screen.
 */
#include "player/monkey.h"

#include <fmt/format.h>

#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/inspect.h"
#include "player/player.h"

namespace {

// Texts that strain a field, among them nothing at all, a number too large for 64 bits, path and
// format marks, and a name that is far too long.
constexpr const char* typings[] = {
    "",           "0",        "7",
    "-1",         "5000",     "99999999999999999999",
    "Bob",        "Ann7",     "성벽",
    "a/b.\"$#[]", "\xff\x01", "brackenfoil",
    " ",          "{}%s",     "A very long name that goes on and on, well past any field's end"};

/// Ways out of a round, the tutorial or the game cut short what there is to find.
float usual_taste(const std::string& name) {
    return name == "give_up" || name == "skip" || name == "quit" ? 0.1f : 1;
}

/// A grey button is still tried now and then.
float promise_of(const Widget& control) {
    const auto* button = dynamic_cast<const Button*>(&control);
    return button && !button->enabled ? 0.05f : 1;
}

// Layout is in canvas units and input in screen units, so the centre is scaled.
Vec2 middle_of(const Widget& widget) {
    return widget.rect().centre() * widget.canvas().scale();
}

/// Scrolls the control into view, and says whether a finger on its middle would reach it.
bool comes_within_reach(Widget& control, Canvas& canvas) {
    // Works from the innermost list outwards, since a list may itself be scrolled out of sight in
    // another.
    for (ScrollView* list = scroll_view_around(control); list; list = scroll_view_around(*list)) {
        if (list->rect().contains(control.rect().centre())) continue;
        // A list whose own middle is covered, say by a window, must not be scrolled, so the
        // control is given up.
        const Widget* on_list = canvas.hit(list->rect().centre());
        if (!on_list || !on_list->object().is_within(list->object())) return false;
        list->reveal(control);
        // The next test reads rectangles, which are stale until the canvas is laid out again.
        canvas.lay_out();
    }
    // A hit on a child of the control, such as its label, counts as reaching it.
    const Widget* hit = canvas.hit(control.rect().centre());
    return hit && hit->object().is_within(control.object());
}

}  // namespace

void Monkey::act() {
    // The shares must add up to 100, or some rolls would do nothing. A roll of 82 goes to 6, then
    // 2, then -3, and so picks tap_anywhere.
    static constexpr std::pair<int, void (Monkey::*)()> percentages[]{
        {76, &Monkey::tap}, {4, &Monkey::tap_repeatedly},  {5, &Monkey::tap_anywhere}, {2, &Monkey::hold},
        {7, &Monkey::drag}, {2, &Monkey::use_two_fingers}, {1, &Monkey::go_back},      {3, &Monkey::wait}};
    // While a text field is waiting, about two acts in three type into it.
    if (player_.scene().input.wants_text && !whim_.one_in(3)) return type();
    int roll = whim_.range(0, 100);
    for (const auto& [percentage, input] : percentages)
        if ((roll -= percentage) < 0) return (this->*input)();
}

bool Monkey::tap_one(const Taste& taste) {
    const Widget* control = choose_control(taste);
    if (!control) return false;
    if (narrate) narrate("tap " + control->object().path());
    press(middle_of(*control), 1);
    return true;
}

// Choosing

void Monkey::gather(Widget& widget, std::size_t parent_key, const Taste& taste, std::vector<Control>& controls) const {
    const std::string& name = widget.object().name();
    // Built from the names along the path, so a control that is torn down and made again keeps its
    // count. Siblings with the same name share one.
    const std::size_t key = parent_key * 31 + std::hash<std::string>{}(name);
    if (widget.takes_presses() || (!widget.clips_children() && widget.takes_drag({}))) {
        const auto touched = touches_.find(key);
        // A control touched three times weighs a quarter of a fresh one. A taste of 0 rules a
        // control out altogether.
        const float weight =
            taste(name) * promise_of(widget) / float(touched == touches_.end() ? 1 : touched->second + 1);
        if (weight > 0) controls.push_back({&widget, key, weight});
    }
    for (Widget* child : widget.shown_children()) gather(*child, key, taste, controls);
}

Widget* Monkey::choose_control(const Taste& taste) {
    Canvas* canvas = player_.scene().find_sole<Canvas>();
    if (!in_play(canvas)) return nullptr;
    canvas->lay_out();
    std::vector<Control> controls;
    gather(*canvas, 0, taste, controls);

    // Few controls lie under a window, so it is cheaper to draw again than to test them all first.
    while (!controls.empty()) {
        float total = 0;
        for (const Control& control : controls) total += control.weight;
        // With weights 1, 0.25 and 0.25, a roll of 1.1 passes the first and stops at the second.
        // The walk halts at the last control, so rounding cannot carry it past the end.
        float roll = whim_.range(0.f, total);
        auto drawn = controls.begin();
        while (drawn + 1 != controls.end() && (roll -= drawn->weight) > 0) ++drawn;
        if (comes_within_reach(*drawn->widget, *canvas)) {
            ++touches_[drawn->key];
            return drawn->widget;
        }
        // Each failed draw removes one control, so the loop must end.
        controls.erase(drawn);
    }
    return nullptr;
}

Vec2 Monkey::anywhere() {
    return Vec2{whim_.range(0.f, 1.f), whim_.range(0.f, 1.f)} * player_.scene().input.screen;
}

// Choosing may scroll a list and adds to the control's count, so it is part of the input and not a
// mere look-up.
Vec2 Monkey::aim(const char* verb) {
    const Widget* control = choose_control(usual_taste);
    if (narrate) narrate(fmt::format("{} {}", verb, control ? control->object().path() : "anywhere"));
    return control ? middle_of(*control) : anywhere();
}

// The inputs

/// A tap held for no step goes down and up between two frames, as a quick one does on a slow device.
void Monkey::press(Vec2 place, int steps_held) {
    player_.scene().input.press(0, place);
    player_.step(steps_held);
    player_.scene().input.release(0, place);
    player_.step();
}

void Monkey::tap() {
    const Vec2 place = aim("tap");
    press(place, whim_.range(0, 2));
}

/// Buys in bulk, travels round the kingdom, and hits whatever opens under the finger.
void Monkey::tap_repeatedly() {
    const Vec2 place = aim("tap repeatedly");
    for (int taps = whim_.range(2, 9); taps > 0; --taps) press(place, 0);
}

void Monkey::tap_anywhere() {
    if (narrate) narrate("tap anywhere");
    const Vec2 place = anywhere();
    for (int taps = whim_.range(1, 3); taps > 0; --taps) press(place, 0);
}

void Monkey::hold() {
    const Vec2 place = aim("hold");
    press(place, whim_.range(2, SceneTime::steps_per_second));
}

void Monkey::drag() {
    constexpr int strokes = 3;
    const Vec2 from = whim_.one_in(4) ? anywhere() : aim("drag from");
    const Vec2 to = whim_.one_in(2) ? anywhere() : aim("drag to");
    Input& input = player_.scene().input;
    input.press(0, from);
    for (int stroke = 1; stroke <= strokes; ++stroke) {
        player_.step();
        // The moves land at 1/3, 2/3 and the full way, each after a step, so that the game sees a
        // path and not a jump.
        input.move(0, blend(from, to, float(stroke) / strokes));
    }
    input.release(0, to);
    player_.step();
}

/// Two controls at once: the second finger lifts on a screen that the first has changed.
void Monkey::use_two_fingers() {
    const Vec2 first = aim("one finger on");
    const Vec2 second = aim("another on");
    Input& input = player_.scene().input;
    // The second finger goes down before press() brings the first down and up, and lifts a step
    // after it.
    input.press(1, second);
    input.pinch = whim_.range(-2.f, 2.f);
    press(first, 1);
    input.release(1, second);
    player_.step();
}

void Monkey::type() {
    const TextEvent events[]{{TextEvent::erase}, {TextEvent::submit}, {TextEvent::compose, "ㅎ"}};
    // One time in three it erases, submits or leaves a letter half composed; otherwise it inserts
    // one of the texts.
    const TextEvent event = whim_.one_in(3) ? whim_.pick(events) : TextEvent{TextEvent::insert, whim_.pick(typings)};
    if (narrate) narrate(fmt::format("type {} {}", int(event.kind), event.text));
    player_.scene().input.text_events.push_back(event);
    player_.step();
}

void Monkey::go_back() {
    if (narrate) narrate("back");
    player_.back();
}

void Monkey::wait() {
    if (narrate) narrate("wait");
    player_.wait(whim_.range(0.f, 1.f));
}
