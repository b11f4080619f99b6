// What a user of the library writes first: half-width text to full width in UTF-16 and in UTF-8,
// a number in kanji and a date with its era, each checked. With the argument "--broken-era-file"
// the era file is expected not to be UTF-8, and the program checks that the error reaches it.
#include <mojitally/mojitally.h>

#include <cstdio>
#include <string>
#include <string_view>

static_assert(MOJITALLY_VERSION >= 20000, "the version header gives the version");

namespace {

bool Check(const std::string& got, std::string_view expected) {
    std::printf("%s%s\n", got.c_str(), got == expected ? "" : " (wrong)");
    return got == expected;
}

bool Check(std::u16string_view got, std::u16string_view expected) {
    return Check(mojitally::ToUtf8(got), mojitally::ToUtf8(expected));
}

int BrokenEraFile() {
    try {
        (void)mojitally::Unit_DateTimeStr::YearText({2026, 2, 3}, 5);
    } catch (const mojitally::EncodingError& error) {
        std::printf("the era file's error: %s\n", error.what());
        return 0;
    }
    std::printf("no error from an era file that is not UTF-8\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--broken-era-file") return BrokenEraFile();
    using namespace mojitally::Unit_Str;
    using namespace mojitally::Unit_DateTimeStr;
    const mojitally::Unit_Type::RDate date{2026, 2, 3};
    bool ok = Check(ConvertCharWidth(u"ｱｲｳ１２３", CharWidthMode::FullWidth), u"アイウ１２３");
    ok &= Check(ConvertCharWidth(std::string_view{"ｺﾝﾋﾟｭｰﾀｰ"}, CharWidthMode::FullWidth),
                "コンピューター");
    ok &= Check(ConvertCharWidth("ｱｲｳ１２３", 1), "ｱｲｳ123");
    ok &= Check(IntToKanjiNumStr(12345), u"一万二千三百四十五");
    ok &= Check(FormatIntStr(12345, 0, true, false), u"12,345");
    ok &= Check(DateText(date, KanjiMarker, YearStyle::EraName, MonthStyle::Plain, DayStyle::Plain),
                u"令和8年2月3日");
    ok &= Check(DateText(date, "/", 0, 2, 2), "2026/02/03");
    ok &= Check(mojitally::VersionString(), MOJITALLY_VERSION_STRING);
    return ok && mojitally::Version() == MOJITALLY_VERSION ? 0 : 1;
}
