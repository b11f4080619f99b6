// What a user of the library writes first: half-width text to full width, a number in kanji and
// a date with its era, each checked. With the argument "--broken-era-file" the era file is
// expected not to be UTF-8, and the program checks that the error reaches it.
#include <cstdio>
#include <string>
#include <string_view>

#include "lib/Version.h"
#include "lib/datetime/Unit_DateTime.h"
#include "lib/datetime/Unit_DateTimeStr.h"
#include "lib/str/Unit_Str.h"
#include "platform/files/EncodingError.h"

static_assert(MOJITALLY_VERSION >= 10000, "the version header gives the version");

namespace {

// UTF-16 to UTF-8, for the report; the texts here have no surrogates.
std::string Utf8(std::u16string_view text) {
    std::string bytes;
    for (const char16_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

bool Check(std::u16string_view got, std::u16string_view expected) {
    std::printf("%s%s\n", Utf8(got).c_str(), got == expected ? "" : " (wrong)");
    return got == expected;
}

int BrokenEraFile() {
    try {
        (void)Unit_DateTimeStr::YearText(Unit_DateTime::MakeRDate(2026, 2, 3), 5);
    } catch (const Platform::EncodingError& error) {
        std::printf("the era file's error: %s\n", error.what());
        return 0;
    }
    std::printf("no error from an era file that is not UTF-8\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--broken-era-file") return BrokenEraFile();
    using namespace Unit_Str;
    using namespace Unit_DateTimeStr;
    const Unit_DateTime::RDate date = Unit_DateTime::MakeRDate(2026, 2, 3);
    bool ok = Check(ConvertCharWidth(u"ｱｲｳ１２３", 0), u"アイウ１２３");
    ok &= Check(ConvertCharWidth(u"ｱｲｳ１２３", 1), u"ｱｲｳ123");
    ok &= Check(IntToKanjiNumStr(12345), u"一万二千三百四十五");
    ok &= Check(FormatIntStr(12345, 0, true, false), u"12,345");
    ok &= Check(DateText(date, KanjiMarker, 5, 0, 0), u"令和8年2月3日");
    ok &= Check(DateText(date, u"/", 0, 2, 2), u"2026/02/03");
    return ok ? 0 : 1;
}
