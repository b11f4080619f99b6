#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <mojitally/Export.h>
#include <mojitally/Unit_Type.h>

namespace mojitally::Unit_DateTime {

using mojitally::Unit_Type::RDate;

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

    [[nodiscard]] RDate StartDate() const noexcept;
    [[nodiscard]] RDate EndDate() const noexcept;
};

using AGengoInfos = std::vector<RGengoInfo>;

// The eras taken when there is no era file. The last one ends on 9999-01-01.
extern MOJITALLY_API const std::array<RGengoInfo, 5> BuiltinGengoInfos;

// The era table: empty until an era operation first needs it, then the lines of the era file in
// file order or the built-in eras. Where eras overlap, the later entry wins.
// Era operations may run on several threads at once: the first fills the table while the others
// wait for it. Read this table itself only after an era operation has filled it, and never
// while FinalizeModule or one of the three functions that choose the table runs.
extern MOJITALLY_API const AGengoInfos& GengoInfos;

[[nodiscard]] MOJITALLY_API RDate MakeRDate(int32_t Year, int32_t Month, int32_t Day) noexcept;

// The Modified Julian Day (1858-11-17 is day 0). Dates up to 1582-10-04 count in the Julian
// calendar, later ones in the Gregorian; months past 12 and days past a month's end run on into
// the following months. 0 when a field lies outside 1 to 10000.
[[nodiscard]] MOJITALLY_API int32_t ModifiedJulianDay(const RDate& Date) noexcept;

// Fills an empty era table from "Gengo.txt" in AppDataPath(false), or with the built-in eras when
// there is no such file. A file without lines leaves the table empty, to be read again next time.
// Throws mojitally::FileError when the file cannot be read and mojitally::EncodingError when it
// is not UTF-8; the table then stays empty. Era operations call it; once the program has chosen
// the table with one of the three functions below, it reads nothing until FinalizeModule.
MOJITALLY_API void LoadGengoInfos();

// The era table chosen by the program instead of the data folder's Gengo.txt. Each replaces the
// whole table, and no era operation reads a file after it. A file or text without lines gives an
// empty table: no date is in an era. On an error the table stays as it was. Call them while no
// other thread runs an era operation.
// The five built-in eras.
MOJITALLY_API void UseBuiltinGengoInfos();
// The era file at `Path`, read as Gengo.txt is: FileError when it is missing or cannot be read,
// EncodingError when it is not UTF-8.
MOJITALLY_API void LoadGengoInfosFrom(const std::filesystem::path& Path);
// The contents of an era file, one era a line; UTF-8 that is not valid throws EncodingError.
MOJITALLY_API void LoadGengoInfosFromText(std::u16string_view Text);
MOJITALLY_API void LoadGengoInfosFromText(std::string_view Text);

// The index of the era that contains `Date` and the year of `Date` counted from 1 in the calendar
// year that era began; -1 and 0 when no era contains it. A date or an era bound with a field
// outside 1 to 10000 never matches.
MOJITALLY_API void FindGengo(const RDate& Date, int32_t& GengoIndex, int32_t& GengoYear);

// FindGengo's answer as a value: nothing when no era contains the date.
struct RGengoYear {
    int32_t GengoIndex = -1;
    int32_t GengoYear = 0;

    bool operator==(const RGengoYear&) const = default;
};
[[nodiscard]] MOJITALLY_API std::optional<RGengoYear> FindGengo(const RDate& Date);

// Fields of era `Index`; empty text for an index outside the table.
[[nodiscard]] MOJITALLY_API std::u16string GengoCharOf(int32_t Index);
[[nodiscard]] MOJITALLY_API std::u16string GengoNameOf(int32_t Index);

}  // namespace mojitally::Unit_DateTime
