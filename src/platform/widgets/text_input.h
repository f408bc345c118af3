#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

struct TextEvent;

/// A field that takes typing after a tap, with the caret always at the end. What an input method is still composing is
/// shown underlined, and joins the text when the field loses the focus. Control characters are dropped.
class TextInput : public Image {
public:
    TextStyle style;  ///< a style that does not wrap shows the end of a text that is too long
    std::string placeholder;
    int max_length = 200;  ///< in characters

    std::function<void()> on_change;  ///< by typing, not by `set`
    std::function<void()> on_submit;  ///< the enter key

    const std::string& text() const { return text_; }
    void set(std::string_view text);

    void focus();
    bool focused() const;

    // For the canvas.
    void type(const TextEvent& event);
    void finish_composing();

    bool takes_presses() const override { return true; }
    void receive(Gesture gesture, Vec2 point) override;

private:
    void on_attach() override;
    void arrange_content() override;
    void draw_children(const Brush& brush) override;

    void insert(std::string_view typed);
    void change_to(std::string text);
    void show_what_fits();

    std::string text_;
    std::string composing_;
    Text* display_ = nullptr;
};
