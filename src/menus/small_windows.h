#pragma once

#include <array>

#include "core/kinds.h"
#include "platform/scene/component.h"

class Text;
class TextInput;
namespace theme {
class Dialog;
}

/// The windows that are little more than shown and hidden: warnings, help, options, the coupon code and the ranking.
class SmallWindows : public Component {
public:
    /// By `Warning_kind`, which leaves one entry null.
    std::array<Object*, warning_material + 1> Waring{};

    Required<theme::Dialog> Context_object;  ///< The upgrade window's help.
    Required<Object> Option;
    Required<Object> Ranking_leader;

    /// It takes the place of the Options window, which comes back when it closes.
    Required<Object> Cuppont_window;
    Required<TextInput> Cuppont_input;
    Required<Text> cuppon_confirm_text;

    void close_coupon();
};
