// The UTF-8 face of the text functions: each gives what its UTF-16 self gives on the decoded
// text, names the byte where input is not UTF-8, and takes the modes and styles by name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <mojitally/All_File.h>
#include <mojitally/Unit_DateTimeStr.h>
#include <mojitally/Unit_Str.h>

using namespace mojitally;
using namespace mojitally::Unit_Str;

namespace {

struct Row {
    const char* name;
    std::function<std::string(std::string_view)> utf8;
    std::function<std::u16string(std::u16string_view)> utf16;
};

const std::string Sample = "ｶﾞｯｺｳ ガッコウ がっこう Ｅｍａｉｌ mail １２３ 123 😀、。";

// Each row's UTF-8 call is compared with its UTF-16 call on the decoded text, so a pass means the
// UTF-8 overload acts as decode, call the UTF-16 form, then encode.
TEST(Utf8Overloads, EachFunctionGivesItsUtf16ResultOnTheDecodedText) {
    const Row rows[] = {
        {"RepeatStr", [](auto s) { return RepeatStr(s, 3); },
         [](auto s) { return RepeatStr(s, 3); }},
        {"ReplaceAllStr", [](auto s) { return ReplaceAllStr(s, "ッ", "😀"); },
         [](auto s) { return ReplaceAllStr(s, u"ッ", u"😀"); }},
        {"ReplaceChars", [](auto s) { return ReplaceChars(s, "aコ", "bㇵ"); },
         [](auto s) { return ReplaceChars(s, u"aコ", u"bㇵ"); }},
        {"HankakuKanaToZenkaku", [](auto s) { return HankakuKanaToZenkaku(s); },
         [](auto s) { return HankakuKanaToZenkaku(s); }},
        {"ZenkakuKanaToHankaku", [](auto s) { return ZenkakuKanaToHankaku(s); },
         [](auto s) { return ZenkakuKanaToHankaku(s); }},
        {"FileNameOf", [](auto s) { return All_File::FileNameOf(s, All_File::PathRules::Posix); },
         [](auto s) { return All_File::FileNameOf(s, All_File::PathRules::Posix); }},
        {"FileTitleOf", [](auto s) { return All_File::FileTitleOf(s, All_File::PathRules::Posix); },
         [](auto s) { return All_File::FileTitleOf(s, All_File::PathRules::Posix); }},
    };
    // The empty string is among the inputs, so every overload is also checked on empty input.
    for (const std::string& text : {Sample, std::string("/a/b.c/ﾃﾞｰﾀ.txt"), std::string()}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + " of " + text);
            // The UTF-16 side takes the decoded text and its result is encoded back, so both sides
            // are compared as UTF-8 bytes.
            EXPECT_EQ(row.utf8(text), ToUtf8(row.utf16(ToUtf16(text))));
        }
        // The modes run as raw numbers up to 6, one more than the six names listed in the
        // named-mode test.
        for (uint8_t mode = 0; mode <= 6; ++mode) {
            EXPECT_EQ(ConvertCharWidth(text, mode), ToUtf8(ConvertCharWidth(ToUtf16(text), mode)));
        }
    }
    EXPECT_EQ(SafeStrToInt("-123", 5), -123);
    // Full-width digits must parse the same whether they come as UTF-8 or as UTF-16.
    EXPECT_EQ(SafeStrToInt("１２", 5), SafeStrToInt(u"１２", 5));
}

TEST(Utf8Overloads, InputThatIsNotUtf8IsRefusedWithItsOffset) {
    const std::function<void(std::string_view)> calls[] = {
        [](auto s) { (void)ConvertCharWidth(s, CharWidthMode::FullWidth); },
        [](auto s) { (void)SafeStrToInt(s, 0); },
        [](auto s) { (void)ReplaceAllStr("abc", s, "x"); },
        [](auto s) {
            (void)Unit_DateTimeStr::DateText({2026, 2, 3}, s, 0, 0, 0);
        },
    };
    for (const auto& call : calls) {
        try {
            // The two half-width kana take three bytes each in UTF-8, so the bytes after them
            // start at offset 6. Each call must report that offset, whichever argument holds the
            // text.
            call("ｶﾞ\xE3\x81");
            ADD_FAILURE() << "accepted";
        } catch (const EncodingError& error) {
            EXPECT_EQ(error.Offset(), 6u);
        }
    }
}

// ReplaceChars pairs UTF-16 units: half of a pair replaced leaves a surrogate UTF-8 cannot hold.
TEST(Utf8Overloads, AResultUtf8CannotHoldIsRefused) {
    EXPECT_THROW((void)ReplaceChars("a😀", "😀", "x"), EncodingError);
    // With a two-unit replacement, each unit of one emoji meets a unit of the other, so the result
    // is again a whole character and can be encoded.
    EXPECT_EQ(ReplaceChars("a😀", "😀", "😁"), "a😁");
}

TEST(Utf8Overloads, ModesAndStylesByNameAreTheirNumbers) {
    const CharWidthMode modes[] = {CharWidthMode::FullWidth, CharWidthMode::HalfWidth,
                                   CharWidthMode::Hiragana,  CharWidthMode::Katakana,
                                   CharWidthMode::Upper,     CharWidthMode::Lower};
    // Each name's place in the array is used as its number, so the array order must follow the
    // numbering.
    for (size_t mode = 0; mode < std::size(modes); ++mode) {
        EXPECT_EQ(ConvertCharWidth(Sample, modes[mode]),
                  ConvertCharWidth(Sample, static_cast<uint8_t>(mode)));
    }
    using namespace mojitally::Unit_DateTimeStr;
    // The single character "漢" as separator writes 年, 月 and 日 after the parts. The named styles
    // must give what their numbers give.
    EXPECT_EQ(DateText({2026, 2, 3}, "漢", YearStyle::EraNameKanjiNumeral, MonthStyle::KanjiNumeral,
                       DayStyle::ZeroPadded),
              "令和八年二月03日");
    EXPECT_EQ(MonthText(2, MonthStyle::ShortCapitals), MonthText(2, 9));
    // YearText gives UTF-16 text even when its style is passed by name.
    EXPECT_EQ(YearText({2026, 2, 3}, YearStyle::EraLetterFullWidth), u"R８");
}

}  // namespace
