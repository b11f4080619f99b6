#include <mojitally/Unit_DateTime.h>

#include <atomic>
#include <mutex>
#include <span>
#include <string_view>

#include <mojitally/All_File.h>
#include <mojitally/Utf8.h>
#include "platform/files/Utf8File.h"
#include "platform/os/OsServices.h"
#include "platform/text/IntParse.h"

namespace mojitally::Unit_DateTime {
namespace {

// The table is filled under the lock and read without it once `filled` says so. Not a
// std::call_once: a table that stays empty (a file without lines, a file that fails to read) is
// filled again on the next call, and finalisation empties it for a later start.
AGengoInfos gengoInfos;
std::mutex fillLock;
std::atomic<bool> filled = false;
// The program chose the table: no era operation reads the data folder's file until finalisation.
bool chosen = false;

bool InAcceptedRange(const RDate& date) {
    for (int32_t field : {date.Year, date.Month, date.Day}) {
        if (field < 1 || field > 10000) return false;
    }
    return true;
}

// A line ends at CR LF, LF or CR; a break at the very end adds no empty line.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + (text.substr(end).starts_with(u"\r\n") ? 2 : 1);
    }
    return lines;
}

// The number in the columns from 1-based `position`, `width` wide, cut short by the line's end.
int32_t NumberField(std::u16string_view line, size_t position, size_t width) {
    std::u16string_view field = position <= line.size() ? line.substr(position - 1, width) : u"";
    return Platform::ParseInt32(field).value_or(0);
}

RGengoInfo ParseGengoLine(std::u16string_view line) {
    RGengoInfo info;
    info.StartYear = NumberField(line, 1, 4);
    info.StartMonth = NumberField(line, 5, 2);
    info.StartDay = NumberField(line, 7, 2);
    info.EndYear = NumberField(line, 9, 4);
    info.EndMonth = NumberField(line, 13, 2);
    info.EndDay = NumberField(line, 15, 2);
    if (line.size() >= 17) {
        // Made, not assigned from the view: GCC 12 at -O3 warns falsely (-Wrestrict) of the
        // assignment once this is inlined into the loop over the lines.
        info.GengoChar = std::u16string(line.substr(16, 1));
        info.GengoName = std::u16string(line.substr(17));
    }
    return info;
}

// The era table, filled on first use; read only once filled, since it changes only while empty.
AGengoInfos ParseGengoText(std::u16string_view text) {
    AGengoInfos infos;
    for (std::u16string_view line : SplitLines(text)) infos.push_back(ParseGengoLine(line));
    return infos;
}

void ReplaceTable(AGengoInfos infos) {
    const std::lock_guard lock(fillLock);
    gengoInfos = std::move(infos);
    chosen = true;
    filled.store(true, std::memory_order_release);
}

std::span<const RGengoInfo> Table() {
    LoadGengoInfos();
    if (!filled.load(std::memory_order_acquire)) return {};
    return gengoInfos;
}

const RGengoInfo* EntryAt(int32_t index) {
    const std::span<const RGengoInfo> table = Table();
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
    return &table[index];
}

// Out-of-range dates share day number 0 with 1858-11-17, so they are kept out of the comparison
// lest an invalid date, or an era line left empty, match that day.
bool Contains(const RGengoInfo& info, const RDate& date) {
    if (!InAcceptedRange(info.StartDate()) || !InAcceptedRange(info.EndDate())) return false;
    const int32_t day = ModifiedJulianDay(date);
    return ModifiedJulianDay(info.StartDate()) <= day && day <= ModifiedJulianDay(info.EndDate());
}

}  // namespace

const std::array<RGengoInfo, 5> BuiltinGengoInfos = {{
    {1868, 10, 23, 1912, 7, 29, u"M", u"明治"},
    {1912, 7, 30, 1926, 12, 25, u"T", u"大正"},
    {1926, 12, 25, 1989, 1, 7, u"S", u"昭和"},
    {1989, 1, 8, 2019, 4, 30, u"H", u"平成"},
    {2019, 5, 1, 9999, 1, 1, u"R", u"令和"},
}};

const AGengoInfos& GengoInfos = gengoInfos;

void InitializeModule() {}

void FinalizeModule() {
    const std::lock_guard lock(fillLock);
    filled.store(false, std::memory_order_relaxed);
    chosen = false;
    AGengoInfos().swap(gengoInfos);
}

RDate RGengoInfo::StartDate() const noexcept {
    return MakeRDate(StartYear, StartMonth, StartDay);
}

RDate RGengoInfo::EndDate() const noexcept {
    return MakeRDate(EndYear, EndMonth, EndDay);
}

RDate MakeRDate(int32_t Year, int32_t Month, int32_t Day) noexcept {
    return RDate{Year, Month, Day};
}

int32_t ModifiedJulianDay(const RDate& Date) noexcept {
    if (!InAcceptedRange(Date)) return 0;
    // Every field is at most 10000 here, so y * 36525, the largest term, stays below 2^31.
    int32_t y = Date.Year;
    int32_t m = Date.Month;
    const int32_t d = Date.Day;
    if (m <= 2) {
        m += 12;
        y -= 1;
    }
    const int32_t n = y * 36525 / 100 + (m - 2) * 3059 / 100 + d;
    const int32_t key = y * 10000 + m * 100 + d;
    if (key < 15821005) return n - 678914;
    return n + y / 400 - y / 100 - 678912;
}

void LoadGengoInfos() {
    if (filled.load(std::memory_order_acquire)) return;
    const std::lock_guard lock(fillLock);
    if (!gengoInfos.empty() || chosen) return;
    const std::u16string path = All_File::AppDataPath(false) + u"Gengo.txt";
    if (!Platform::FileExists(path)) {
        gengoInfos.assign(BuiltinGengoInfos.begin(), BuiltinGengoInfos.end());
    } else {
        gengoInfos = ParseGengoText(Platform::ReadUtf8File(path));
    }
    filled.store(!gengoInfos.empty(), std::memory_order_release);
}

void UseBuiltinGengoInfos() {
    ReplaceTable(AGengoInfos(BuiltinGengoInfos.begin(), BuiltinGengoInfos.end()));
}

void LoadGengoInfosFrom(const std::filesystem::path& Path) {
    ReplaceTable(ParseGengoText(Platform::ReadUtf8File(Path.u16string())));
}

void LoadGengoInfosFromText(std::u16string_view Text) {
    ReplaceTable(ParseGengoText(Text));
}

void LoadGengoInfosFromText(std::string_view Text) {
    LoadGengoInfosFromText(ToUtf16(Text));
}

void FindGengo(const RDate& Date, int32_t& GengoIndex, int32_t& GengoYear) {
    const std::span<const RGengoInfo> table = Table();
    GengoIndex = -1;
    GengoYear = 0;
    if (!InAcceptedRange(Date)) return;
    for (size_t i = table.size(); i-- > 0;) {
        if (!Contains(table[i], Date)) continue;
        GengoIndex = static_cast<int32_t>(i);
        GengoYear = Date.Year - table[i].StartYear + 1;
        return;
    }
}

std::optional<RGengoYear> FindGengo(const RDate& Date) {
    RGengoYear found;
    FindGengo(Date, found.GengoIndex, found.GengoYear);
    if (found.GengoIndex < 0) return std::nullopt;
    return found;
}

std::u16string GengoCharOf(int32_t Index) {
    const RGengoInfo* entry = EntryAt(Index);
    return entry ? entry->GengoChar : std::u16string();
}

std::u16string GengoNameOf(int32_t Index) {
    const RGengoInfo* entry = EntryAt(Index);
    return entry ? entry->GengoName : std::u16string();
}

}  // namespace mojitally::Unit_DateTime
