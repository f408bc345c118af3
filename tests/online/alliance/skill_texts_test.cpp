/*
 * Checks that alliance skill texts keep their numbers apart from their words. Each slot's text is
 * built in English and in Korean, decoded to single characters and scanned for a digit straight
 * after a letter; two English texts are then compared whole.
 */
#include <gtest/gtest.h>

#include "online/alliance/alliance_skills.h"
#include "platform/text/utf8.h"

namespace {

bool is_digit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// A Latin letter, or a Hangul syllable or letter.
bool is_letter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
           (character >= 0xac00 && character <= 0xd7a3) || (character >= 0x1100 && character <= 0x11ff) ||
           (character >= 0x3130 && character <= 0x318f);
}

/// A figure never runs into the word before it.
TEST(AllianceSkillTexts, SetTheirFiguresApartFromTheWords) {
    for (int slot = 0; slot < alliance_skills::on_offer; ++slot) {
        for (const bool korean : {false, true}) {
            const std::string effect = alliance_skills::effect(slot, 3, korean);
            SCOPED_TRACE(effect);
            const std::u32string characters = utf8::decode(effect);
            // Starts at 1 because the first character has none before it; an empty text skips the
            // loop.
            for (size_t at = 1; at < characters.size(); ++at) {
                // Picks the first digit of a number: in "gold 30%" the 3 is tested against the
                // space, and the 0 is passed over.
                if (is_digit(characters[at]) && !is_digit(characters[at - 1])) {
                    EXPECT_FALSE(is_letter(characters[at - 1])) << at;
                }
            }
        }
    }
    EXPECT_EQ(alliance_skills::effect(alliance_wall_repair, 3, false), "Healing walls 30 % ");
    EXPECT_EQ(alliance_skills::effect(alliance_gold, 3, false), "Additional gold 30%");
}

}  // namespace
