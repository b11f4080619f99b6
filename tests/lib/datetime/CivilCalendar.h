#pragma once

#include <cstdint>
#include <tuple>

#include <mojitally/Unit_Type.h>

// A plain reference calendar for the tests, written apart from the library: Julian up to
// 1582-10-04, Gregorian from 1582-10-15, stepping one real day at a time.
namespace mojitally::CivilCalendar {

using mojitally::Unit_Type::RDate;

inline auto Key(const RDate& d) {
    return std::tuple(d.Year, d.Month, d.Day);
}

inline bool IsLeap(int32_t year, bool julian) {
    if (julian) return year % 4 == 0;
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

inline int32_t DaysInMonth(const RDate& d) {
    static constexpr int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool julian = Key(d) <= std::tuple(1582, 10, 4);
    return d.Month == 2 && IsLeap(d.Year, julian) ? 29 : days[d.Month - 1];
}

inline RDate NextDay(RDate d) {
    if (Key(d) == std::tuple(1582, 10, 4)) return {1582, 10, 15};
    if (++d.Day <= DaysInMonth(d)) return d;
    d.Day = 1;
    if (++d.Month <= 12) return d;
    return {d.Year + 1, 1, 1};
}

inline RDate PreviousDay(RDate d) {
    if (Key(d) == std::tuple(1582, 10, 15)) return {1582, 10, 4};
    if (--d.Day >= 1) return d;
    d = d.Month == 1 ? RDate{d.Year - 1, 12, 1} : RDate{d.Year, d.Month - 1, 1};
    d.Day = DaysInMonth(d);
    return d;
}

// Days since 1970-01-01 of a proleptic Gregorian date; the idea comes from Howard Hinnant's
// "chrono-compatible low-level date algorithms".
inline int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// 1970-01-01 is Modified Julian Day 40587.
inline int64_t GregorianMjd(const RDate& d) {
    return DaysFromCivil(d.Year, d.Month, d.Day) + 40587;
}

}  // namespace mojitally::CivilCalendar
