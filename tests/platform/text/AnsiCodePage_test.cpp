#include <gtest/gtest.h>

#include "platform/text/AnsiCodePage.h"

using namespace Platform;

TEST(AnsiCodePage, ShiftJisDecodesAndEncodesBack) {
    const std::string bytes = "\x93\xfa\x96\x7b\x8c\xea=1";  // 日本語=1
    EXPECT_EQ(DecodeCharset(bytes, "CP932"), u"日本語=1");
    EXPECT_EQ(EncodeCharset(u"日本語=1", "CP932"), bytes);
}

TEST(AnsiCodePage, UndecodableBytesComeBackByteForByte) {
    const struct {
        const char* charset;
        std::string bytes;
    } rows[] = {
        {"UTF-8",
         "a\xff\xfe"
         "b\xe3\x81"},                          // stray bytes and a cut-off sequence
        {"UTF-8", "\x93\xfa\x96\x7b"},          // Shift-JIS read in a UTF-8 locale
        {"ANSI_X3.4-1968", "caf\xc3\xa9\x80"},  // anything above 0x7F in an ASCII locale
        {"CP932", "\x82\xa0\x82"},              // a lead byte at the very end
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.charset);
        std::u16string text = DecodeCharset(r.bytes, r.charset);
        EXPECT_EQ(EncodeCharset(text, r.charset), r.bytes);
    }
    EXPECT_EQ(DecodeCharset("a\xff", "UTF-8"), std::u16string(u"a") + EscapedByte(0xFF));
}

TEST(AnsiCodePage, CharactersTheCharsetLacksBecomeQuestionMarks) {
    EXPECT_EQ(EncodeCharset(u"a日😀b", "ANSI_X3.4-1968"), "a??b");
    // A real surrogate pair whose low half looks like an escape is still one character.
    EXPECT_EQ(EncodeCharset(u"\U00010C80", "UTF-8"), "\xf0\x90\xb2\x80");
}
