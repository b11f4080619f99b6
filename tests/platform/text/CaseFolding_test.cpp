#include "platform/text/CaseFolding.h"

#include <gtest/gtest.h>

using namespace mojitally::Platform;

namespace {

TEST(CaseFolding, NamesOfEveryScriptMatchInAnyLetterCase) {
    const struct {
        const char* name;
        std::u16string a;
        std::u16string b;
        bool equal;
    } rows[] = {
        {"ASCII", u"Option", u"oPTION", true},
        {"ASCII digits and signs are no letters", u"A1_-", u"a1_-", true},
        {"ASCII neighbours of the letters", u"@[`{", u"`{@[", false},
        {"Greek", u"Ωmega", u"ωMEGA", true},
        {"Greek final sigma", u"ΟΔΟΣ", u"οδος", true},
        {"accented Latin", u"Été", u"été", true},
        {"accented Latin, other accent", u"Été", u"Ète", false},
        {"Latin Extended pairs", u"ŁĄĞ", u"łąğ", true},
        {"full-width Latin", u"ＡＢ", u"ａｂ", true},
        {"full-width is not half-width", u"ＡＢ", u"ab", false},
        {"Cyrillic", u"Привет", u"пРИВЕТ", true},
        {"Armenian", u"Բարի", u"բԱՐԻ", true},
        {"Deseret, beyond the first plane", u"\U00010400", u"\U00010428", true},
        {"Kelvin sign folds to k", u"\u212A", u"k", true},
        {"dotted capital I has no simple folding", u"\u0130", u"i", false},
        {"sharp s has no simple capital", u"ß", u"ss", false},
        {"Japanese has no case", u"設定", u"設定", true},
        {"lone surrogates stay",
         u"\xD800"
         u"A",
         u"\xD800"
         u"a",
         true},
        {"different lengths", u"Option", u"Options", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EqualIgnoringCase(row.a, row.b), row.equal);
        EXPECT_EQ(EqualIgnoringCase(row.b, row.a), row.equal);
        // On rows marked unequal this also requires the hashes to differ, so a collision between
        // those particular strings would fail the row.
        EXPECT_EQ(HashIgnoringCase(row.a) == HashIgnoringCase(row.b), row.equal);
    }
}

TEST(CaseFolding, AsciiFoldsAsBefore) {
    for (char32_t c = 0; c < 0x80; ++c) {
        // Only 'A' to 'Z' move, each by 32; for example 'A' (0x41) becomes 'a' (0x61). The
        // neighbours '@', '[', '`' and '{' stay as they are.
        const char32_t expected = c >= U'A' && c <= U'Z' ? c + 32 : c;
        EXPECT_EQ(SimpleCaseFold(c), expected) << int(c);
    }
}

}  // namespace
