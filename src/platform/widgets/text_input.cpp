/*
 * Keeps the typed text and the piece still being composed apart, and shows them joined in a child
 * `Text`. Events enter through `type()`, and inserting and erasing both end in `change_to()`,
 * which reports only real changes. Layout then picks the placeholder or as much of the text as
 * fits, and drawing places the caret and the underline by the pen positions of the child's block.
 */
#include "platform/widgets/text_input.h"

#include <utility>

#include "platform/scene/scene.h"
#include "platform/text/utf8.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/easel.h"

namespace {

constexpr float placeholder_opacity = 0.45f;
constexpr float stroke_width = 3;
constexpr double blink_period = 1;
constexpr std::string_view unbreakable_space = "\u00a0";

bool is_control(char32_t character) {
    return character < ' ' || (character >= 0x7f && character < 0xa0);
}

}  // namespace

void TextInput::on_attach() {
    display_ = &add<Text>("typed");
}

void TextInput::set(std::string_view text) {
    text_ = text;
    composing_.clear();
}

void TextInput::focus() {
    canvas().set_focus(this);
}

bool TextInput::focused() const {
    return canvas().focus() == this;
}

void TextInput::receive(Gesture gesture, Vec2 point) {
    if (gesture == Gesture::click) focus();
    Widget::receive(gesture, point);
}

void TextInput::type(const TextEvent& event) {
    switch (event.kind) {
        case TextEvent::insert: insert(event.text); break;
        case TextEvent::compose: composing_ = event.text; break;
        case TextEvent::erase:
            // While it composes, the input method takes the key itself. The marks that show nothing go with the
            // letter before them, or the key would seem to do nothing.
            if (composing_.empty()) {
                // Works on decoded characters, since one may take several bytes.
                std::u32string characters = utf8::decode(text_);
                while (!characters.empty() && utf8::is_hidden(characters.back())) characters.pop_back();
                if (!characters.empty()) characters.pop_back();
                std::string text;
                for (const char32_t character : characters) text += utf8::encode(character);
                change_to(std::move(text));
            }
            break;
        case TextEvent::submit:
            // Comes first so that the listener finds the composed piece in `text()`.
            finish_composing();
            if (on_submit) on_submit();
            break;
    }
}

void TextInput::finish_composing() {
    if (!composing_.empty()) insert(std::string(composing_));
}

void TextInput::insert(std::string_view typed) {
    std::string text = text_;
    // With 198 of 200 characters taken, the first two of three typed ones are added. Control
    // characters use up no room, and after `set()` with a longer text the room is negative and
    // nothing is added.
    int room = max_length - utf8::length(text_);
    for (const char32_t character : utf8::decode(typed))
        if (!is_control(character) && room-- > 0) text += utf8::encode(character);
    composing_.clear();
    change_to(std::move(text));
}

void TextInput::change_to(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (on_change) on_change();
}

void TextInput::arrange_content() {
    // The children must have their rectangles first, as `show_what_fits()` sets the text into the
    // child's box.
    Widget::arrange_content();
    display_->style = style;
    if (text_.empty() && composing_.empty() && !focused()) {
        display_->style.colour.a *= placeholder_opacity;
        display_->set(placeholder);
    } else {
        show_what_fits();
    }
}

void TextInput::show_what_fits() {
    // The marks that show nothing would show as hollow squares, as the font has no shape for them.
    std::string all = utf8::without_hidden_marks(text_ + composing_);
    // A plain space at the end of a line is dropped when it is measured. This one is not, and it
    // shields the spaces before it as well.
    if (all.ends_with(' ')) all.replace(all.size() - 1, 1, unbreakable_space);  // so that the caret moves on
    // A wrapping field shrinks its text first; one that does not wrap keeps its size and loses the
    // start.
    display_->style.shrinks = style.wraps;
    std::string_view shown = all;
    // Takes characters from the front until the rest fits. It ends at the latest with an empty
    // text, which never counts as clipped.
    for (display_->set(shown); display_->block().clipped; display_->set(shown)) utf8::take_first(shown);
}

void TextInput::draw_children(const Brush& brush) {
    Widget::draw_children(brush);
    if (!focused()) return;
    const TextBlock& block = display_->block();
    const Vec2 end = display_->box().corner + block.end;
    const auto stroke = [&](Rect rect) { brush.draw(RoundedBox{rect, 0, style.colour, style.colour}); };

    // Counts back from the last letter: of 10 letters with 3 composed, the underline starts at the
    // pen of letter 7. The upper bound keeps the index valid when the front was cut away.
    if (const std::size_t composed = utf8::length(utf8::without_hidden_marks(composing_));
        composed > 0 && composed <= block.letters.size()) {
        const float width = block.end.x - block.letters[block.letters.size() - composed].pen.x;
        stroke({end + Vec2(-width, block.size * 0.2f), {width, stroke_width}});
    }
    // The caret shows for the first 0.6 seconds of each second.
    if (std::fmod(scene().time.real, blink_period) < blink_period * 0.6)
        stroke({end + Vec2(stroke_width, -block.size * 0.9f), {stroke_width, block.size * 1.1f}});
}
