/*
 * Picks one of `options` through a list laid over the canvas. A click on the button builds the
 * overlay and its rows afresh; a click on a row or the overlay, or disabling the dropdown,
 * destroys them. Wiring and choosing both go through one setter, which keeps index and caption in
 * step.
 */
#include "platform/widgets/dropdown.h"

#include "platform/widgets/canvas.h"
#include "platform/widgets/scroll_view.h"

namespace {

constexpr float option_height = 88;
constexpr float list_padding = 12;
constexpr float screen_margin = 16;

}  // namespace

void Dropdown::on_attach() {
    on_click = [this] { open(); };
}

// Without options there is no last index to clamp to, so the value stays; with three, 7 becomes 2.
void Dropdown::set_value(int value) {
    if (options.empty()) return;
    value_ = std::clamp(value, 0, int(options.size()) - 1);
    if (caption) caption->set(options[value_]);
}

/// Under the button, moved up as far as it takes to stay on the screen.
Spot Dropdown::list_spot() const {
    // On a canvas 1080 high `lowest` is 1064. Five options need 464, so under a button ending at
    // 900 the list starts at 600; twelve would need 1080 and are held to 1048.
    const float lowest = canvas().rect().size.y - screen_margin;
    const float height = std::min(options.size() * option_height + 2 * list_padding, lowest - screen_margin);
    return {{rect().size.x, height}, Anchor::top_left, {rect().corner.x, std::min(rect().end().y, lowest - height)}};
}

void Dropdown::open() {
    close();
    overlay_ = canvas().add(object().name() + "_options");
    overlay_->on(Gesture::click, [this](Vec2) { close(); });

    auto& list = overlay_->add<ScrollView>("list", list_spot());
    list.skin = list_skin;
    list.padding = list_padding;
    list.flow = {Flow::column, 0};
    for (int i = 0; i < int(options.size()); ++i) {
        auto& option = list.add<Button>("option_" + std::to_string(i), {{Spot::stretch, option_height}});
        if (i == value_) option.skin = chosen_skin;
        option.on_click = [this, i] { choose(i); };
        option.caption = &option.add<Text>("caption");
        option.caption->style = option_style;
        option.caption->set(options[i]);
    }
}

void Dropdown::close() {
    if (overlay_) overlay_->object().destroy();
    overlay_ = {};
}

// The new value is in place before `on_change` runs, and picking the current option only closes
// the list.
void Dropdown::choose(int option) {
    close();
    if (option == value_) return;
    set_value(option);
    if (on_change) on_change(value_);
}
