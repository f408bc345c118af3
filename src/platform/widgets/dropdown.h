#pragma once

#include "platform/widgets/button.h"

/// A button that shows one of several options, and on a tap lists them all above everything else.
class Dropdown : public Button {
public:
    std::vector<std::string> options;
    std::function<void(int)> on_change;  ///< by the player, not by `set_value`

    Skin list_skin;
    Skin chosen_skin;
    TextStyle option_style;

    int value() const { return value_; }
    /// Clamps to the options.
    void set_value(int value);

private:
    void on_attach() override;
    void on_wire() override { set_value(value_); }
    void on_disable() override { close(); }

    void open();
    void close();
    void choose(int option);
    Spot list_spot() const;

    int value_ = 0;
    Handle<Widget> overlay_;
};
