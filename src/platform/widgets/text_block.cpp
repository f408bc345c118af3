/*
 * Breaks a text into lines at smaller and smaller sizes until it fits its box, then turns the
 * lines into letters with pen positions. `TextBlock::set()` drives it: `Typesetter::fit()` finds
 * the size and the lines, first with whole words and then with broken ones, and what is still too
 * much is cut. Widths are in ems until the end, where they are multiplied by the size found.
 */
#include "platform/widgets/text_block.h"

#include "platform/text/utf8.h"
#include "platform/widgets/font.h"

namespace {

constexpr float smallest_share = 0.5f;
constexpr float smallest_size = 20;
constexpr float shrink_step = 0.95f;
constexpr float slack = 0.5f;  // canvas pixels, so that a box measured from a text holds it
constexpr char32_t ellipsis = 0x2026;

struct Line {
    std::u32string_view characters;
    float width;  ///< in ems
};

float advance(char32_t character) {
    return character < ' ' ? 0 : Font::get().advance(character);
}

// Spaces at the end are dropped, so they neither widen the line nor push it off its alignment.
Line measured(std::u32string_view characters) {
    while (characters.ends_with(' ')) characters.remove_suffix(1);
    float width = 0;
    for (const char32_t character : characters) width += advance(character);
    return {characters, width};
}

/// How many characters fit into `room` ems; at least one.
std::size_t fitting_count(std::u32string_view text, float room) {
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += advance(text[i]);
        // A space may run over, as `measured()` drops it at a line's end. The first character is
        // taken even if it is too wide, or `break_paragraph()` would never get on.
        if (width > room && text[i] != ' ' && i > 0) return i;
    }
    return text.size();
}

/// Tries the sizes of one text in one box.
class Typesetter {
public:
    Typesetter(std::u32string_view text, const TextStyle& style, Vec2 box) : text_(text), style_(style), box_(box) {}

    float size = 0;
    std::vector<Line> lines;

    bool fit(bool may_break_words) {
        // A style of 60 may shrink to 30, one of 30 to 20 rather than 15, and one of 16 not at
        // all.
        const float smallest =
            style_.shrinks ? std::min(style_.size, std::max(style_.size * smallest_share, smallest_size)) : style_.size;
        // From 40 it goes to 38, then 36.1 and so on. The last step lands exactly on `smallest`,
        // which ends the loop.
        for (size = style_.size;; size = std::max(size * shrink_step, smallest)) {
            break_lines(may_break_words);
            if (lines.size() <= most_lines() && widest() <= room()) return true;
            if (size <= smallest) return false;
        }
    }

    float room() const { return (box_.x + slack) / size - 2 * style_.outline; }

    /// The space above the first line and below the last may overhang the box.
    std::size_t most_lines() const {
        // The first line counts as one em and each further one as a line height. The result is
        // held at 0 before the cast, since a negative float has no unsigned value.
        return std::size_t(std::max(((box_.y + slack) / size - 1) / Font::line_height + 1, 0.f));
    }

    float widest() const {
        float width = 0;
        for (const Line& line : lines) width = std::max(width, line.width);
        return width;
    }

private:
    void break_lines(bool may_break_words) {
        lines.clear();
        // With `<=` an empty text still gives one empty line, so there is always a line for
        // `set()` to clamp to.
        for (std::size_t start = 0; start <= text_.size();) {
            const std::size_t end = std::min(text_.find('\n', start), text_.size());
            break_paragraph(text_.substr(start, end - start), may_break_words);
            start = end + 1;
        }
    }

    void break_paragraph(std::u32string_view rest, bool may_break_words) {
        do {
            const std::size_t count = style_.wraps ? line_length(rest, may_break_words) : rest.size();
            lines.push_back(measured(rest.substr(0, count)));
            // The spaces at a break are swallowed, so the next line does not begin with them.
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', count), rest.size()));
        } while (!rest.empty());
    }

    std::size_t line_length(std::u32string_view rest, bool may_break_words) const {
        const std::size_t count = fitting_count(rest, room());
        if (count == rest.size()) return count;
        // The search includes the character at `count`: in "ab cd" with room for two, the space at
        // 2 is found and "ab" stays whole. A space at 0 is refused, as it would leave an empty
        // line.
        const std::size_t space = rest.rfind(' ', count);
        if (space != rest.npos && space > 0) return space;
        // An unbroken word runs on past the room, so `widest()` makes `fit()` try a smaller size.
        return may_break_words ? count : std::min(rest.find(' ', count), rest.size());
    }

    std::u32string_view text_;
    const TextStyle& style_;
    Vec2 box_;
};

Vec2 append(std::vector<TextBlock::Letter>& letters, std::u32string_view characters, Vec2 pen, float size) {
    for (const char32_t character : characters) {
        if (character > ' ') letters.push_back({character, pen});
        pen.x += advance(character) * size;
    }
    return pen;
}

std::u32string with_ellipsis(const Line& line, float room) {
    return std::u32string(line.characters.substr(0, fitting_count(line.characters, room - advance(ellipsis)))) +
           ellipsis;
}

}  // namespace

void TextBlock::set(std::string_view text, const TextStyle& style, Vec2 box) {
    std::u32string characters = utf8::decode(text);
    while (characters.ends_with('\n')) characters.pop_back();

    Typesetter setter(characters, style, box);
    // The second call starts again from the full size, so a text that needs a broken word may
    // still end up larger than the smallest size.
    clipped = !setter.fit(false) && !setter.fit(true) && !characters.empty();
    size = setter.size;
    const std::size_t count = std::clamp<std::size_t>(setter.most_lines(), 1, setter.lines.size());

    const Vec2 align = fractions(style.align);
    const float rim = style.outline * size;
    bounds.size = {std::min(setter.widest() * size + 2 * rim, box.x), count * Font::line_height * size};
    // A side without limit has no middle or far edge to align to, so the lines start at 0.
    for (const int axis : {0, 1})
        bounds.corner[axis] = box[axis] >= unbounded ? 0 : (box[axis] - bounds.size[axis]) * align[axis];

    letters.clear();
    for (std::size_t i = 0; i < count; ++i) {
        Line line = setter.lines[i];
        // Lives outside the branch because `line` then views its characters.
        std::u32string cut;
        // The last line kept gets an ellipsis when lines after it are dropped, even if it is short
        // itself.
        if (line.width > setter.room() || (i + 1 == count && count < setter.lines.size())) {
            cut = with_ellipsis(line, setter.room());
            line = measured(cut);
        }
        const Vec2 pen{rim + (bounds.size.x - 2 * rim - line.width * size) * align.x,
                       (i * Font::line_height + Font::baseline) * size};
        end = append(letters, line.characters, bounds.corner + pen, size);
    }
}
