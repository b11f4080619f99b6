/*
 * Checks that AnsiCharsetName names the code page the test script declares in
 * MOJITALLY_EXPECTED_CODE_PAGE, and skips when that variable is unset. Under code page 932 it also
 * checks that Shift-JIS text converts to UTF-16 and back unchanged.
 */
#include <gtest/gtest.h>

#include "platform/text/AnsiCodePage.h"
#include "tests/platform/windows/Expected.h"

using namespace mojitally;

// The cases both systems share are in tests/platform/text/AnsiCodePage_test.cpp.

using namespace mojitally::Platform;

namespace {

TEST(AnsiCodePageWindows, FollowsTheSystemCodePage) {
    auto codePage = TestSupport::Expected("MOJITALLY_EXPECTED_CODE_PAGE");
    if (!codePage) GTEST_SKIP() << "MOJITALLY_EXPECTED_CODE_PAGE is not set";
    EXPECT_EQ(AnsiCharsetName(), "CP" + *codePage);
    if (*codePage != "932") return;
    const std::string sjis = "\x93\xfa\x96\x7b\x8c\xea=\x83\x65\x83\x58\x83\x67";  // 日本語=テスト
    EXPECT_EQ(AnsiToUtf16(sjis), u"日本語=テスト");
    EXPECT_EQ(Utf16ToAnsi(u"日本語=テスト"), sjis);
}

}  // namespace
