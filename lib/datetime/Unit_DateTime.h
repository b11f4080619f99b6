#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/types/Unit_Type.h"
#include "platform/os/Export.h"

namespace Unit_DateTime {

using Unit_Type::RDate;

MOJITALLY_API void InitializeModule();
// Empties the era table.
MOJITALLY_API void FinalizeModule();

// One Japanese era; its first and its last day both belong to it.
struct MOJITALLY_API RGengoInfo {
    int32_t StartYear = 0;
    int32_t StartMonth = 0;
    int32_t StartDay = 0;
    int32_t EndYear = 0;
    int32_t EndMonth = 0;
    int32_t EndDay = 0;
    std::u16string GengoChar;  // one-letter abbreviation, such as "M"
    std::u16string GengoName;  // such as "明治"

    RDate StartDate() const;
    RDate EndDate() const;
};

using AGengoInfos = std::vector<RGengoInfo>;

// The eras taken when there is no era file. The last one ends on 9999-01-01.
extern MOJITALLY_API const std::array<RGengoInfo, 5> BuiltinGengoInfos;

// The era table: empty until an era operation first needs it, then the lines of the era file in
// file order or the built-in eras. Where eras overlap, the later entry wins.
// Era operations may run on several threads at once: the first fills the table while the others
// wait for it. Read this table itself only after an era operation has filled it, and never
// while FinalizeModule runs.
extern MOJITALLY_API const AGengoInfos& GengoInfos;

MOJITALLY_API RDate MakeRDate(int32_t Year, int32_t Month, int32_t Day);

// The Modified Julian Day (1858-11-17 is day 0). Dates up to 1582-10-04 count in the Julian
// calendar, later ones in the Gregorian; months past 12 and days past a month's end run on into
// the following months. 0 when a field lies outside 1 to 10000.
MOJITALLY_API int32_t ModifiedJulianDay(const RDate& Date);

// Fills an empty era table from "Gengo.txt" in AppDataPath(false), or with the built-in eras when
// there is no such file. A file without lines leaves the table empty, to be read again next time.
// Throws Platform::FileError when the file cannot be read and Platform::EncodingError when it is
// not UTF-8; the table then stays empty.
MOJITALLY_API void LoadGengoInfos();

// The index of the era that contains `Date` and the year of `Date` counted from 1 in the calendar
// year that era began; -1 and 0 when no era contains it. A date or an era bound with a field
// outside 1 to 10000 never matches.
MOJITALLY_API void FindGengo(const RDate& Date, int32_t& GengoIndex, int32_t& GengoYear);

// Fields of era `Index`; empty text for an index outside the table.
MOJITALLY_API std::u16string GengoCharOf(int32_t Index);
MOJITALLY_API std::u16string GengoNameOf(int32_t Index);

}  // namespace Unit_DateTime
