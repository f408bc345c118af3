#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text/utf8.h"
#include "platform/widgets/font.h"

namespace {

constexpr char32_t first_syllable = 0xac00, last_syllable = 0xd7a3;
constexpr int finals = 28, vowels = 21;

char32_t syllable(int lead, int vowel, int final) {
    return first_syllable + char32_t((lead * vowels + vowel) * finals + final);
}

bool inked(const GlyphBitmap& glyph) {
    return std::ranges::any_of(glyph.coverage, [](std::uint8_t covered) { return covered > 0; });
}

/// Where the ink of a glyph lies from the pen, in pixels, y down.
struct Ink {
    int left = 0, top = 0, right = 0, bottom = 0;
    float stem = 0;  ///< the width of the rightmost stroke across the upper part, the vowel's stem beside a lead
};

Ink ink_of(const GlyphBitmap& glyph) {
    int first_row = glyph.height, last_row = -1, first_column = glyph.width, last_column = -1;
    const auto at = [&glyph](int column, int row) { return glyph.coverage[row * glyph.width + column] > 127; };
    for (int row = 0; row < glyph.height; ++row)
        for (int column = 0; column < glyph.width; ++column)
            if (at(column, row)) {
                first_row = std::min(first_row, row), last_row = std::max(last_row, row);
                first_column = std::min(first_column, column), last_column = std::max(last_column, column);
            }
    Ink ink{glyph.left + first_column, glyph.top + first_row, glyph.left + last_column + 1, glyph.top + last_row + 1};
    // The narrowest of the rightmost runs of rows through the upper third, summing the coverage of its pixels: a tick
    // off the stem makes a row wider.
    ink.stem = float(glyph.width);
    for (int row = first_row + (last_row - first_row) / 6; row <= first_row + (last_row - first_row) / 3; ++row) {
        int column = glyph.width - 1;
        while (column >= 0 && glyph.coverage[row * glyph.width + column] == 0) --column;
        float width = 0;
        for (; column >= 0 && glyph.coverage[row * glyph.width + column] > 0; --column)
            width += glyph.coverage[row * glyph.width + column] / 255.f;
        if (width > 0) ink.stem = std::min(ink.stem, width);
    }
    return ink;
}

}  // namespace

/// Every modern syllable shows, whether the game's face has an outline for it or not, and `draws` says so.
TEST(Font, ShowsEveryModernKoreanSyllable) {
    Font& font = Font::get();
    std::u32string blank, said_not_drawn;
    for (char32_t character = first_syllable; character <= last_syllable; ++character) {
        if (!inked(font.rasterise(character, 14, 0, 0))) blank += character;
        if (!font.draws(character)) said_not_drawn += character;
    }
    const auto some = [](const std::u32string& characters) {
        std::string text;
        for (const char32_t character : characters.substr(0, 12)) text += utf8::encode(character);
        return text;
    };
    EXPECT_EQ(blank.size(), 0u) << "blank: " << some(blank);
    EXPECT_EQ(said_not_drawn.size(), 0u) << "not drawn: " << some(said_not_drawn);
}

/// A syllable that the game's face leaves empty is drawn from another face, and must stand beside the game's own as
/// one of them: 갂 beside 각, of the same lead and vowel, at the same height, width and weight, on the same baseline.
/// Finals differ in shape, so a pair differs a little within one face too: the pairs drawn from two faces may differ
/// only a little more than those drawn from one.
TEST(Font, ASyllableFromAnotherFaceMatchesItsNeighbours) {
    Font& font = Font::get();
    Font lone({Font::usual_files().main, {}});
    constexpr int size = 48;
    struct Spread {
        int pairs = 0;
        double top = 0, bottom = 0, left = 0, right = 0, stem = 0;
    } one_face, two_faces;
    const float advance = font.advance(syllable(0, 0, 1));
    for (int lead = 0; lead < 19; ++lead)
        for (int vowel : {0, 2, 4, 6, 20}) {  // the vowels that stand upright to the right of the lead
            const char32_t own = syllable(lead, vowel, 1);
            if (!lone.draws(own)) continue;
            const Ink beside = ink_of(font.rasterise(own, size, 0, 0));
            for (int final = 2; final < finals; ++final) {
                const char32_t other = syllable(lead, vowel, final);
                const GlyphBitmap glyph = font.rasterise(other, size, 0, 0);
                ASSERT_TRUE(inked(glyph)) << utf8::encode(other);
                EXPECT_EQ(font.advance(other), advance) << utf8::encode(other);
                const Ink ink = ink_of(glyph);
                Spread& spread = lone.draws(other) ? one_face : two_faces;
                spread.top += std::abs(ink.top - beside.top), spread.bottom += std::abs(ink.bottom - beside.bottom);
                spread.left += std::abs(ink.left - beside.left), spread.right += std::abs(ink.right - beside.right);
                spread.stem += std::abs(ink.stem - beside.stem);
                ++spread.pairs;
            }
        }
    ASSERT_GT(one_face.pairs, 100);
    ASSERT_GT(two_faces.pairs, 100);
    const auto mean = [](const Spread& spread, double Spread::*of) { return spread.*of / spread.pairs; };
    for (const auto& [of, name] : {std::pair{&Spread::top, "top"},
                                   {&Spread::bottom, "bottom"},
                                   {&Spread::left, "left"},
                                   {&Spread::right, "right"},
                                   {&Spread::stem, "stem"}}) {
        EXPECT_LT(mean(two_faces, of), mean(one_face, of) + 0.75)
            << name << ": " << mean(two_faces, of) << " px apart from two faces, " << mean(one_face, of) << " from one";
    }
}

/// Without the second face the game still runs: what the main face leaves empty shows as the hollow square, and is
/// said not to be drawn, so that a name cannot hold it; its blanks are still blanks that it draws.
TEST(Font, WithoutTheSecondFaceAnEmptySyllableIsASquare) {
    Font lone({Font::usual_files().main, {"/nowhere/NanumBarunGothicBold.ttf"}});
    const char32_t empty = U'갂', own = U'각';
    EXPECT_FALSE(lone.draws(empty));
    EXPECT_TRUE(lone.draws(own));
    EXPECT_TRUE(inked(lone.rasterise(empty, 32, 0, 0)));
    EXPECT_EQ(lone.advance(empty), lone.advance(U'\u25a1'));
    for (const char32_t blank : {U' ', U'\u00a0', U'\u3000'}) {
        EXPECT_TRUE(lone.draws(blank)) << std::uint32_t(blank);
        EXPECT_FALSE(inked(lone.rasterise(blank, 32, 0, 0))) << std::uint32_t(blank);
    }
    EXPECT_THROW(Font({{"/nowhere/NanumSquareRoundB.ttf"}, {}}), std::runtime_error);
}

/// A line of Latin letters and blanks of every kind is set from the main face alone and leaves the second face
/// unopened, each blank at its width in ems and with no ink (the second face gives the ideographic space a speck); a
/// blank that the main face lacks is as wide as a space. A character that the main face leaves empty still opens the
/// second face and is drawn.
TEST(Font, OnlyACharacterThatTheMainFaceLeavesEmptyOpensTheSecondFace) {
    struct Blank {
        char32_t character;
        float ems;
        bool main_face_has_it;
    };
    constexpr float space = 0.265f, syllable = 0.925f;
    const Blank blanks[]{
        {U' ', space, true},       {U'\t', space, true},        {U'\n', space, true},
        {U'\u00a0', space, true},  {U'\u3000', syllable, true}, {U'\u2003', space, false},
        {U'\u202f', space, false}, {U'\u205f', space, false},   {U'\u2800', space, false},
    };
    Font font(Font::usual_files());
    for (const char32_t character : std::u32string_view(U"The walls held,\tand the gate was shut at 9 o'clock.")) {
        font.advance(character);
        font.rasterise(character, 29, 0, 0);
    }
    for (const Blank& blank : blanks) {
        SCOPED_TRACE(std::uint32_t(blank.character));
        EXPECT_FALSE(inked(font.rasterise(blank.character, 29, 0, 0)));
        EXPECT_NEAR(font.advance(blank.character), blank.ems, 1e-4f);
        EXPECT_EQ(font.draws(blank.character), blank.main_face_has_it);
    }
    EXPECT_FALSE(font.opened_second_face());

    EXPECT_FALSE(Font({Font::usual_files().main, {}}).draws(U'갂'));
    EXPECT_TRUE(font.draws(U'갂'));
    EXPECT_TRUE(inked(font.rasterise(U'갂', 29, 0, 0)));
    EXPECT_TRUE(font.opened_second_face());
}
