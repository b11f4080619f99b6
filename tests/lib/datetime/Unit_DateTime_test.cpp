/*
 * Tests ModifiedJulianDay and era lookup against the built-in eras, checked against the separate
 * CivilCalendar reference. Day numbers count from 1858-11-17, with Julian dates up to 1582-10-04
 * and Gregorian dates from 1582-10-15. Days and months past their end roll into later dates, and
 * fields out of range give 0. FindGengo is compared with a plain linear search at every era
 * boundary and over long day-by-day ranges. A fixture finalizes the module and sets up a temporary
 * home, so the built-in table is used.
 */
#include <gtest/gtest.h>

#include <string>

#include <mojitally/Unit_DateTime.h>
#include "tests/lib/datetime/CivilCalendar.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Unit_DateTime;
using mojitally::CivilCalendar::Key;

namespace {

std::string Show(const RDate& d) {
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
}

struct DayRow {
    const char* name;
    RDate date;
    int32_t expected;
};

// Overflowing fields roll on, so 2026-02-31 counts as 2026-03-03 (61102) and month 13 as the next
// January. The skipped days 1582-10-05 to 10-14 are counted as Gregorian, so 10-14 gives the same
// number as Julian 10-04. Year 0 or 10001, month 0 or 10001, day 0 and negative fields give 0,
// while month and day 10000 are still accepted.
TEST(ModifiedJulianDay, Table) {
    const DayRow rows[] = {
        {"first accepted day", {1, 1, 1}, -678577},
        {"last Julian day", {1582, 10, 4}, -100841},
        {"left out by the reform", {1582, 10, 5}, -100850},
        {"last day left out", {1582, 10, 14}, -100841},
        {"first Gregorian day", {1582, 10, 15}, -100840},
        {"day zero", {1858, 11, 17}, 0},
        {"before the first era", {1868, 1, 25}, 3356},
        {"first era begins", {1868, 10, 23}, 3628},
        {"eras meet", {1926, 12, 25}, 24874},
        {"last day of an era", {1989, 1, 7}, 47533},
        {"first day of an era", {1989, 1, 8}, 47534},
        {"last era begins", {2019, 5, 1}, 58604},
        {"an ordinary day", {2026, 2, 3}, 61074},
        {"month 13", {2026, 13, 1}, 61406},
        {"new year", {2027, 1, 1}, 61406},
        {"day 32 of December", {2026, 12, 32}, 61406},
        {"29 February of a common year", {2026, 2, 29}, 61100},
        {"1 March", {2026, 3, 1}, 61100},
        {"31 February", {2026, 2, 31}, 61102},
        {"3 March", {2026, 3, 3}, 61102},
        {"30 February of a leap year", {2024, 2, 30}, 60370},
        {"last era ends", {9999, 1, 1}, 2973119},
        {"last accepted day", {10000, 12, 31}, 2973849},
        {"year 10001", {10001, 1, 1}, 0},
        {"month 0", {2026, 0, 5}, 0},
        {"year 0", {0, 1, 1}, 0},
        {"day 0", {2026, 1, 0}, 0},
        {"negative", {-1, -1, -1}, 0},
        {"month 10001", {2026, 10001, 1}, 0},
        {"largest fields", {10000, 10000, 10000}, 3289351},
    };
    for (const DayRow& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ModifiedJulianDay(r.date), r.expected);
    }
}

// Every real day from the first to the last accepted one is one more than the day before, and
// each Gregorian day agrees with a civil-from-days reference.
TEST(ModifiedJulianDay, CountsEveryDayAgainstAReferenceCalendar) {
    RDate date{1, 1, 1};
    int32_t expected = -678577;
    // NextDay jumps from 1582-10-04 to 10-15, so this walk visits only real days and skips the
    // reform gap.
    for (; Key(date) <= std::tuple(10000, 12, 31); date = CivilCalendar::NextDay(date)) {
        const int32_t day = ModifiedJulianDay(date);
        // FAIL ends the test at the first mismatch rather than reporting millions of failures.
        if (day != expected) FAIL() << Show(date) << " gives " << day << ", not " << expected;
        // The reference is proleptic Gregorian, so it is compared only from the reform on.
        if (Key(date) >= std::tuple(1582, 10, 15) && day != CivilCalendar::GregorianMjd(date)) {
            FAIL() << Show(date) << " disagrees with the Gregorian reference";
        }
        ++expected;
    }
}

TEST(RGengoInfo, DatesFromTheirFields) {
    const RGengoInfo& meiji = BuiltinGengoInfos[0];
    EXPECT_TRUE(meiji.StartDate().Equal(MakeRDate(1868, 10, 23)));
    EXPECT_TRUE(meiji.EndDate().Equal(MakeRDate(1912, 7, 29)));
    // MakeRDate keeps fields as given, even ones that are not a real date.
    EXPECT_TRUE(MakeRDate(-5, 0, 99).Equal(RDate{-5, 0, 99}));
}

class BuiltinEras : public testing::Test {
  protected:
    void SetUp() override { FinalizeModule(); }
    void TearDown() override { FinalizeModule(); }

    TestSupport::TempHome home_;
};

// The era that contains `date` by plain comparison of year, month and day, the later entry
// winning, and the year counted from the era's first calendar year.
std::pair<int32_t, int32_t> ReferenceGengo(const RDate& date) {
    // Searching from the last entry makes a later era win on a day it shares with an earlier one.
    // With tuple comparison, this reference holds only for real dates.
    for (int32_t i = BuiltinGengoInfos.size() - 1; i >= 0; --i) {
        const RGengoInfo& era = BuiltinGengoInfos[i];
        if (Key(era.StartDate()) <= Key(date) && Key(date) <= Key(era.EndDate())) {
            return {i, date.Year - era.StartYear + 1};
        }
    }
    return {-1, 0};
}

void ExpectGengo(const RDate& date) {
    int32_t index = 99, year = 99;
    FindGengo(date, index, year);
    EXPECT_EQ(std::pair(index, year), ReferenceGengo(date)) << Show(date);
}

TEST_F(BuiltinEras, EveryBoundaryMatchesTheReference) {
    for (const RGengoInfo& era : BuiltinGengoInfos) {
        // Each start and end is checked with its neighbours, stepping across month and year ends
        // through the reference calendar.
        for (const RDate& bound : {era.StartDate(), era.EndDate()}) {
            ExpectGengo(CivilCalendar::PreviousDay(bound));
            ExpectGengo(bound);
            ExpectGengo(CivilCalendar::NextDay(bound));
        }
    }
}

// From before the first era to well past the present, and around the end of the last era.
TEST_F(BuiltinEras, EveryDayOfLongRangesMatchesTheReference) {
    for (auto [from, to] : {std::pair<RDate, RDate>{{1860, 1, 1}, {2200, 12, 31}},
                            std::pair<RDate, RDate>{{9998, 12, 1}, {9999, 1, 31}}}) {
        for (RDate date = from; Key(date) <= Key(to); date = CivilCalendar::NextDay(date)) {
            int32_t index = 99, year = 99;
            FindGengo(date, index, year);
            if (std::pair(index, year) != ReferenceGengo(date)) FAIL() << Show(date);
        }
    }
}

struct GengoRow {
    const char* name;
    RDate date;
    int32_t index, year;
};

TEST_F(BuiltinEras, KnownAnswers) {
    const GengoRow rows[] = {
        {"before the first era", {1868, 10, 22}, -1, 0},
        {"Meiji 1", {1868, 10, 23}, 0, 1},
        {"Meiji 45", {1912, 7, 29}, 0, 45},
        {"Taisho 1", {1912, 7, 30}, 1, 1},
        {"shared day goes to the later era", {1926, 12, 25}, 2, 1},
        {"Showa 64", {1989, 1, 7}, 2, 64},
        {"Heisei 1", {1989, 1, 8}, 3, 1},
        {"Heisei 2 on new year's day", {1990, 1, 1}, 3, 2},
        {"Heisei 31", {2019, 4, 30}, 3, 31},
        {"Reiwa 1", {2019, 5, 1}, 4, 1},
        {"Reiwa 8", {2026, 2, 3}, 4, 8},
        {"Reiwa 7981", {9999, 1, 1}, 4, 7981},
        {"after the last era", {9999, 1, 2}, -1, 0},
        {"run-on month", {2018, 20, 1}, 4, 0},
        {"invalid date", {2026, 0, 5}, -1, 0},
    };
    for (const GengoRow& r : rows) {
        SCOPED_TRACE(r.name);
        int32_t index = 99, year = 99;
        FindGengo(r.date, index, year);
        EXPECT_EQ(index, r.index);
        EXPECT_EQ(year, r.year);
    }
}

TEST_F(BuiltinEras, TextsByIndex) {
    // Indexes outside 0 to 4 give empty text rather than an error.
    EXPECT_EQ(GengoCharOf(-1), u"");
    EXPECT_EQ(GengoCharOf(0), u"M");
    EXPECT_EQ(GengoCharOf(4), u"R");
    EXPECT_EQ(GengoCharOf(5), u"");
    EXPECT_EQ(GengoNameOf(-1), u"");
    EXPECT_EQ(GengoNameOf(2), u"昭和");
    EXPECT_EQ(GengoNameOf(4), u"令和");
    EXPECT_EQ(GengoNameOf(5), u"");
    EXPECT_EQ(GengoNameOf(INT32_MIN), u"");
    // The size is read after the calls above have loaded the table.
    EXPECT_EQ(GengoInfos.size(), 5u);
}

TEST_F(BuiltinEras, FinalizationEmptiesTheTable) {
    (void)GengoCharOf(0);
    ASSERT_FALSE(GengoInfos.empty());
    FinalizeModule();
    EXPECT_TRUE(GengoInfos.empty());
}

}  // namespace
