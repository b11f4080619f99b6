#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/text/AnsiCodePage.h"

// Run on both systems: iconv does the work on POSIX, the code page functions on Windows.
using namespace mojitally::Platform;

TEST(AnsiCodePage, ShiftJisDecodesAndEncodesBack) {
    const std::string bytes = "\x93\xfa\x96\x7b\x8c\xea=1";  // 日本語=1
    EXPECT_EQ(DecodeCharset(bytes, "CP932"), u"日本語=1");
    EXPECT_EQ(EncodeCharset(u"日本語=1", "CP932"), bytes);
}

TEST(AnsiCodePage, UndecodableBytesComeBackByteForByte) {
    const struct {
        const char* name;
        const char* charset;
        std::string bytes;
    } rows[] = {
        {"stray bytes and a cut-off sequence", "UTF-8",
         "a\xff\xfe"
         "b\xe3\x81"},
        {"Shift-JIS read as UTF-8", "UTF-8", "\x93\xfa\x96\x7b"},
        {"an encoded surrogate and an overlong slash", "UTF-8",
         "a\xed\xb0\x80"
         "b\xc0\xaf"},
        {"above 0x7F in ASCII", "ANSI_X3.4-1968", "caf\xc3\xa9\x80"},
        {"a lead byte at the very end", "CP932", "\x82\xa0\x82"},
        {"a lead byte before a space; unassigned bytes", "CP932", "\x82\x20\x93\xfa\xfd\xa0"},
        {"bytes without a character in 1252", "CP1252", "caf\xe9 \x81\x8d\x8f"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::u16string text = DecodeCharset(r.bytes, r.charset);
        EXPECT_EQ(EncodeCharset(text, r.charset), r.bytes);
    }
    EXPECT_EQ(DecodeCharset("a\xff", "UTF-8"), std::u16string(u"a") + EscapedByte(0xFF));
    EXPECT_EQ(DecodeCharset("\x93\xfa\x82", "CP932"), std::u16string(u"日") + EscapedByte(0x82));
}

TEST(AnsiCodePage, CharactersTheCharsetLacksBecomeQuestionMarks) {
    const struct {
        const char* name;
        const char* charset;
        std::u16string text;
        std::string bytes;
    } rows[] = {
        {"kanji and an emoji in ASCII", "ANSI_X3.4-1968", u"a日😀b", "a??b"},
        // Windows' best fit would write "e" for "é" and "A" for the full-width "Ａ".
        {"no best-fit look-alike in ASCII", "ANSI_X3.4-1968", u"caf\u00e9", "caf?"},
        {"no best-fit look-alike in 1252", "CP1252", u"\uff21\U0001F600", "??"},
        // A real surrogate pair whose low half looks like an escape is still one character.
        {"a pair with an escape-like low half", "UTF-8", u"\U00010C80", "\xf0\x90\xb2\x80"},
        // The character after a lone high surrogate is kept.
        {"a lone high surrogate before a kanji", "UTF-8", std::u16string{0xD800, u'日'},
         "?\xe6\x97\xa5"},
        {"a lone high surrogate before a letter", "SHIFT_JIS", std::u16string{0xD800, u'A', 0xD800},
         "?A?"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(EncodeCharset(r.text, r.charset), r.bytes);
    }
    EXPECT_THROW(DecodeCharset("x", "no-such-charset"), std::runtime_error);
}
