#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <mojitally/ConversionLists.h>
#include <mojitally/Export.h>
#include <mojitally/Utf8.h>

namespace mojitally::Unit_Str {

MOJITALLY_API void InitializeModule();
MOJITALLY_API void FinalizeModule();

// Decimal text: "-" before negative values, no grouping, no padding.
[[nodiscard]] MOJITALLY_API std::u16string IntToStrPlain(int32_t Value);

// Decimal text padded to at least `Width` characters ("0" or " " in front) and, with `Grouping`,
// split into threes by "," (values of 1000 or more) or " " (padded values below 1000).
// Negative values keep their minus sign at the front of the digits: zero padding goes between
// the sign and the digits ("-005"), space padding before the sign ("  -5"), and the digits after
// the sign are padded and grouped as the value's magnitude would be, in Width - 1 characters.
[[nodiscard]] MOJITALLY_API std::u16string FormatIntStr(int32_t Value, int32_t Width, bool Grouping,
                                                        bool ZeroPad);

// `Text` as an integer; 0 when it is longer than 10 characters, `Default` when it does not convert.
[[nodiscard]] MOJITALLY_API int32_t SafeStrToInt(std::u16string_view Text, int32_t Default);

// `Count` copies of `Text`; empty for a `Count` of 0 or less.
[[nodiscard]] MOJITALLY_API std::u16string RepeatStr(std::u16string_view Text, int32_t Count);

// Numeral tables. KanjiNumDigits is indexed by the digit like KanjiDigits; 0 and 1 are empty,
// because those digits are written by leaving them out or by the bare unit. Index i of
// KanjiGroupUnits stands for 10 to the power 4i.
constexpr std::array<std::u16string_view, 10> KanjiDigits = {u"〇", u"一", u"二", u"三", u"四",
                                                             u"五", u"六", u"七", u"八", u"九"};
constexpr std::array<std::u16string_view, 10> KanjiNumDigits = {u"",   u"",   u"二", u"三", u"四",
                                                                u"五", u"六", u"七", u"八", u"九"};
constexpr std::array<std::u16string_view, 4> KanjiPlaceUnits = {u"", u"十", u"百", u"千"};
constexpr std::array<std::u16string_view, 18> KanjiGroupUnits = {
    u"",   u"万", u"億", u"兆", u"京",     u"垓",     u"杼",     u"穣",       u"溝",
    u"澗", u"正", u"載", u"極", u"恒河沙", u"阿僧祇", u"那由他", u"不可思議", u"無量大数"};

// Every occurrence of `OldText`, taken left to right without overlaps, replaced by `NewText`;
// text put in is not searched again. An empty `OldText` leaves `S` unchanged.
[[nodiscard]] MOJITALLY_API std::u16string ReplaceAllStr(std::u16string_view S,
                                                         std::u16string_view OldText,
                                                         std::u16string_view NewText);

// Replaces character i of `FromChars` by character i of `ToChars`, one position after the other,
// so a character put in by an earlier position is changed again by a later one ("abc" with "ab"
// to "ba" gives "aac"). Positions of `FromChars` beyond the end of `ToChars` change nothing.
[[nodiscard]] MOJITALLY_API std::u16string ReplaceChars(std::u16string_view S,
                                                        std::u16string_view FromChars,
                                                        std::u16string_view ToChars);

// Half-width katakana to full width; a sound mark behind a letter without a voiced form stays.
[[nodiscard]] MOJITALLY_API std::u16string HankakuKanaToZenkaku(std::u16string_view S);
// Full-width katakana to half width; ヰ, ヱ, ヮ, ヵ and ヶ stay.
[[nodiscard]] MOJITALLY_API std::u16string ZenkakuKanaToHankaku(std::u16string_view S);

// The modes of ConvertCharWidth by name.
enum class CharWidthMode : uint8_t {
    FullWidth = 0,
    HalfWidth = 1,
    Hiragana = 2,  // katakana to hiragana
    Katakana = 3,  // hiragana to katakana
    Upper = 4,
    Lower = 5,
};

// Mode 0 to full width, 1 to half width, 2 katakana to hiragana, 3 hiragana to katakana, 4 to
// upper case, 5 to lower case; any other mode leaves `S` unchanged.
[[nodiscard]] MOJITALLY_API std::u16string ConvertCharWidth(std::u16string_view S, uint8_t Mode);
[[nodiscard]] inline std::u16string ConvertCharWidth(std::u16string_view S, CharWidthMode Mode) {
    return ConvertCharWidth(S, static_cast<uint8_t>(Mode));
}

// Full-width digits, with "－" (U+FF0D) for a minus sign: ２０２６.
[[nodiscard]] MOJITALLY_API std::u16string IntToZenkakuStr(int32_t Value);
// Kanji digit by digit, zeros included, with "－" for a minus sign: 二〇二六.
[[nodiscard]] MOJITALLY_API std::u16string IntToKanjiDigitStr(int32_t Value);
// Positional kanji numerals: 二千二十六, 一万千; 0 gives an empty text. A negative value is "－"
// followed by the numerals of its magnitude (-5 gives －五), the sign the other two take.
[[nodiscard]] MOJITALLY_API std::u16string IntToKanjiNumStr(int32_t Value);

// The same on UTF-8 text, giving UTF-8: the UTF-16 function's result on the decoded text. Text
// that is not UTF-8 throws EncodingError; so does a result that UTF-8 cannot hold, which only
// ReplaceChars can give, since it pairs UTF-16 units and may split a surrogate pair.
[[nodiscard]] MOJITALLY_API int32_t SafeStrToInt(std::string_view Text, int32_t Default);
[[nodiscard]] MOJITALLY_API std::string RepeatStr(std::string_view Text, int32_t Count);
[[nodiscard]] MOJITALLY_API std::string ReplaceAllStr(std::string_view S, std::string_view OldText,
                                                      std::string_view NewText);
[[nodiscard]] MOJITALLY_API std::string ReplaceChars(std::string_view S, std::string_view FromChars,
                                                     std::string_view ToChars);
[[nodiscard]] MOJITALLY_API std::string HankakuKanaToZenkaku(std::string_view S);
[[nodiscard]] MOJITALLY_API std::string ZenkakuKanaToHankaku(std::string_view S);
[[nodiscard]] MOJITALLY_API std::string ConvertCharWidth(std::string_view S, uint8_t Mode);
[[nodiscard]] inline std::string ConvertCharWidth(std::string_view S, CharWidthMode Mode) {
    return ConvertCharWidth(S, static_cast<uint8_t>(Mode));
}

}  // namespace mojitally::Unit_Str
