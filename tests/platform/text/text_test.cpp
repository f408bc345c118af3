/*
 * Checks the text helpers on tables of inputs and expected results: numbers written and read,
 * dates, and UTF-8 text that is measured, cut, cleaned and wrapped. Numbers are rounded before
 * they are grouped or given a sign, and typed input is taken whole or refused. Text is counted in
 * characters or columns, not in bytes, and what is removed from it does not count towards a limit.
 */
#include <gtest/gtest.h>

#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/utf8.h"

TEST(Numbers, AreWrittenAsThePlayerExpects) {
    // Halves go away from zero: 2.5 gives "3", where rounding to even would give "2". The double
    // nearest to 5.005 lies just below it, and "5.01" is still expected. 999.5 becomes "1,000", so
    // the commas have to follow the rounding, and -0.04 becomes "0" without a sign. 2,945,678 is
    // cut to "2M", not rounded to "3M", while exactly one million is still written out.
    const std::pair<std::string, const char*> cases[] = {
        {grouped(0), "0"},
        {grouped(999.5), "1,000"},
        {grouped(-1234567.4), "-1,234,567"},
        {grouped(1e15), "1,000,000,000,000,000"},
        {grouped(999'999'999'999'999.0), "999,999,999,999,999"},
        {grouped(-1000.0), "-1,000"},
        {grouped(1234.5, 2), "1,234.50"},
        {grouped_or_blank(0.4), ""},
        {grouped_or_blank(25000), "25,000"},
        {fixed(0.5), "1"},
        {fixed(2.5), "3"},
        {fixed(-0.04), "0"},
        {fixed(5.005, 2), "5.01"},
        {fixed(0.005, 2), "0.01"},
        {fixed(0.0004, 2), "0.00"},
        {fixed(12345.678, 1), "12345.7"},
        {fixed(-0.0), "0"},
        {fixed(-7.0), "-7"},
        {fixed(42.0, 2), "42.00"},
        {fixed(1e17), "100000000000000000"},
        {general(0.f), "0"},
        {general(159.9f), "159.9"},
        {general(9 * 0.05f), "0.45"},
        {general(1200.f), "1200"},
        {general(-0.0025f), "-0.0025"},
        {general(0.1 + 0.2), "0.3"},
        {whole_millions(1'000'000), "1000000"},
        {whole_millions(2'945'678), "2M"},
        {general_millions(5'050'000.0), "5.05M"},
        {general_millions(2.2f), "2.2"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Numbers, AreWrittenOverWhatATextHeld) {
    // Longer than the results and kept through both loops, so that characters left over from an
    // earlier text would show, as when "-1,000" follows a far longer number.
    std::string text = "a longer text than the number";
    for (const auto& [value, expected] : {std::pair{12.0, "12"}, {2.5, "3"}, {-0.04, "0"}}) {
        write_fixed(text, value);
        EXPECT_EQ(text, expected);
    }
    for (const auto& [value, expected] :
         {std::pair{1234567.5, "1,234,568"}, {999.0, "999"}, {1e15, "1,000,000,000,000,000"}, {-1000.0, "-1,000"}}) {
        write_grouped(text, value);
        EXPECT_EQ(text, expected);
    }
}

TEST(Numbers, OnlyAWholeNumberInRangeIsReadFromTypedInput) {
    EXPECT_EQ(parse_whole(" 42 "), 42);
    EXPECT_EQ(parse_whole("+7"), 7);
    // Written as a difference because 2147483648 does not fit an `int`, and its negation would
    // have a wider type. The lowest value is accepted; 2147483648, one above the highest, is
    // refused below.
    EXPECT_EQ(parse_whole("-2147483648"), -2147483647 - 1);
    for (const char* typed : {"", " ", "+", "+-1", "1.5", "1,000", "12a", "1 2", "2147483648", "열"})
        EXPECT_FALSE(parse_whole(typed)) << typed;
}

TEST(Dates, AreWrittenAndReadBack) {
    // 07:05:00 UTC on a Thursday, with no odd seconds: the usual format stops at minutes, and a
    // date with seconds would not read back equal. A week day of 4 for Thursday puts Monday at 1.
    const DateTime leap_day{std::chrono::seconds(1'709'190'300)};
    EXPECT_EQ(format_date(leap_day), "2024-02-29-07-05");
    EXPECT_EQ(format_date(leap_day + std::chrono::seconds(9), "yyyyMMddHHmmss"), "20240229070509");
    EXPECT_EQ(parse_date("2024-02-29-07-05"), leap_day);
    EXPECT_EQ(day_of_week(leap_day), 4);
    // 2023 has no 29 February, hour 24 is past the end of a day, and in the last text the second
    // dash could pass for the sign of a number.
    for (const char* text : {"", "2023-02-29-07-05", "2024-02-29-24-00", "2024/02/29/07/05", "2024-02-29--7-05"})
        EXPECT_FALSE(parse_date(text)) << text;
}

TEST(Utf8, LengthsAndCutsCountCharacters) {
    // Two syllables, a blank and four letters make 7 characters in 11 bytes. Asking for more
    // characters than there are gives the whole text, and `last` keeps them in reading order. The
    // three encoded below take two, three and four bytes.
    EXPECT_EQ(utf8::length("성벽 wall"), 7);
    EXPECT_EQ(utf8::first("성벽 wall", 2), "성벽");
    EXPECT_EQ(utf8::first("성", 3), "성");
    EXPECT_EQ(utf8::last("wall 성벽", 3), " 성벽");
    EXPECT_EQ(utf8::encode(U'é') + utf8::encode(U'성') + utf8::encode(U'🏰'), "é성🏰");
}

/// Another player's text can neither break the line, nor turn the texts after it around, nor pass for another name.
TEST(Utf8, APlainLineHoldsNoControlNoTurnAndNoInvisibleMark) {
    // Line breaks and tabs turn into spaces, so the words stay apart, whereas direction marks,
    // zero-width marks and Hangul fillers vanish without leaving one.
    const std::pair<const char*, const char*> cases[]{
        {"Ann\nBob\t!", "Ann Bob !"},   {"\u202eEve\u2067\u200e", "Eve"}, {"A\u200bn\u200cn\u200d", "Ann"},
        {"\ufeffAnn", "Ann"},           {"An\u2060n\u00ad\u034f", "Ann"}, {"\u3164\u115f\uffa0앤", "앤"},
        {"Ann\ufe0f\U000e0041", "Ann"}, {"성벽 wall 🏰", "성벽 wall 🏰"},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(utf8::plain(text, 20), line) << text;
    EXPECT_EQ(utf8::plain("\u200b\u200babc", 2), "ab") << "what is left out does not count";
}

/// A name is judged as it looks: blanks of every kind, at the ends or in a run, make no other name.
TEST(Utf8, ANameIsTrimmedAndSpacedByEveryKindOfBlank) {
    const std::pair<const char*, const char*> cases[]{
        {"Ann\u00a0", "Ann"},
        {"\u3000성주\u3000", "성주"},
        {"\u2800\u2800", ""},
        {" \u1680\u2000\u2005\u200a\u2028\u2029\u202f\u205f\u3000\u2800\u00a0\t ", ""},
        {"Ann\u00a0\u00a0Lee", "Ann Lee"},
        {"Ann\u200b \u3000Lee", "Ann Lee"},
        {"\u3164Ann\u2800", "Ann"},
        {"성벽 🏰", "성벽 🏰"},
    };
    for (const auto& [typed, name] : cases) EXPECT_EQ(utf8::name(typed, 12), name) << typed;
    // Trimming comes before the cut, so five characters are counted from the "A". Cutting can bare
    // a space at the end, as in "Ann " below, and that is dropped as well.
    EXPECT_EQ(utf8::name("\u3000\u3000Ann Lee", 5), "Ann L") << "leading blanks take no room";
    EXPECT_EQ(utf8::name("Ann Lee", 4), "Ann") << "nor does a space that would end the name";
    EXPECT_EQ(utf8::without_hidden_marks("A\u200bn\u202en\ufe0f 🏰\xff"), "Ann 🏰\xff");
}

TEST(Utf8, MalformedBytesBecomeReplacementMarks) {
    // One mark for each bad byte, not one for a whole broken sequence: a syllable cut after two
    // bytes gives two, an overlong '/' two, and an encoded surrogate three.
    EXPECT_EQ(utf8::decode("a\xffz"), U"a\ufffdz");
    EXPECT_EQ(utf8::decode("\xec\x84"), U"\ufffd\ufffd");
    EXPECT_EQ(utf8::decode("\xc0\xaf"), U"\ufffd\ufffd");
    EXPECT_EQ(utf8::decode("\xed\xa0\x80"), U"\ufffd\ufffd\ufffd");
}

/// A line is broken at its blanks to a width, Hangul counting two columns; a word longer than a line, such as a path,
/// is broken after a '/' where it can be. Nothing but the blanks at the breaks is lost.
TEST(Utf8, ALineIsWrappedAtBlanksAndALongPathAfterASlash) {
    struct Case {
        std::string text;
        int columns;
        std::string wrapped;
    };
    // At 10 columns "설정" takes 4, and a blank and "파일의" would make 11, so the line breaks there;
    // "4번째 줄" takes 5 + 1 + 2 = 8 and stays together. A word with neither blank nor slash is cut
    // at the width.
    const Case cases[]{
        {"short enough", 20, "short enough"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"kept\nbreaks  here", 40, "kept\nbreaks  here"},
        {"설정 파일의 4번째 줄", 10, "설정\n파일의\n4번째 줄"},
        {"at /home/ann/a-long-folder/settings.toml, line 4", 20,
         "at /home/ann/\na-long-folder/\nsettings.toml, line\n4"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"", 10, ""},
    };
    for (const Case& wrap : cases) {
        const std::string made = utf8::wrapped(wrap.text, wrap.columns);
        EXPECT_EQ(made, wrap.wrapped) << wrap.text;
        // Measures the lines again, apart from the expected text. The last one has no line break
        // after it, so the step is held to what is left: `remove_prefix` must not go past the end.
        for (std::string_view rest = made; !rest.empty();) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            int width = 0;
            for (const char32_t character : utf8::decode(line)) width += utf8::columns_of(character);
            EXPECT_LE(width, wrap.columns) << line;
            rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        }
    }
}
