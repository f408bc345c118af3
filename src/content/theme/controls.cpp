/*
 * Builds the widgets that take touches, each as a named child of a parent, and returns a reference
 * so that the caller can bind or restyle it afterwards. Toned buttons start from one shared
 * helper, and a tab bar is a row of such buttons. Tabs and switches keep their own state, and
 * setting it repaints them without running the caller's callback.
 */
#include "content/theme/controls.h"

#include "content/icons/icons.h"
#include "content/theme/displays.h"

namespace theme {
namespace {

constexpr float tab_text_size = 36;
constexpr float wrapping_field_height = 130;

Button& add_blank_button(Widget& parent, std::string name, Tone tone, Action on_click, Spot spot, Edges padding) {
    auto& button = parent.add<Button>(std::move(name), spot);
    button.skin = skins::button(tone);
    button.padding = padding;
    // The lip takes up the lower edge of the skin, so the content is raised by its height. With a
    // lip of 9, an icon button's padding of 11 becomes 20 at the bottom.
    button.padding.bottom += button.skin.lip;
    button.on_click = std::move(on_click);
    return button;
}

}  // namespace

Button& add_button(Widget& parent, std::string name, std::string_view caption, Tone tone, Action on_click, Spot spot) {
    Button& button = add_blank_button(parent, std::move(name), tone, std::move(on_click), spot, {18, 6});
    // A button that fits its content takes its size from the label, so the label must measure its
    // own words. Otherwise the label fills the button's padded area.
    const Spot words = spot.size.x == fit || spot.size.y == fit ? sized(fit, fit) : Spot{};
    button.caption = &add_label(button, "caption", caption, caption_style(tone), words);
    return button;
}

Button& add_icon_button(Widget& parent, std::string name, Artwork icon, Tone tone, Action on_click, Spot spot) {
    Button& button = add_blank_button(parent, std::move(name), tone, std::move(on_click), spot, 11);
    button.artwork = icon;
    return button;
}

Button& add_menu_button(Widget& parent, std::string name, Artwork icon, std::string_view caption, Tone tone,
                        Action on_click, Spot spot) {
    constexpr float caption_height = 36;
    Button& button =
        add_blank_button(parent, std::move(name), tone, std::move(on_click), spot, {6, 8, 6, caption_height - 2});
    button.artwork = icon;
    // The spot is measured from the padded area, so the negative offset pushes the caption into
    // the bottom padding, its lower edge 30 below that area. The padding there is 34 plus the lip
    // of 9, which leaves 13 under the words.
    button.caption = &add_label(button, "caption", caption, caption_style(tone).sized(30).one_line(),
                                at(Anchor::bottom, {0, 6 - caption_height}, {stretch, caption_height}));
    return button;
}

Button& add_price_button(Widget& parent, std::string name, std::string_view caption, Artwork currency, Action on_click,
                         Tone tone, Spot spot) {
    Button& button = add_blank_button(parent, std::move(name), tone, std::move(on_click), spot, {14, 8});
    button.flow = {Flow::column, 0};
    button.caption = &add_label(button, "caption", caption, caption_style(tone).sized(28).one_line());
    // The label is made even when empty, so `button.caption` can be filled later; it must then be
    // shown as well.
    button.caption->set_shown(!caption.empty());
    button.price = &add_price(button, "price", currency, "", caption_style(tone).sized(38));
    return button;
}

Button& add_card_button(Widget& parent, std::string name, Action on_click, Spot spot) {
    auto& card = parent.add<Button>(std::move(name), spot);
    card.skin = skins::card;
    card.flow = {Flow::column, 8};
    card.padding = {14, 14, 14, 18};
    card.on_click = std::move(on_click);
    return card;
}

// The whole skin is replaced and only the radius carried over, so other changes made to the skin
// are lost. Texts keep their size and fill colour. An icon button has neither text, hence the null
// check.
void set_tone(Button& button, Tone tone) {
    const float radius = button.skin.radius;
    button.skin = skins::button(tone);
    button.skin.radius = radius;
    for (Text* text : {button.caption, button.price})
        if (text) text->style.outline_colour = caption_style(tone).outline_colour;
}

// Relies on every child of the bar being a button with a caption. An index that matches no tab,
// such as -1, leaves all tabs wood and hides all pages.
void Tabs::select(int index) {
    selected_ = index;
    for (int i = 0; i < object().child_count(); ++i) {
        set_tone(button(i), i == index ? Tone::blue : Tone::wood);
        button(i).caption->style.colour = i == index ? colours::highlight : colours::white;
    }
    for (int i = 0; i < int(pages.size()); ++i) pages[i]->set_shown(i == index);
}

Widget& Tabs::add_page(Widget& parent, std::string name) {
    Widget& page = add_column(parent, std::move(name), {});
    page.flow.gap = 16;
    // The count before the push is the new page's index, so pages must be added in the order of
    // their tabs. With tab 0 selected, the first page is shown and the second starts hidden.
    page.set_shown(int(pages.size()) == selected_);
    pages.push_back(&page);
    return page;
}

Tabs& add_tabs(Widget& parent, std::string name, const std::vector<Tabs::Tab>& tabs, std::function<void(int)> on_pick,
               Spot spot) {
    auto& bar = parent.add<Tabs>(std::move(name), spot);
    bar.flow = {Flow::row, 10};
    bar.on_pick = std::move(on_pick);
    for (int i = 0; i < int(tabs.size()); ++i) {
        // `on_pick` is read from the bar at the tap, so it may be set after the bar is built.
        // Selecting first lets the callback see the new `selected()`.
        const auto pick = [&bar, i] {
            bar.select(i);
            if (bar.on_pick) bar.on_pick(i);
        };
        Text& caption = *add_button(bar, tabs[i].name, tabs[i].caption, Tone::wood, pick, {}).caption;
        caption.style.size = tab_text_size;
        caption.icon = tabs[i].icon;
    }
    bar.select(0);
    return bar;
}

// Must run before any other call of `set`, which uses the knob. Padding of 8 and a knob of 72 fill
// the height of 88; a width of 164 leaves the knob 76 to travel.
void Switch::on_attach() {
    padding = 8;
    knob_ = &add_icon(*this, "knob", {}, sized(touch_size - 16, touch_size - 16));
    knob_->skin = skins::card;
    knob_->skin.radius = touch_size;
    knob_->skin.border_colour = colours::outline;
    set(false);
}

void Switch::set(bool on) {
    on_ = on;
    skin = skins::bar(on ? Tone::green : Tone::grey);
    skin.border = 4;
    skin.border_colour = colours::outline;
    knob_->spot.anchor = on ? Anchor::right : Anchor::left;
}

Switch& add_switch(Widget& parent, std::string name, Action on_click) {
    auto& toggle = parent.add<Switch>(std::move(name), sized(164, touch_size));
    toggle.on_click = std::move(on_click);
    return toggle;
}

TextInput& add_text_field(Widget& parent, std::string name, std::string placeholder, int max_length, Spot spot) {
    auto& field = parent.add<TextInput>(std::move(name), spot);
    field.skin = skins::field;
    field.padding = {24, 14};
    // A field 130 or more tall wraps from its top left corner; the default height of 88 keeps to
    // one line.
    field.style = spot.size.y >= wrapping_field_height ? styles::body.aligned(Anchor::top_left)
                                                       : styles::body.aligned(Anchor::left).one_line();
    field.placeholder = std::move(placeholder);
    field.max_length = max_length;
    return field;
}

Dropdown& add_dropdown(Widget& parent, std::string name, std::vector<std::string> options,
                       std::function<void(int)> on_change, Spot spot) {
    auto& dropdown = parent.add<Dropdown>(std::move(name), spot);
    dropdown.skin = skins::field;
    dropdown.flow = {Flow::row, 8};
    dropdown.padding = {24, 8, 16, 8};
    dropdown.caption = &add_label(dropdown, "caption", "", styles::body.aligned(Anchor::left).one_line());
    add_icon(dropdown, "arrow", icons::down, sized(48, 48)).colour = colours::gold;

    dropdown.list_skin = skins::field;
    dropdown.list_skin.shadow = 16;
    dropdown.chosen_skin = {.top = skins::chosen_card.bottom, .radius = 12};
    dropdown.option_style = styles::body;
    dropdown.options = std::move(options);
    dropdown.on_change = std::move(on_change);
    dropdown.set_value(0);
    return dropdown;
}

}  // namespace theme
