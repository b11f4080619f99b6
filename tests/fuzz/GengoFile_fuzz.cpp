// The era file and the day numbers with any bytes and any date: no fault, one entry a line, and a
// found era really contains the date.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <mojitally/Unit_DateTime.h>
#include "platform/files/Utf8File.h"
#include "platform/os/OsServices.h"
#include "platform/text/Utf.h"
#include "tests/fuzz/FuzzInput.h"

using namespace mojitally;

namespace {

std::string home;

void RemoveHome() {
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

// The era file of this program in a home of its own, made once and removed at exit.
const std::string& GengoPath() {
    static const std::string path = [] {
        // Memory-backed where there is such a folder: a disk file system writes back every
        // truncated file when it is closed.
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? "/dev/shm"
                                         : std::filesystem::temp_directory_path();
        home = (base / "mojitally-fuzz-XXXXXX").string();
        if (!mkdtemp(home.data())) std::abort();
        std::atexit(RemoveHome);
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        std::filesystem::create_directory(home + "/fuzz_gengo_file");
        return home + "/fuzz_gengo_file/Gengo.txt";
    }();
    return path;
}

size_t CountLines(const std::u16string& text) {
    size_t lines = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' ||
            (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            ++lines;
    }
    return lines + (!text.empty() && text.back() != u'\n' && text.back() != u'\r');
}

// Fills the era table from the file that holds `bytes` and checks it and the lookup of `date`.
void CheckEras(const Unit_DateTime::RDate& date, const std::string& bytes) {
    using namespace mojitally::Unit_DateTime;
    int32_t index = 0, year = 0;
    try {
        FindGengo(date, index, year);
    } catch (const mojitally::EncodingError&) {
        if (!GengoInfos.empty()) std::abort();
        return;
    }
    // The file was read whole and was valid UTF-8, so the bytes decode here as well.
    std::string_view text = bytes;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (GengoInfos.size() != CountLines(Platform::DecodeUtf8(text).value())) std::abort();
    if (index >= 0) {
        const RGengoInfo& era = GengoInfos[index];
        const int32_t day = ModifiedJulianDay(date);
        if (day < ModifiedJulianDay(era.StartDate()) || day > ModifiedJulianDay(era.EndDate()))
            std::abort();
        if (year != date.Year - era.StartYear + 1 || GengoCharOf(index) != era.GengoChar)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mojitally::Unit_DateTime;
    FuzzInput input(data, size);
    const RDate date{input.Take<int32_t>(), input.Take<int32_t>(), input.Take<int32_t>()};
    (void)ModifiedJulianDay(date);
    const size_t used = std::min<size_t>(size, 12);
    const std::string bytes(reinterpret_cast<const char*>(data) + used, size - used);
    std::ofstream(GengoPath(), std::ios::binary | std::ios::trunc) << bytes;
    CheckEras(date, bytes);
    // Released within the run, so that libFuzzer sees no memory kept from one input to the next
    // and does not run every input again to look for a leak.
    FinalizeModule();
    return 0;
}
