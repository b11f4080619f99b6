// The strict conversions behind ToUtf8 and ToUtf16: what they refuse and where, and their fast
// paths (ASCII words, three-byte letters) against the sequence-at-a-time reading they shortcut.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <mojitally/Utf8.h>
#include "platform/text/Utf.h"

using namespace mojitally;

namespace {

struct Bad {
    const char* name;
    std::string bytes;
    size_t offset;
};

TEST(StrictUtf, RefusesUtf8ThatIsNotWellFormedAtTheSequenceWhereItFails) {
    // Each expected offset points at the lead byte of the failing sequence, not at the byte inside
    // it. For example, "ab\xE0\x80\xAF" fails at 2. The last row places a bad byte after a full
    // eight bytes of ASCII, so the offset must also come out right after the ASCII fast path.
    const Bad rows[] = {
        {"a stray continuation", "abc\x80", 3},
        {"a lead byte that starts nothing", "\xF8\x88\x80\x80\x80", 0},
        {"an overlong slash", "a\xC0\xAF", 1},
        {"an overlong three-byte form", "ab\xE0\x80\xAF", 2},
        {"an encoded surrogate", "\xED\xA0\x80", 0},
        {"above U+10FFFF", "x\xF4\x90\x80\x80", 1},
        {"cut off at the end", "あ\xE3\x81", 3},
        {"cut off by ASCII", "\xE3\x81xxxxxxxx", 0},
        {"after eight ASCII bytes", "12345678\xFF", 8},
    };
    for (const Bad& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            (void)ToUtf16(row.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const EncodingError& error) {
            EXPECT_EQ(error.Offset(), row.offset);
            // ToUtf16 is given bytes with no file behind them, so the error must carry no path.
            EXPECT_TRUE(error.Path().empty());
        }
    }
}

// Offsets count UTF-16 units. In u"a\xD83D\xDE00\xD83D", units 1 and 2 form a valid pair and the
// lone high surrogate at 3 is refused. A low surrogate that comes first, as in u"\xDC00x", fails
// at 0.
TEST(StrictUtf, RefusesLoneSurrogatesOnTheWayToUtf8) {
    const std::pair<std::u16string, size_t> rows[] = {
        {u"ab\xD800", 2}, {u"\xDC00x", 0}, {u"a\xD83D\xDE00\xD83D", 3}, {u"abcd\xDBFFx", 4}};
    for (const auto& [text, offset] : rows) {
        try {
            (void)ToUtf8(text);
            ADD_FAILURE() << "accepted";
        } catch (const EncodingError& error) {
            EXPECT_EQ(error.Offset(), offset);
        }
    }
}

// Text made of pieces each path meets: ASCII runs, every length of sequence, the bounds of the
// three-byte range, and bytes no sequence may hold.
std::string RandomBytes(std::mt19937& random) {
    // The first twelve pieces are valid, ending at U+10FFFF. The rest cannot stand alone: a stray
    // continuation, overlong C1 BF and E0 9F BF, the surrogate ED A0 80, an F5 lead, and the
    // cut-off E3 81. "\xE3\x81" followed by "\x80" forms a valid character, so the reference, not
    // the choice of pieces, decides whether a text is valid.
    static const std::vector<std::string> pieces = {"a",
                                                    "ASCII run ",
                                                    "\x7F",
                                                    "\xC2\x80",
                                                    "\xDF\xBF",
                                                    "\xE0\xA0\x80",
                                                    "あ",
                                                    "\xED\x9F\xBF",
                                                    "\xEE\x80\x80",
                                                    "\xEF\xBF\xBF",
                                                    "\xF0\x9F\x98\x80",
                                                    "\xF4\x8F\xBF\xBF",
                                                    "\x80",
                                                    "\xC1\xBF",
                                                    "\xE0\x9F\xBF",
                                                    "\xED\xA0\x80",
                                                    "\xF5\x80\x80\x80",
                                                    "\xE3\x81"};
    std::string bytes;
    // The count runs from 0 to 23, so empty input also occurs; it must give AllValid and leave the
    // kept prefix unchanged.
    const size_t count = random() % 24;
    for (size_t i = 0; i < count; ++i) bytes += pieces[random() % pieces.size()];
    return bytes;
}

// The reference: one sequence at a time, as the general path reads them.
std::optional<std::u16string> DecodeBySequence(std::string_view bytes, size_t& bad) {
    std::u16string out;
    for (size_t at = 0; at < bytes.size();) {
        const Platform::Utf8Sequence sequence = Platform::Utf8SequenceAt(bytes.substr(at));
        // A length of 0 marks a sequence that cannot be read; bad receives the offset of its first
        // byte, which AppendStrictUtf16 must also report.
        if (sequence.length == 0) {
            bad = at;
            return std::nullopt;
        }
        Platform::AppendUtf16(out, sequence.codePoint);
        at += sequence.length;
    }
    return out;
}

TEST(StrictUtf, FastPathsAgreeWithTheSequenceReadingAndRoundTrip) {
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        const std::string bytes = RandomBytes(random);
        size_t bad = 0;
        const std::optional<std::u16string> expected = DecodeBySequence(bytes, bad);
        // The output starts non-empty, so the checks show that AppendStrictUtf16 appends on
        // success and leaves the existing text untouched on failure.
        std::u16string decoded = u"kept";
        const size_t at = Platform::AppendStrictUtf16(bytes, decoded);
        if (expected) {
            // AllValid is the return for full success; any other return is the offset of the first
            // bad sequence.
            ASSERT_EQ(at, Platform::AllValid) << testing::PrintToString(bytes);
            ASSERT_EQ(decoded, u"kept" + *expected);
            // Encoding back must give the original bytes, which also tests ToUtf8 on every valid
            // shape.
            ASSERT_EQ(ToUtf8(*expected), bytes);
        } else {
            ASSERT_EQ(at, bad) << testing::PrintToString(bytes);
            ASSERT_EQ(decoded, u"kept");
        }
    }
}

}  // namespace
