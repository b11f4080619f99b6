/*
 * Writes a date's year, month and day as text, each part in a style chosen by number. The parts
 * are joined by a separator or by 年, 月 and 日. Year styles 3 to 7 look the date up in the era table
 * and put an era letter or name before the era year.
 */
#include <mojitally/Unit_DateTimeStr.h>

#include <mojitally/Unit_DateTime.h>
#include <mojitally/Unit_Str.h>

namespace mojitally::Unit_DateTimeStr {
namespace {

// Styles 0 to 4 choose among Unit_Str's number forms; any other style gives empty text.
std::u16string NumberText(int32_t value, int32_t style) {
    switch (style) {
        case 0:
            return Unit_Str::IntToStrPlain(value);
        case 1:
            return Unit_Str::FormatIntStr(value, 2, false, false);
        case 2:
            return Unit_Str::FormatIntStr(value, 2, false, true);
        case 3:
            return Unit_Str::IntToZenkakuStr(value);
        case 4:
            return Unit_Str::IntToKanjiNumStr(value);
        default:
            return {};
    }
}

// Only ASCII a to z change, so "Jan" becomes "JAN".
std::u16string UpperAscii(std::u16string_view text) {
    std::u16string upper(text);
    for (char16_t& c : upper) {
        if (c >= u'a' && c <= u'z') c = c - u'a' + u'A';
    }
    return upper;
}

// A month outside 1 to 12, or a style outside 5 to 10, gives empty text. Styles 9 and 10 keep the
// first three letters of the English name.
std::u16string MonthNameText(int32_t month, int32_t style) {
    if (month < 1 || month > 12) return {};
    const std::u16string_view english = MonthEnglishNames[month - 1];
    switch (style) {
        case 5:
            return std::u16string(MonthKanjiNames[month - 1]);
        case 6:
            return std::u16string(MonthKanaNames[month - 1]);
        case 7:
            return UpperAscii(english);
        case 8:
            return std::u16string(english);
        case 9:
            return UpperAscii(english.substr(0, 3));
        case 10:
            return std::u16string(english.substr(0, 3));
        default:
            return {};
    }
}

std::u16string GengoYearText(const RDate& date, int32_t style) {
    int32_t gengoIndex = -1;
    int32_t gengoYear = 0;
    Unit_DateTime::FindGengo(date, gengoIndex, gengoYear);
    // A date that falls in no era gets the plain western year, whatever the style.
    if (gengoYear == 0) return Unit_Str::IntToStrPlain(date.Year);
    // With the built-in eras, 2019-04-30 falls in the era starting 1989, so its era year is 31:
    // style 3 gives "H31" and style 5 gives "平成31".
    const std::u16string era = style <= 4 ? Unit_DateTime::GengoCharOf(gengoIndex)
                                          : Unit_DateTime::GengoNameOf(gengoIndex);
    switch (style) {
        case 3:
        case 5:
            return era + Unit_Str::IntToStrPlain(gengoYear);
        case 4:
        case 6:
            return era + Unit_Str::IntToZenkakuStr(gengoYear);
        default:
            return era + Unit_Str::IntToKanjiNumStr(gengoYear);
    }
}

}  // namespace

void InitializeModule() {}
void FinalizeModule() {}

std::u16string YearText(const RDate& Date, int32_t Style) {
    switch (Style) {
        case 0:
            return Unit_Str::IntToStrPlain(Date.Year);
        case 1:
            return Unit_Str::IntToZenkakuStr(Date.Year);
        case 2:
            return Unit_Str::IntToKanjiDigitStr(Date.Year);
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            return GengoYearText(Date, Style);
        default:
            return {};
    }
}

// Styles up to 4 write the month as a number, higher styles as a name.
std::u16string MonthText(int32_t Month, int32_t Style) {
    return Style <= 4 ? NumberText(Month, Style) : MonthNameText(Month, Style);
}

std::u16string DayText(int32_t Day, int32_t Style) {
    return NumberText(Day, Style);
}

std::u16string DateText(const RDate& Date, std::u16string_view Separator, int32_t YearStyle,
                        int32_t MonthStyle, int32_t DayStyle) {
    // Only this marker adds 日 at the end. Any other separator goes between the parts and after
    // none of them, so "/" with style 0 throughout gives "2026/2/3".
    const bool kanji = Separator == KanjiMarker;
    std::u16string text = YearText(Date, YearStyle);
    text += kanji ? u"年" : Separator;
    text += MonthText(Date.Month, MonthStyle);
    text += kanji ? u"月" : Separator;
    text += DayText(Date.Day, DayStyle);
    if (kanji) text += u"日";
    return text;
}

}  // namespace mojitally::Unit_DateTimeStr
