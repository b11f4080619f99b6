#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <mojitally/Export.h>
#include <mojitally/Unit_Type.h>
#include <mojitally/Utf8.h>

// Dates as Japanese or Western text. A style number that a function does not know gives an
// empty part; nothing else is checked.
namespace mojitally::Unit_DateTimeStr {

using mojitally::Unit_Type::RDate;

MOJITALLY_API void InitializeModule();
MOJITALLY_API void FinalizeModule();

// Month names, January first: entry Month - 1 names month Month.
inline constexpr std::array<std::u16string_view, 12> MonthKanjiNames = {
    u"睦月", u"如月", u"弥生", u"卯月",   u"皐月", u"水無月",
    u"文月", u"葉月", u"長月", u"神無月", u"霜月", u"師走"};
inline constexpr std::array<std::u16string_view, 12> MonthKanaNames = {
    u"むつき",   u"きさらぎ", u"やよい",   u"うげつ",     u"さつき",   u"みなづき",
    u"ふみづき", u"はづき",   u"ながつき", u"かんなづき", u"しもつき", u"しわす"};
inline constexpr std::array<std::u16string_view, 12> MonthEnglishNames = {
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December"};

// The separator that makes DateText write 年, 月 and 日 instead.
inline constexpr std::u16string_view KanjiMarker = u"漢";

// The styles by name, each with the number the functions below also take.
enum class YearStyle : int32_t {
    Plain = 0,                // 2026
    FullWidth = 1,            // ２０２６
    KanjiDigits = 2,          // 二〇二六
    EraLetter = 3,            // R8
    EraLetterFullWidth = 4,   // R８
    EraName = 5,              // 令和8
    EraNameFullWidth = 6,     // 令和８
    EraNameKanjiNumeral = 7,  // 令和八
};
enum class MonthStyle : int32_t {
    Plain = 0,            // 2
    BlankPadded = 1,      // " 2"
    ZeroPadded = 2,       // 02
    FullWidth = 3,        // ２
    KanjiNumeral = 4,     // 二
    KanjiName = 5,        // 如月
    KanaName = 6,         // きさらぎ
    EnglishCapitals = 7,  // FEBRUARY
    English = 8,          // February
    ShortCapitals = 9,    // FEB
    Short = 10,           // Feb
};
enum class DayStyle : int32_t {
    Plain = 0,
    BlankPadded = 1,
    ZeroPadded = 2,
    FullWidth = 3,
    KanjiNumeral = 4,
};

// Styles 0-2: the Western year in plain, full-width or kanji digits. Styles 3-7: the era letter
// (3, 4) or name (5-7) followed by the year within the era in plain (3, 5), full-width (4, 6) or
// positional kanji (7) numerals; a date in no era gives the plain Western year. The era styles
// fill the era table on first use and pass on its errors.
[[nodiscard]] MOJITALLY_API std::u16string YearText(const RDate& Date, int32_t Style);

// Styles 0-4 write any number: plain, blank-padded to two, zero-padded to two, full-width,
// positional kanji. Styles 5-10 name months 1 to 12 (kanji, kana, English in capitals, English,
// three capitals, three letters) and give an empty text for any other month.
[[nodiscard]] MOJITALLY_API std::u16string MonthText(int32_t Month, int32_t Style);

// Styles 0-4 as the number styles of MonthText.
[[nodiscard]] MOJITALLY_API std::u16string DayText(int32_t Day, int32_t Style);

// Year, month and day joined by `Separator`, or followed by 年, 月 and 日 when `Separator` is
// exactly KanjiMarker.
[[nodiscard]] MOJITALLY_API std::u16string DateText(const RDate& Date,
                                                    std::u16string_view Separator,
                                                    int32_t YearStyle, int32_t MonthStyle,
                                                    int32_t DayStyle);

[[nodiscard]] inline std::u16string YearText(const RDate& Date, YearStyle Style) {
    return YearText(Date, static_cast<int32_t>(Style));
}
[[nodiscard]] inline std::u16string MonthText(int32_t Month, MonthStyle Style) {
    return MonthText(Month, static_cast<int32_t>(Style));
}
[[nodiscard]] inline std::u16string DayText(int32_t Day, DayStyle Style) {
    return DayText(Day, static_cast<int32_t>(Style));
}
[[nodiscard]] inline std::u16string DateText(const RDate& Date, std::u16string_view Separator,
                                             YearStyle Year, MonthStyle Month, DayStyle Day) {
    return DateText(Date, Separator, static_cast<int32_t>(Year), static_cast<int32_t>(Month),
                    static_cast<int32_t>(Day));
}

// DateText with a UTF-8 separator, giving UTF-8 ("漢" is KanjiMarker here too); a separator that
// is not UTF-8 throws EncodingError.
[[nodiscard]] inline std::string DateText(const RDate& Date, std::string_view Separator,
                                          int32_t YearStyle, int32_t MonthStyle, int32_t DayStyle) {
    return ToUtf8(DateText(Date, ToUtf16(Separator), YearStyle, MonthStyle, DayStyle));
}
[[nodiscard]] inline std::string DateText(const RDate& Date, std::string_view Separator,
                                          YearStyle Year, MonthStyle Month, DayStyle Day) {
    return DateText(Date, Separator, static_cast<int32_t>(Year), static_cast<int32_t>(Month),
                    static_cast<int32_t>(Day));
}

}  // namespace mojitally::Unit_DateTimeStr
