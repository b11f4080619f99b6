/*
 * Tests the text forms of years, months, days and whole dates, each as a table of numeric styles
 * against expected text. Year and date cases use a fixture that finalizes the date-time module
 * before and after each case and sets up a fresh temporary home. This makes the era styles read
 * the built-in eras. Styles past each function's range give empty text rather than an error. For
 * DateText, the one-character separator "漢" writes 年月日 suffixes, and any other separator goes
 * between the parts as written.
 */
#include <gtest/gtest.h>

#include <climits>

#include <mojitally/Unit_DateTime.h>
#include <mojitally/Unit_DateTimeStr.h>
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Unit_DateTimeStr;

namespace {

// The era styles read the built-in eras: a fresh home has no era file.
class BuiltinErasFixture : public testing::Test {
  protected:
    // Finalizing before the case drops any era table an earlier case loaded, and finalizing after
    // keeps this case's table from reaching the next.
    void SetUp() override { Unit_DateTime::FinalizeModule(); }
    void TearDown() override { Unit_DateTime::FinalizeModule(); }

    // The home is built before SetUp runs, so the first era lookup in a case already sees it.
    TestSupport::TempHome home_;
};
using YearTextTest = BuiltinErasFixture;
using DateTextTest = BuiltinErasFixture;

struct YearRow {
    RDate date;
    int32_t style;
    std::u16string expected;
};

// Styles 0 to 2 ignore eras, 3 to 7 use the era letter or name, and 8 or -1 give empty text. The
// era year counts from the era's first year: 2026 - 2019 + 1 = 8, so the result is 令和8.
TEST_F(YearTextTest, Table) {
    const YearRow rows[] = {
        {{2026, 2, 3}, 0, u"2026"},     {{2026, 2, 3}, 1, u"２０２６"},
        {{2026, 2, 3}, 2, u"二〇二六"}, {{2026, 2, 3}, 3, u"R8"},
        {{2026, 2, 3}, 4, u"R８"},      {{2026, 2, 3}, 5, u"令和8"},
        {{2026, 2, 3}, 6, u"令和８"},   {{2026, 2, 3}, 7, u"令和八"},
        {{2026, 2, 3}, 8, u""},         {{2026, 2, 3}, -1, u""},
        {{2019, 5, 1}, 3, u"R1"},       {{2019, 5, 1}, 5, u"令和1"},
        {{2019, 5, 1}, 7, u"令和一"},   {{2019, 4, 30}, 5, u"平成31"},
        {{1926, 12, 25}, 5, u"昭和1"},  {{1989, 1, 7}, 7, u"昭和六十四"},
        {{1912, 7, 29}, 4, u"M４５"},   {{9999, 1, 1}, 7, u"令和七千九百八十一"},
        {{-5, 1, 1}, 0, u"-5"},
    };
    for (const YearRow& r : rows) {
        SCOPED_TRACE(testing::Message() << r.date.Year << "-" << r.date.Month << "-" << r.date.Day
                                        << " style " << r.style);
        EXPECT_EQ(YearText(r.date, r.style), r.expected);
    }
}

// Outside every era, even the full-width styles 4 and 6 fall back to half-width digits. This
// covers a year before the first era, the day after the last, and month 0.
TEST_F(YearTextTest, OutsideEveryEraTheEraStylesWriteThePlainYear) {
    for (int32_t style = 3; style <= 7; ++style) {
        SCOPED_TRACE(style);
        EXPECT_EQ(YearText({1850, 6, 1}, style), u"1850");
        EXPECT_EQ(YearText({9999, 1, 2}, style), u"9999");
        EXPECT_EQ(YearText({2026, 0, 5}, style), u"2026");
    }
}

struct NumberRow {
    int32_t style;
    std::u16string first, second;
};

// Style 1 pads to two places with a blank and style 2 with a zero. Two-digit months pass through
// both unchanged.
TEST(MonthText, Table) {
    const NumberRow rows[] = {
        {0, u"2", u"11"},
        {1, u" 2", u"11"},
        {2, u"02", u"11"},
        {3, u"２", u"１１"},
        {4, u"二", u"十一"},
        {5, u"如月", u"霜月"},
        {6, u"きさらぎ", u"しもつき"},
        {7, u"FEBRUARY", u"NOVEMBER"},
        {8, u"February", u"November"},
        {9, u"FEB", u"NOV"},
        {10, u"Feb", u"Nov"},
        {11, u"", u""},
        {-1, u"", u""},
    };
    for (const NumberRow& r : rows) {
        SCOPED_TRACE(r.style);
        EXPECT_EQ(MonthText(2, r.style), r.first);
        EXPECT_EQ(MonthText(11, r.style), r.second);
    }
    EXPECT_EQ(MonthText(12, 1), u"12");
    EXPECT_EQ(MonthText(9, 2), u"09");
    EXPECT_EQ(MonthText(5, 9), u"MAY");
}

// Styles 5, 6 and 8 must match the exported name arrays, and style 10 must match the first three
// letters of the English name.
TEST(MonthText, EveryMonthHasItsNames) {
    for (int32_t month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_EQ(MonthText(month, 5), MonthKanjiNames[month - 1]);
        EXPECT_EQ(MonthText(month, 6), MonthKanaNames[month - 1]);
        EXPECT_EQ(MonthText(month, 8), MonthEnglishNames[month - 1]);
        EXPECT_EQ(MonthText(month, 10), MonthEnglishNames[month - 1].substr(0, 3));
    }
    EXPECT_EQ(MonthKanjiNames[11], u"師走");
    EXPECT_EQ(MonthKanaNames[3], u"うげつ");
}

// The number styles write any month; the name styles have no name outside 1 to 12 and give an
// empty text.
TEST(MonthText, MonthsOutsideTheYear) {
    // The name styles 5 to 10 give empty text even at the int32 extremes, with no out-of-range
    // indexing of the name arrays.
    for (int32_t month : {0, 13, -1, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(month);
        for (int32_t style = 5; style <= 10; ++style) EXPECT_EQ(MonthText(month, style), u"");
    }
    // The number styles write 13 and 0 as they are, in digits or kanji.
    EXPECT_EQ(MonthText(13, 0), u"13");
    EXPECT_EQ(MonthText(0, 2), u"00");
    EXPECT_EQ(MonthText(13, 4), u"十三");
}

// DayText has only the number styles 0 to 4, so style 5 already gives empty text.
TEST(DayText, Table) {
    const NumberRow rows[] = {
        {0, u"3", u"21"},      {1, u" 3", u"21"}, {2, u"03", u"21"}, {3, u"３", u"２１"},
        {4, u"三", u"二十一"}, {5, u"", u""},     {-1, u"", u""},
    };
    for (const NumberRow& r : rows) {
        SCOPED_TRACE(r.style);
        EXPECT_EQ(DayText(3, r.style), r.first);
        EXPECT_EQ(DayText(21, r.style), r.second);
    }
}

struct DateRow {
    std::u16string separator;
    int32_t yearStyle, monthStyle, dayStyle;
    std::u16string expected;
};

// An empty part still gets its 年, 月 or 日 when the separator is "漢", and other separators stay
// between empty parts, as in "//". Only the exact single character "漢" is special; "漢字" and "字漢"
// are written as given.
TEST_F(DateTextTest, Examples) {
    const DateRow rows[] = {
        {u"漢", 0, 0, 0, u"2026年2月3日"},
        {u"漢", 7, 4, 4, u"令和八年二月三日"},
        {u"漢", 6, 3, 3, u"令和８年２月３日"},
        {u"/", 0, 2, 2, u"2026/02/03"},
        {u".", 5, 0, 0, u"令和8.2.3"},
        {u"-", 0, 10, 2, u"2026-Feb-03"},
        {u"", 0, 2, 2, u"20260203"},
        {u"漢", 8, 0, 0, u"年2月3日"},
        {u"漢", 0, 11, 5, u"2026年月日"},
        {u"/", 8, 11, 5, u"//"},
        {u"漢字", 0, 0, 0, u"2026漢字2漢字3"},
        {u"字漢", 0, 0, 0, u"2026字漢2字漢3"},
        {u", ", 2, 5, 4, u"二〇二六, 如月, 三"},
    };
    for (const DateRow& r : rows) {
        SCOPED_TRACE(testing::Message() << r.yearStyle << r.monthStyle << r.dayStyle);
        EXPECT_EQ(DateText({2026, 2, 3}, r.separator, r.yearStyle, r.monthStyle, r.dayStyle),
                  r.expected);
    }
    // The marker itself is a separator DateText takes as it stands.
    EXPECT_EQ(DateText({2026, 2, 3}, KanjiMarker, 0, 0, 0), u"2026年2月3日");
}

}  // namespace
