#include <gtest/gtest.h>

#include "platform/text/AnsiCodePage.h"
#include "tests/platform/windows/Expected.h"

using namespace Platform;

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

TEST(AnsiCodePageWindows, CodePagesKeepEveryByte) {
    const struct {
        const char* charset;
        std::string bytes;
    } rows[] = {
        {"CP932", "\x82\xa0\x82"},              // a lead byte at the very end
        {"CP932", "\x82\x20\x93\xfa\xfd\xa0"},  // a lead byte before a space; unassigned bytes
        {"CP1252", "caf\xe9 \x81\x8d\x8f"},     // bytes that have no character in 1252
        {"UTF-8",
         "a\xed\xb0\x80"
         "b\xc0\xaf"},  // an encoded surrogate and an overlong slash
        {"ANSI_X3.4-1968", "caf\xc3\xa9\x80"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.charset);
        std::u16string text = DecodeCharset(r.bytes, r.charset);
        EXPECT_EQ(EncodeCharset(text, r.charset), r.bytes);
    }
    EXPECT_EQ(DecodeCharset("\x93\xfa\x82", "CP932"), std::u16string(u"日") + EscapedByte(0x82));
}

TEST(AnsiCodePageWindows, NoBestFitLookAlikes) {
    // Windows would write "e" for "é" in ASCII and "A" for the full-width "Ａ" in 1252.
    EXPECT_EQ(EncodeCharset(u"caf\u00e9", "ANSI_X3.4-1968"), "caf?");
    EXPECT_EQ(EncodeCharset(u"\uff21\U0001F600", "CP1252"), "??");
    EXPECT_THROW(DecodeCharset("x", "no-such-charset"), std::runtime_error);
}

}  // namespace
