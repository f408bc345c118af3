/*
 * Turns typed text into a displayable name and explains a refusal.
 */
#include "ui/names.h"

#include <algorithm>

#include "platform/text/utf8.h"
#include "platform/widgets/font.h"

namespace names {

std::string of(std::string_view typed, int longest) {
    return utf8::name(typed, longest);
}

bool shows_every_letter(std::string_view text) {
    Font& font = Font::get();
    return std::ranges::all_of(utf8::decode(text), [&font](char32_t character) { return font.draws(character); });
}

// The order of the tests picks the message: nothing typed comes first, then input such as blanks
// that leaves an empty name, then letters the font cannot draw. Length is not judged here, so a
// null result does not mean that the name is long enough.
const char* objection(std::string_view typed, std::string_view name, bool korean) {
    if (typed.empty()) return korean ? "이름이 없습니다." : "Please enter a name.";
    if (name.empty())
        return korean ? "보이는 글자가 없는 이름입니다. 글자를 넣어 주세요."
                      : "That name shows nothing. Please type letters that can be seen.";
    if (!shows_every_letter(name))
        return korean ? "게임에서 보여줄 수 없는 글자(이모지 등)가 있습니다."
                      : "A name cannot hold letters that the game cannot show, such as emoji.";
    return nullptr;
}

}  // namespace names
