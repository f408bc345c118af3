/*
 * Decodes, encodes, cuts, cleans and wraps UTF-8 text. Reading goes through `take_first`, which
 * moves the caller's view on by at least one byte, so the loops over a text end even when it is
 * damaged. `name` builds on `plain`, adding its own folding of spaces. `wrapped` decodes the whole
 * text first and then measures it in columns, not in characters.
 */
#include "platform/text/utf8.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace utf8 {
namespace {

/// The first character that needs so many bytes; a smaller one written that long is malformed.
constexpr char32_t smallest_of_size[] = {0, 0, 0x80, 0x800, 0x10000};

// The range left out holds the surrogates, which are halves of UTF-16 pairs and no characters by
// themselves. Decoding and encoding both turn them into the replacement mark.
bool is_character(char32_t value) {
    return value <= 0x10ffff && (value < 0xd800 || value > 0xdfff);
}

bool is_control(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0) || character == 0x2028 || character == 0x2029;
}

/// The embeddings, overrides, isolates and single marks that set the direction of text.
bool turns_direction(char32_t character) {
    return character == 0x061c || character == 0x200e || character == 0x200f ||
           (character >= 0x202a && character <= 0x202e) || (character >= 0x2066 && character <= 0x2069);
}

/// The marks that show nothing, such as a zero-width space or a Hangul filler, with which one name passes for another
/// or a blank name for a name: the characters that Unicode would have ignored where they are not understood.
bool shows_nothing(char32_t character) {
    constexpr std::pair<char32_t, char32_t> ranges[]{
        {0x00ad, 0x00ad}, {0x034f, 0x034f}, {0x115f, 0x1160},   {0x17b4, 0x17b5},   {0x180b, 0x180f},
        {0x200b, 0x200d}, {0x2060, 0x206f}, {0x3164, 0x3164},   {0xfe00, 0xfe0f},   {0xfeff, 0xfeff},
        {0xffa0, 0xffa0}, {0xfff0, 0xfff8}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff},
    };
    return std::ranges::any_of(
        ranges, [character](auto range) { return character >= range.first && character <= range.second; });
}

// Stops at the end of a short text, and a count below zero removes nothing. `last` relies on that
// when asked for more characters than there are.
std::string_view after(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count) take_first(text);
    return text;
}

}  // namespace

bool is_hidden(char32_t character) {
    // Every such mark lies past the soft hyphen, so most characters are spared the tables.
    return character >= 0xad && (turns_direction(character) || shows_nothing(character));
}

char32_t take_first(std::string_view& text) {
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length of the character: none for ASCII, two
    // to four for longer ones. A single one marks a continuation byte, which cannot begin a
    // character.
    const std::size_t size = std::countl_one(lead);
    if (size == 0) return lead;
    // Only the first byte is gone at this point, here and at the failures below, so the next call
    // looks at the following byte afresh. A text that ends after E2 82 gives two marks.
    if (size == 1 || size > 4 || text.size() < size - 1) return replacement_mark;

    // Keeps the bits of the first byte below its length marker. For E2 82 AC that is 2, and six
    // bits from each of the others make 0x20AC.
    char32_t value = lead & (0x7f >> size);
    for (const unsigned char byte : text.substr(0, size - 1)) {
        if ((byte & 0xc0) != 0x80) return replacement_mark;
        value = value << 6 | (byte & 0x3f);
    }
    // C0 80 would decode to 0, which is below 0x80 and so is refused. Otherwise one character
    // could be written in several ways.
    if (value < smallest_of_size[size] || !is_character(value)) return replacement_mark;
    text.remove_prefix(size - 1);
    return value;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += take_first(text);
    return characters;
}

std::string encode(char32_t character) {
    if (!is_character(character)) character = replacement_mark;
    if (character < smallest_of_size[2]) return std::string(1, char(character));
    const int size = character < smallest_of_size[3] ? 2 : character < smallest_of_size[4] ? 3 : 4;
    std::string bytes(size, 0);
    // Filled from the back, six bits at a time; what remains of `character` belongs in the first
    // byte.
    for (int i = size - 1; i > 0; --i, character >>= 6) bytes[i] = char(0x80 | (character & 0x3f));
    // The shift leaves as many one bits at the top of the low byte as there are bytes: for three,
    // 0xE0. The cast drops the rest.
    bytes[0] = char(0xff00 >> size | character);
    return bytes;
}

int length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) take_first(text);
    return count;
}

std::string first(std::string_view text, int count) {
    // `after` returns the tail of the same text, so the difference in size is the number of bytes
    // to keep, and no character is split.
    return std::string(text.substr(0, text.size() - after(text, count).size()));
}

std::string last(std::string_view text, int count) {
    return std::string(after(text, length(text) - count));
}

std::string plain(std::string_view text, int longest) {
    std::string line;
    for (int count = 0; count < longest && !text.empty();) {
        const char32_t character = take_first(text);
        // Skipped without being counted, so hidden marks use up none of `longest`.
        if (is_hidden(character)) continue;
        if (is_control(character))
            line += ' ';
        else if (character < smallest_of_size[2])
            line += char(character);
        else
            line += encode(character);
        ++count;
    }
    return line;
}

bool is_space(char32_t character) {
    return character == ' ' || (character >= 0x09 && character <= 0x0d) || character == 0x85 || character == 0xa0 ||
           character == 0x1680 || (character >= 0x2000 && character <= 0x200a) || character == 0x2028 ||
           character == 0x2029 || character == 0x202f || character == 0x205f || character == 0x2800 ||
           character == 0x3000;
}

std::string name(std::string_view typed, int longest) {
    std::string name;
    int count = 0;
    bool after_space = false;
    // The limit is the text's own length, so `plain` cuts nothing. Cutting to `longest` here would
    // let blanks that are dropped below take the room of letters.
    for (const char32_t character : decode(plain(typed, length(typed)))) {
        if (is_space(character)) {
            // A space is only remembered, and written once another character follows. That leaves
            // none at the end, and the test of `count` leaves none at the start.
            after_space = count > 0;
            continue;
        }
        // The remembered space and the character must fit together: "ab c" with a limit of 3 gives
        // "ab", not "ab" and a blank.
        if (count + after_space >= longest) break;
        if (after_space) name += ' ';
        name += encode(character);
        count += 1 + after_space;
        after_space = false;
    }
    return name;
}

std::string without_hidden_marks(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const std::string_view rest = text;
        // Copies the bytes that `take_first` passed over instead of encoding the character again,
        // so malformed bytes stay as they were.
        if (const char32_t character = take_first(text); !is_hidden(character))
            shown += rest.substr(0, rest.size() - text.size());
    }
    return shown;
}

// Both ends of a range belong to it. Whatever lies outside takes one column, combining marks
// included.
int columns_of(char32_t character) {
    constexpr std::pair<char32_t, char32_t> wide[]{
        {0x1100, 0x115f}, {0x2e80, 0x303e},   {0x3041, 0x33ff},   {0x3400, 0x4dbf},   {0x4e00, 0x9fff},
        {0xa960, 0xa97f}, {0xac00, 0xd7a3},   {0xf900, 0xfaff},   {0xfe30, 0xfe4f},   {0xff00, 0xff60},
        {0xffe0, 0xffe6}, {0x1f300, 0x1f64f}, {0x1f900, 0x1f9ff}, {0x20000, 0x3fffd},
    };
    return std::ranges::any_of(
               wide, [character](auto range) { return character >= range.first && character <= range.second; })
               ? 2
               : 1;
}

namespace {

/// One line of `wrapped`, which holds no line break.
void wrap_line(std::u32string_view line, int columns, std::string& out) {
    std::u32string current;
    int width = 0;
    // Writes a line break even when `current` is empty, which keeps the blank lines of a text.
    const auto end_line = [&] {
        while (!current.empty() && current.back() == ' ') current.pop_back();
        for (const char32_t character : current) out += encode(character);
        out += '\n';
        current.clear();
        width = 0;
    };
    const auto width_of = [](std::u32string_view part) {
        int sum = 0;
        for (const char32_t character : part) sum += columns_of(character);
        return sum;
    };
    for (size_t start = 0; start < line.size();) {
        size_t end = start, blanks = start;
        while (blanks < line.size() && line[blanks] == ' ') ++blanks;
        end = blanks;
        while (end < line.size() && line[end] != ' ') ++end;
        // Blanks and the word after them.
        std::u32string_view space = line.substr(start, blanks - start), word = line.substr(blanks, end - blanks);
        start = end;
        // A word that no line holds whole begins where it stands.
        if (width > 0 && width + width_of(space) + width_of(word) > columns && width_of(word) <= columns) {
            end_line();
            // The blanks at the break go with it, so the new line begins with the word.
            space = {};
        }
        current += space;
        width += width_of(space);
        // With 5 columns, "ab/cdefg" on an empty line fits up to the d, is cut after the slash,
        // and leaves "cdefg" to fill the next line.
        while (width + width_of(word) > columns) {
            // Longer than a line: broken after its last '/' that fits, or where it must.
            size_t fits = 0, after_slash = 0;
            for (int taken = width; fits < word.size() && taken + columns_of(word[fits]) <= columns; ++fits) {
                taken += columns_of(word[fits]);
                if (word[fits] == '/') after_slash = fits + 1;
            }
            // An empty line takes at least one character, even one wider than the line, or the
            // loop would never end. On a line already begun the cut may be 0, which only moves the
            // word to the next line.
            const size_t cut = after_slash > 0 ? after_slash : std::max<size_t>(fits, width == 0 ? 1 : 0);
            current += word.substr(0, cut);
            word.remove_prefix(cut);
            end_line();
        }
        current += word;
        width += width_of(word);
    }
    end_line();
}

}  // namespace

std::string wrapped(std::string_view text, int columns) {
    std::string out;
    const std::u32string all = decode(text);
    std::u32string_view rest = all;
    for (;;) {
        const size_t end = rest.find(U'\n');
        // Without a further line break `end` is `npos`, and `substr` then takes all that is left.
        wrap_line(rest.substr(0, end), std::max(columns, 1), out);
        if (end == std::u32string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    // Each line ended with a break, even the single one of an empty text, so there is always one
    // too many to remove.
    out.pop_back();
    return out;
}

}  // namespace utf8
