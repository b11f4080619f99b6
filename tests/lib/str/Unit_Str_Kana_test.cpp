/*
 * Checks the kana and width conversions of Unit_Str against fixed tables, and against the
 * Reference versions that run one replacement pass per list character. The conversion tests run
 * once on each CharConversion lane. OnEveryLane selects the lane before a test and selects the
 * last supported lane after it. TextMaker builds seeded random texts, and ExpectSameAsReference
 * requires the library and the reference to agree on them. The conversion lists are also checked
 * by code point, by length and by how their entries pair up.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <mojitally/Unit_Str.h>
#include "lib/str/CharConversion.h"
#include "tests/lib/str/ReferenceStr.h"

using namespace mojitally;

namespace mojitally::Unit_Str::CharConversion {
// gtest finds PrintTo by lookup in the lane's namespace, so failing parameters print as LaneName
// instead of raw bytes.
void PrintTo(Lane lane, std::ostream* out) {
    *out << LaneName(lane);
}
}  // namespace mojitally::Unit_Str::CharConversion

using namespace mojitally::Unit_Str;
using CharConversion::Lane;

namespace {

// The conversion tests run on every lane that this build and processor have.
class OnEveryLane : public testing::TestWithParam<Lane> {
  protected:
    void SetUp() override { CharConversion::UseLane(GetParam()); }
    // Restoring the last supported lane keeps the next test from inheriting this test's lane.
    void TearDown() override { CharConversion::UseLane(CharConversion::SupportedLanes().back()); }
};

// The name generator turns each lane into the test name suffix through LaneName.
INSTANTIATE_TEST_SUITE_P(Lanes, OnEveryLane, testing::ValuesIn(CharConversion::SupportedLanes()),
                         [](const testing::TestParamInfo<Lane>& lane) {
                             return std::string(CharConversion::LaneName(lane.param));
                         });

// Code units below 0x80 are kept as they are, and every other unit becomes "<" four hex digits
// ">". For example ガ becomes <30AC>, and a surrogate pair becomes two such entries.
std::string Utf8(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            // "<FFFF>" is seven characters, so eight bytes also hold the terminating null.
            std::snprintf(hex, sizeof hex, "<%04X>", static_cast<unsigned>(c));
            out += hex;
        }
    }
    return out;
}

// Mode 0 widens and joins a letter with its mark, and mode 1 narrows and splits them. Mode 2 turns
// katakana into hiragana and mode 3 the reverse. Modes 4 and 5 change case in both widths, and any
// other mode returns the text unchanged. A half-width mark with no voiced form becomes the
// full-width mark.
TEST_P(OnEveryLane, ConvertCharWidthTable) {
    const struct {
        const char* name;
        std::u16string input;
        uint8_t mode;
        std::u16string expected;
    } rows[] = {
        {"voiced pair joins", u"ｶﾞｯｺｳ", 0, u"ガッコウ"},
        {"vu", u"ｳﾞｧｲｵﾘﾝ", 0, u"ヴァイオリン"},
        {"semi-voiced and long mark", u"ﾊﾟｰﾃｨｰ", 0, u"パーティー"},
        {"wo and n", u"ｦﾝ", 0, u"ヲン"},
        {"leftover mark becomes full-width mark", u"ｱﾞ", 0, u"ア゛"},
        {"marks after a pair, at the start and at the end", u"ﾞｶﾞﾟﾜﾟ", 0, u"゛ガ゜ワ゜"},
        {"space stays", u"ABC xyz 123", 0, u"ＡＢＣ ｘｙｚ １２３"},
        {"symbols", u"(1+2)=3", 0, u"（１＋２）＝３"},
        {"self-paired symbols stay", u"\u00B4\u00A8\u2010\\", 0, u"\u00B4\u00A8\u2010\\"},
        {"voiced splits", u"ガッコウ", 1, u"ｶﾞｯｺｳ"},
        {"vu to half width", u"ヴァイオリン", 1, u"ｳﾞｧｲｵﾘﾝ"},
        {"semi-voiced to half width", u"パーティー", 1, u"ﾊﾟｰﾃｨｰ"},
        {"wo and n to half width", u"ヲン", 1, u"ｦﾝ"},
        {"no half-width form", u"ヰヱヮヵヶ", 1, u"ヰヱヮヵヶ"},
        {"brackets and dots", u"「カ」・ー", 1, u"｢ｶ｣･ｰ"},
        {"letters and digits", u"ＡＢＣ１２３", 1, u"ABC123"},
        {"ideographic space stays", u"\u3000ａ\u3000", 1, u"\u3000a\u3000"},
        {"full-width marks", u"゛゜", 1, u"ﾞﾟ"},
        {"katakana to hiragana", u"カタカナ", 2, u"かたかな"},
        {"vu to hiragana", u"ヴ", 2, u"ゔ"},
        {"small ka and ke stay", u"ヵヶ", 2, u"ヵヶ"},
        {"half-width kana stay", u"ｶ", 2, u"ｶ"},
        {"hiragana to katakana", u"ひらがな", 3, u"ヒラガナ"},
        {"upper case of both widths", u"abcｘｙｚ", 4, u"ABCＸＹＺ"},
        {"lower case of both widths", u"ABCＸＹＺ", 5, u"abcｘｙｚ"},
        {"other mode", u"abc", 6, u"abc"},
        {"highest mode", u"ｶﾞa", 255, u"ｶﾞa"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Both sides go through Utf8 so that a failure shows the code points.
        EXPECT_EQ(Utf8(ConvertCharWidth(r.input, r.mode)), Utf8(r.expected));
    }
    // Empty input must give empty output in every one of the 256 modes.
    for (int mode = 0; mode < 256; ++mode) {
        EXPECT_EQ(ConvertCharWidth(u"", static_cast<uint8_t>(mode)), u"") << mode;
    }
}

// Written from the code points, independently of the literals in the header.
TEST(ConversionLists, SymbolsByCodePoint) {
    // Position i of this array pairs with position i of the full-width array. Entries equal in
    // both, such as 0xB4, 0xA8, 0x2010 and 0x5C, map to themselves, which the table's self-paired
    // row relies on.
    const char16_t hankaku[] = {0xFF64, 0xFF61, 0x2C,   0x2E, 0xFF65, 0x3A, 0x3B, 0x3F,   0x21,
                                0xFF9E, 0xFF9F, 0xB4,   0x60, 0xA8,   0x5E, 0x5F, 0xFF70, 0x2010,
                                0x2F,   0x7E,   0x7C,   0x22, 0x28,   0x29, 0x5B, 0x5D,   0x7B,
                                0x7D,   0xFF62, 0xFF63, 0x2B, 0x2D,   0x3D, 0x3C, 0x3E,   0x5C,
                                0x24,   0x25,   0x23,   0x26, 0x2A,   0x40, 0x27};
    const char16_t zenkaku[] = {
        0x3001, 0x3002, 0xFF0C, 0xFF0E, 0x30FB, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF01, 0x309B, 0x309C,
        0xB4,   0xFF40, 0xA8,   0xFF3E, 0xFF3F, 0x30FC, 0x2010, 0xFF0F, 0xFF5E, 0xFF5C, 0xFF02,
        0xFF08, 0xFF09, 0xFF3B, 0xFF3D, 0xFF5B, 0xFF5D, 0x300C, 0x300D, 0xFF0B, 0xFF0D, 0xFF1D,
        0xFF1C, 0xFF1E, 0x5C,   0xFF04, 0xFF05, 0xFF03, 0xFF06, 0xFF0A, 0xFF20, 0xFF07};
    EXPECT_EQ(HankakuSymbols, std::u16string_view(hankaku, std::size(hankaku)));
    EXPECT_EQ(ZenkakuSymbols, std::u16string_view(zenkaku, std::size(zenkaku)));
}

TEST(ConversionLists, LengthsAndPairings) {
    // Each full-width voiced letter corresponds to two half-width units: the letter and its mark.
    EXPECT_EQ(HankakuVoicedKana.size(), 2 * ZenkakuVoicedKana.size());
    EXPECT_EQ(ZenkakuVoicedKana.size(), 26u);
    EXPECT_EQ(HankakuKana.size(), 55u);
    EXPECT_EQ(ZenkakuKana.size(), 55u);
    // The first 44 full-width kana are also the first 44 katakana letters, in the same order.
    EXPECT_EQ(ZenkakuKana.substr(0, 44), KatakanaLetters.substr(0, 44));
    ASSERT_EQ(KatakanaLetters.size(), 84u);
    ASSERT_EQ(HiraganaLetters.size(), 84u);
    for (size_t i = 0; i < KatakanaLetters.size(); ++i) {
        // Each hiragana is 0x60 below its katakana, for example カ U+30AB and か U+304B.
        EXPECT_EQ(HiraganaLetters[i], KatakanaLetters[i] - 0x60) << i;
    }
    // Every half-width pair is the single half-width letter plus a mark, and the full-width
    // voiced letter is one or two code points past the plain one.
    for (size_t i = 0; i < ZenkakuVoicedKana.size(); ++i) {
        SCOPED_TRACE(i);
        size_t letter = HankakuKana.find(HankakuVoicedKana[2 * i]);
        ASSERT_NE(letter, HankakuKana.npos);
        // The voiced mark moves one code point and the semi-voiced mark two: ハ U+30CF, バ U+30D0, パ
        // U+30D1. ウ to ヴ is U+30A6 to U+30F4, a gap of 0x4E.
        int step = HankakuVoicedKana[2 * i + 1] == u'\uFF9E' ? 1 : 2;
        int expectedGap = ZenkakuKana[letter] == u'ウ' ? 0x4E : step;
        EXPECT_EQ(ZenkakuVoicedKana[i] - ZenkakuKana[letter], expectedGap);
    }
}

TEST(ReplaceChars, PassesChainInOrder) {
    // The passes run in order over the whole text. a to b turns "abc" into "bbc", then b to a
    // gives "aac".
    EXPECT_EQ(ReplaceChars(u"abc", u"ab", u"ba"), u"aac");
    EXPECT_EQ(ReplaceChars(u"abc", u"ba", u"ab"), u"bbc");
    EXPECT_EQ(ReplaceChars(u"", u"a", u"b"), u"");
}

// Our choice: a position of FromChars that ToChars lacks changes nothing, and ToChars is never
// read past its end (the sanitizer build checks the latter).
TEST(ReplaceChars, ShortToCharsLeavesTheRestUnchanged) {
    std::u16string to = u"X";
    // The view holds one unit, so only 'a' has a partner, while 'b' and 'c' stay.
    EXPECT_EQ(ReplaceChars(u"abc", u"abc", std::u16string_view(to.data(), 1)), u"Xbc");
    EXPECT_EQ(ReplaceChars(u"abc", u"abc", u""), u"abc");
}

TEST(ReplaceAllStr, Cases) {
    // The scan runs left to right without overlap. The first "aa" becomes "b" and the last 'a' is
    // kept.
    EXPECT_EQ(ReplaceAllStr(u"aaa", u"aa", u"b"), u"ba");
    EXPECT_EQ(ReplaceAllStr(u"aaa", u"", u"b"), u"aaa");
    EXPECT_EQ(ReplaceAllStr(u"ABC", u"b", u"x"), u"ABC");
    EXPECT_EQ(ReplaceAllStr(u"abab", u"ab", u"ba"), u"baba");
    // Inserted text is not scanned again, so replacing "a" with "aa" ends after one insertion.
    EXPECT_EQ(ReplaceAllStr(u"xax", u"a", u"aa"), u"xaax");
    EXPECT_EQ(ReplaceAllStr(u"", u"a", u"b"), u"");
}

// Texts that mix every list character, sound marks anywhere (first, last, doubled, after letters
// without a voiced form), surrogate pairs, lone surrogates and characters in no list.
class TextMaker {
  public:
    // All fourteen lists go into one string, so a single Pick can draw from any of them. Single
    // units drawn from the pair list can separate a letter from its mark.
    explicit TextMaker(uint32_t seed) : random_(seed) {
        for (std::u16string_view list :
             {HankakuVoicedKana, ZenkakuVoicedKana, HankakuKana, ZenkakuKana, KatakanaLetters,
              HiraganaLetters, HankakuDigits, ZenkakuDigits, HankakuSymbols, ZenkakuSymbols,
              HankakuUpper, ZenkakuUpper, HankakuLower, ZenkakuLower}) {
            listed_.insert(listed_.end(), list.begin(), list.end());
        }
    }

    // A sparse text is mostly characters in no list, so that long stretches need no change.
    std::u16string Make(size_t maxLength, bool sparse = false) {
        std::u16string text;
        // The length is uniform from 0 to maxLength, so an empty text can occur.
        size_t length = Pick(maxLength + 1);
        while (text.size() < length) {
            // In a sparse text, eight draws in ten take an unlisted character.
            if (sparse && Pick(10) < 8) {
                text += unlisted_[Pick(std::size(unlisted_))];
                continue;
            }
            // Each of the first four cases has a one-in-ten chance: a lone mark, an unlisted
            // character, an emoji or a whole voiced pair. The remaining six in ten take one listed
            // unit.
            switch (Pick(10)) {
                case 0:
                    text += Pick(2) ? u'\uFF9E' : u'\uFF9F';
                    break;
                case 1:
                    text += unlisted_[Pick(std::size(unlisted_))];
                    break;
                case 2:
                    // The emoji is two code units, so a text can end one unit longer than the
                    // length that was drawn.
                    text += u"\U0001F600";
                    break;
                case 3:
                    // The pair starts at an even index; there are 26 pairs, as LengthsAndPairings
                    // checks.
                    text += HankakuVoicedKana.substr(2 * Pick(26), 2);
                    break;
                default:
                    text += listed_[Pick(listed_.size())];
                    break;
            }
        }
        return text;
    }

    // Returns a uniform value from 0 to n - 1, so callers pass n of at least 1.
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

  private:
    // A fixed seed makes each batch give the same texts on every run.
    std::mt19937 random_;
    std::u16string listed_;
    // Among these are lone high and low surrogates and the ideographic space.
    static constexpr char16_t unlisted_[] = {u' ',
                                             u'\u3000',
                                             u'漢',
                                             u'ヵ',
                                             u'ヶ',
                                             u'ゝ',
                                             u'ヽ',
                                             u'\xE9',
                                             char16_t{0xD800},
                                             char16_t{0xDC00},
                                             u'\uFF3C',
                                             u'\u309D'};
};

void ExpectSameAsReference(std::u16string_view text) {
    // Modes 0 to 5 cover every conversion, and 6 covers the unchanged default.
    for (uint8_t mode = 0; mode <= 6; ++mode) {
        ASSERT_EQ(ConvertCharWidth(text, mode), Reference::ConvertCharWidth(text, mode))
            << "mode " << int(mode) << " text " << Utf8(text);
    }
    ASSERT_EQ(HankakuKanaToZenkaku(text), Reference::HankakuKanaToZenkaku(text)) << Utf8(text);
    ASSERT_EQ(ZenkakuKanaToHankaku(text), Reference::ZenkakuKanaToHankaku(text)) << Utf8(text);
}

// Dense short texts try the character rules; dense long ones put pairs, marks and voiced letters
// at every place of the widest blocks and across their edges; sparse long ones cross many blocks
// of the fast paths, with a pair or a mark now and then at a block boundary.
TEST_P(OnEveryLane, ConvertCharWidthMatchesThePassByPassReferenceOnRandomTexts) {
    const struct {
        uint32_t seed;
        int count;
        size_t maxLength;
        bool sparse;
    } batches[] = {{20260101, 4000, 24, false}, {5, 300, 200, false}, {31, 600, 120, true}};
    for (const auto& batch : batches) {
        TextMaker maker(batch.seed);
        for (int n = 0; n < batch.count; ++n) {
            // An ASSERT inside the helper ends only the helper. This wrapper stops the loop as
            // well, so one failing text is reported once.
            ASSERT_NO_FATAL_FAILURE(
                ExpectSameAsReference(maker.Make(batch.maxLength, batch.sparse)));
        }
    }
}

TEST_P(OnEveryLane, ConvertCharWidthOfEveryModeMatchesTheReferenceOnASample) {
    TextMaker maker(7);
    for (int n = 0; n < 200; ++n) {
        std::u16string text = maker.Make(40);
        // All 256 modes are tried on each of 200 texts, so every mode that falls to the default
        // must also match.
        for (int mode = 0; mode < 256; ++mode) {
            uint8_t m = static_cast<uint8_t>(mode);
            ASSERT_EQ(ConvertCharWidth(text, m), Reference::ConvertCharWidth(text, m))
                << "mode " << mode << " text " << Utf8(text);
        }
    }
}

// Small alphabets make lists that chain (a character put in is replaced again later), repeat
// characters in FromChars, and leave positions without a partner.
TEST(ReplaceChars, MatchesThePassByPassReferenceOnRandomLists) {
    TextMaker maker(99);
    // The emoji gives two units and the half-width letter with a mark gives two more, so the draws
    // below can split pairs and leave lone surrogates.
    const std::u16string alphabet = u"abcd\U0001F600ｶﾞ";
    auto randomText = [&](size_t maxLength) {
        std::u16string text(maker.Pick(maxLength + 1), u' ');
        for (char16_t& c : text) c = alphabet[maker.Pick(alphabet.size())];
        return text;
    };
    for (int n = 0; n < 20000; ++n) {
        // FromChars can repeat characters and the two lists can differ in length, which tests
        // positions without a partner and chains where a later pass changes an earlier result.
        std::u16string text = randomText(12), from = randomText(6), to = randomText(6);
        ASSERT_EQ(ReplaceChars(text, from, to), Reference::ReplaceChars(text, from, to))
            << Utf8(text) << " " << Utf8(from) << " " << Utf8(to);
        // The old text can be empty, which checks that both versions then return the text
        // unchanged.
        std::u16string old = randomText(3);
        ASSERT_EQ(ReplaceAllStr(text, old, to), Reference::ReplaceAllStr(text, old, to))
            << Utf8(text) << " " << Utf8(old) << " " << Utf8(to);
    }
}

}  // namespace
