#pragma once

#include "content/theme/layout.h"
#include "platform/widgets/button.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/text_input.h"

// What is touched. An action may be left empty and bound later, up to the end of the scene's building.
namespace theme {

using Action = Button::Action;

inline constexpr Spot button_spot = sized(300, 96);

/// A row or column of buttons of which one is lit. A tap selects its tab and then calls `on_pick`.
class Tabs : public Widget {
public:
    struct Tab {
        std::string name;
        std::string caption;
        Artwork icon;
    };

    std::function<void(int)> on_pick;
    /// Optional, by tab: `select` shows the selected one and hides the rest.
    std::vector<Widget*> pages;

    /// Lights a tab, or none for -1, without calling `on_pick`.
    void select(int index);
    int selected() const { return selected_; }
    Button& button(int index) const { return object().child(index).need<Button>(); }

    /// Adds the next tab's page: a column that fills the room left in `parent`.
    Widget& add_page(Widget& parent, std::string name);

private:
    int selected_ = 0;
};

/// An on-off switch that only shows a state: its action changes the state and calls `set`.
class Switch : public Button {
public:
    void set(bool on);
    bool is_on() const { return on_; }

private:
    void on_attach() override;

    Image* knob_ = nullptr;
    bool on_ = false;
};

/// Its text is `caption`; set `caption->icon` for an icon before the words.
Button& add_button(Widget& parent, std::string name, std::string_view caption, Tone tone, Action on_click = {},
                   Spot spot = button_spot);

Button& add_icon_button(Widget& parent, std::string name, Artwork icon, Tone tone, Action on_click = {},
                        Spot spot = sized(96, 96));

/// A large icon with a word under it, for the HUD's menus.
Button& add_menu_button(Widget& parent, std::string name, Artwork icon, std::string_view caption, Tone tone,
                        Action on_click = {}, Spot spot = sized(148, 148));

/// A small `caption` over a `price` with its currency's icon. With an empty caption the price stands alone.
Button& add_price_button(Widget& parent, std::string name, std::string_view caption, Artwork currency,
                         Action on_click = {}, Tone tone = Tone::green, Spot spot = sized(280, 116));

/// A card that is tapped as a whole: a column to fill. Give it `skins::chosen_card` to mark it.
Button& add_card_button(Widget& parent, std::string name, Action on_click = {}, Spot spot = {});

/// Recolours a button and its texts.
void set_tone(Button& button, Tone tone);

/// Starts on the first tab. Set `flow.kind = Flow::column` and a spot such as `wide(300)` for tabs down a side.
Tabs& add_tabs(Widget& parent, std::string name, const std::vector<Tabs::Tab>& tabs,
               std::function<void(int)> on_pick = {}, Spot spot = tall(touch_size));

Switch& add_switch(Widget& parent, std::string name, Action on_click = {});

/// One line; a spot taller than two lines makes it wrap.
TextInput& add_text_field(Widget& parent, std::string name, std::string placeholder = "", int max_length = 200,
                          Spot spot = tall(touch_size));

Dropdown& add_dropdown(Widget& parent, std::string name, std::vector<std::string> options,
                       std::function<void(int)> on_change = {}, Spot spot = sized(380, touch_size));

}  // namespace theme
